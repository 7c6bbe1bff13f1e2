// Colour rush end to end: the "ChoseColor_Levels" scene as the game registers
// it, a player who taps the waiting cars through the camera; a level is won
// when every car has filled and driven off, and failed by the stuck check.
#include <gtest/gtest.h>

#include "LevelSceneFixture.h"
#include "app/InputScript.h"
#include "framework/GameData.h"
#include "jam/ColorChoseHandler.h"
#include "platform/ui/Button.h"

namespace content_test {
namespace {

class ColourRushPlay : public LevelSceneFixture {
 protected:
  /// A waiting car that nothing stands behind, or null.
  plat::Transform* freeCar() {
    ColorChoseHandler* chooser = ColorChoseHandler::Instance.get();
    if (!chooser) return nullptr;
    for (auto& c : ContainersManager::instance->displayedContainers) {
      if (!c) continue;
      plat::Transform* car = &c->transform();
      const bool taken = std::any_of(chooser->selectedContainers.begin(), chooser->selectedContainers.end(),
                                     [car](const auto& r) { return r.get() == car; });
      if (!taken && !chooser->IsBlocked(car)) return car;
    }
    return nullptr;
  }
  /// Taps free cars (in list order, the ones in `order` first) until the level ends or time runs out.
  void play(float maxSeconds, const std::vector<int>& order = {}) {
    size_t next = 0;
    for (float elapsed = 0; elapsed < maxSeconds && !cleared() && !failed(); elapsed += 0.6f) {
      plat::Transform* car = nullptr;
      if (next < order.size()) car = &queued[static_cast<size_t>(order[next++])]->transform();
      else car = freeCar();
      if (car && !ContainersManager::instance->IsFull(ColorChoseHandler::Instance->currentMoving)) tapAt(screenOf(car->position()));
      t.seconds(0.6f);
    }
  }
};

TEST_F(ColourRushPlay, TappingTheCarsOneByOneWinsTheFirstLevelAndOpensTheNext) {
  startScene(2, 0, true);
  ASSERT_TRUE(ColorChoseHandler::Instance);
  ASSERT_EQ(queued.size(), 2u);
  tapAt(screenOf(queued[0]->transform().position()));
  EXPECT_EQ(ColorChoseHandler::Instance->currentMoving.size(), 1u) << "the tap on the car drives it";
  play(60);
  EXPECT_TRUE(cleared());
  EXPECT_FALSE(failed());
  EXPECT_EQ(plat::Prefs::getInt("LevelColourRush1", 0), 1);
}

TEST_F(ColourRushPlay, EveryCoveredColourDockedWithoutFillFailsByTheStuckCheck) {
  Vantorel::GameData::SetFillPower(0);
  startScene(2, 3, true);
  ASSERT_EQ(queued.size(), 6u);
  play(30, {0, 1, 2, 3, 4});  // every colour under the lid; the lid's own car waits
  EXPECT_TRUE(failed());
  EXPECT_FALSE(cleared());
}

TEST_F(ColourRushPlay, AStuckBoardIsSavedByTheFillBooster) {
  Vantorel::GameData::SetFillPower(2);
  Vantorel::GameData::CompleteFullFill();  // the first-time hint is behind the player
  startScene(2, 3, true);
  play(12, {0, 1, 2, 3, 4});
  ASSERT_FALSE(failed()) << "fill charges left: the stuck check hints instead of failing";
  EXPECT_GE(ContainersManager::instance->showUsePowerCount, 1) << "a fill hint was given";
  const size_t inPlay = ContainersManager::instance->movedContainers.size();
  ASSERT_EQ(inPlay, 5u);
  plat::Transform* fill = PauseManager::instance->transform().find("BoosterBar/FillButton");
  if (!fill)
    for (auto* b : PauseManager::instance->getComponentsInChildren<plat::RectTransform>(true))
      if (b->gameObject().name() == "FillButton") fill = &b->transform();
  ASSERT_TRUE(fill) << "the display has no fill button";
  auto* button = fill->getComponent<plat::Button>();
  ASSERT_TRUE(button);
  button->press();
  t.seconds(5);
  EXPECT_LT(ContainersManager::instance->movedContainers.size(), inPlay) << "the filled container left";
  EXPECT_FALSE(failed());
}

struct ScriptCase {
  const char* file;
  int level;
  bool wins;
};
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file; }

class ColourRushScripts : public ColourRushPlay, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(ColourRushScripts, TheShippedScriptReachesItsResult) {
  const ScriptCase& c = GetParam();
  Vantorel::GameData::SetFillPower(0);
  startScene(2, c.level, true);
  std::string error;
  std::optional<InputScript> script = InputScript::load(std::string(APP_SCRIPTS_DIR) + "/" + c.file, error);
  ASSERT_TRUE(script) << error;
  for (int i = 0; i < 3000 && !cleared() && !failed(); ++i) {
    script->update(t.rt());
    t.frame();
  }
  EXPECT_EQ(cleared(), c.wins);
  EXPECT_EQ(failed(), !c.wins);
  EXPECT_EQ(script->skipped(), 0);
}

INSTANTIATE_TEST_SUITE_P(Levels, ColourRushScripts,
                         ::testing::Values(ScriptCase{"colour_rush_0_win.txt", 0, true},
                                           ScriptCase{"colour_rush_3_fail.txt", 3, false}),
                         [](const auto& info) {
                           std::string n = info.param.file;
                           return n.substr(0, n.find('.'));
                         });

}  // namespace
}  // namespace content_test
