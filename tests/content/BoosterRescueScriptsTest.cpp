// End to end: the shipped input scripts for the boosters and the rescues,
// replayed at the game's own seed and frame rate into a level a returning
// player opens: a flat and a 3D level won with the hammer, the cleaner, the
// drill and the drone; a flat level whose full buffer row offers the slot
// rescue, which is declined and fails the level; and the same offer taken by
// a rewarded video, after which the level is won.
#include "ThreeDLevelFixture.h"

#include "app/InputScript.h"
#include "framework/GameData.h"
#include "jam/ContainerLock.h"
#include "platform/base/LogCapture.h"

namespace content_test {
namespace {

using plat::Prefs;

struct ScriptCase {
  const char* file;
  int mode;              // 0 flat, 1 3D
  int level;
  bool wins;
  int hammer, cleaner, drill, drone;  // booster counts left, from one of each and four drones
  int rewardedShows;     // rewarded videos shown
  bool slotOpened;       // parking slot 2, locked at start, is open at the end
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file; }

class ShippedScript : public ThreeDLevelFixture, public ::testing::WithParamInterface<ScriptCase> {
 protected:
  ShippedScript() : ThreeDLevelFixture(12345, 1.0f / 60.0f) {}
};

TEST_P(ShippedScript, ReachesItsResultWithTheBoostersAndRescuesItNames) {
  const ScriptCase& c = GetParam();
  plat::LogCapture log;
  plat::test::answerAds(t, *scripted.ads);
  Prefs::setInt("Hammer_count", 1);
  Prefs::setInt("Cleaner_count", 1);
  Prefs::setInt("Drill_count", 1);
  Vantorel::GameData::SetDronePower(4);
  startScene(c.mode, c.level, true);
  const bool slotLockedAtStart = ContainersManager::instance->containersPos[2]->isLocked;
  std::string error;
  std::optional<InputScript> script = InputScript::load(std::string(APP_SCRIPTS_DIR) + "/" + c.file, error);
  ASSERT_TRUE(script) << error;
  for (int i = 0; i < 60 * 120 && !cleared() && !failed(); ++i) {
    script->update(t.rt());
    scripted.ads->flush();
    t.frame();
  }
  EXPECT_EQ(cleared(), c.wins);
  EXPECT_EQ(failed(), !c.wins);
  EXPECT_EQ(script->skipped(), 0);
  EXPECT_EQ(Prefs::getInt("Hammer_count", -1), c.hammer);
  EXPECT_EQ(Prefs::getInt("Cleaner_count", -1), c.cleaner);
  EXPECT_EQ(Prefs::getInt("Drill_count", -1), c.drill);
  EXPECT_EQ(Vantorel::GameData::DronePower(), c.drone);
  EXPECT_EQ(plat::test::adShows(*scripted.ads, plat::AdFormat::Rewarded), c.rewardedShows);
  EXPECT_EQ(slotLockedAtStart && !ContainersManager::instance->containersPos[2]->isLocked, c.slotOpened);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

INSTANTIATE_TEST_SUITE_P(Scripts, ShippedScript,
                         ::testing::Values(ScriptCase{"flat_3_boosters_win.txt", 0, 3, true, 0, 0, 0, 3, 0, false},
                                           ScriptCase{"3d_2_boosters_win.txt", 1, 2, true, 0, 0, 0, 3, 0, false},
                                           ScriptCase{"flat_1_buffer_fail.txt", 0, 1, false, 1, 1, 1, 4, 0, false},
                                           ScriptCase{"flat_1_rescue_win.txt", 0, 1, true, 1, 1, 1, 4, 1, true}),
                         [](const auto& info) {
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

}  // namespace
}  // namespace content_test
