// Every built-in flat and 3D level is played to a win by a careful player
// without boosters: they tap a screw a docked container takes, turn the model
// when none shows, and park a screw in the buffer row only when no docked
// container can be served from the model. Each level loads without an error,
// every block is a part the hammer can break, and the win is reached.
#include "ThreeDLevelFixture.h"

#include "content/LevelFile.h"
#include "content/LevelLibrary.h"
#include "jam/CubeWithScrews.h"
#include "platform/base/LogCapture.h"

namespace content_test {
namespace {

struct LevelCase {
  int mode;   // 0 flat, 1 3D
  int index;
};
void PrintTo(const LevelCase& c, std::ostream* os) { *os << (c.mode == 0 ? "flat_" : "3d_") << c.index; }

std::vector<LevelCase> everyLevel() {
  std::vector<LevelCase> out;
  for (int i = 0; i < LevelLibrary::flatLevelCount(); ++i) out.push_back({0, i});
  for (int i = 0; i < LevelLibrary::threeDLevelCount(); ++i) out.push_back({1, i});
  return out;
}

class EveryLevel : public ThreeDLevelFixture, public ::testing::WithParamInterface<LevelCase> {
 protected:
  /// The rotator of the model shown now.
  Vantorel::DragRotate* shownModel() const {
    ModelSwitcher* s = switcher();
    if (!s) return nullptr;
    for (const auto& m : s->models)
      if (m && m->activeInHierarchy()) return m->getComponent<Vantorel::DragRotate>();
    return nullptr;
  }
  /// A screw in view for the buffer row, when the row has a free hole.
  ScrewForJam* bufferMove() {
    if (!ContainersManager::instance->nonColoredHoles->HasFreeHole()) return nullptr;
    for (ScrewForJam* s : tappable())
      if (facesCamera(*s)) return s;
    return nullptr;
  }
};

TEST_P(EveryLevel, LoadsAndIsWonByACarefulPlayerWithoutBoosters) {
  plat::LogCapture log;
  const LevelCase c = GetParam();
  std::optional<LevelFile> file = c.mode == 0 ? LevelLibrary::flatLevel(c.index) : LevelLibrary::threeDLevel(c.index);
  ASSERT_TRUE(file);
  startScene(c.mode, c.index, true);
  for (CubeWithScrews* b : LevelManagerUnvuvudUze::instance->bigCubesHolder->getComponentsInChildren<CubeWithScrews>(true))
    EXPECT_EQ(b->gameObject().tag(), "M_Part") << b->name();
  t.seconds(1.0f);

  int taps = 0, turns = 0, parked = 0;
  for (float elapsed = 0; elapsed < 240 && !cleared() && !failed(); elapsed += 0.1f) {
    const bool docking = openContainers().empty();
    if (ScrewForJam* s = winningMove()) {
      tapScrew(*s);
      ++taps;
    } else if (!matchingScrews(false).empty()) {
      if (Vantorel::DragRotate* model = shownModel()) turnModel(*model);
      ++turns;
    } else if (!docking && tappable().size() > 0) {
      // Nothing on the model serves a docked container: wait for departures, then park one screw.
      t.seconds(1.5f);
      if (winningMove() || !matchingScrews(false).empty() || openContainers().empty()) continue;
      if (ScrewForJam* s = bufferMove()) {
        tapScrew(*s);
        ++parked;
      } else if (Vantorel::DragRotate* model = shownModel()) {
        turnModel(*model);
        ++turns;
      }
    }
    t.seconds(0.1f);
  }
  EXPECT_TRUE(cleared()) << "after " << taps << " taps, " << turns << " turns and " << parked << " parked screws";
  EXPECT_FALSE(failed());
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, EveryLevel, ::testing::ValuesIn(everyLevel()), [](const auto& info) {
  return std::string(info.param.mode == 0 ? "Flat" : "ThreeD") + std::to_string(info.param.index);
});

}  // namespace
}  // namespace content_test
