// The heads-up display as both level scenes build it: labels from the stored
// values, booster counts with their plus marks, a buy popup paid with exactly
// 200 coins or refused at 199, and the pause menu freezing scaled time while
// its own buttons still work.
#include "LevelSceneFixture.h"

#include "content/LevelHud.h"
#include "platform/core/Time.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Text.h"
#include "shell/PauseManager.h"

namespace content_test {
namespace {

using plat::Prefs;

// Picks the scene a test runs in; its name becomes part of the test name.
struct SceneCase {
  const char* name;
  int mode;  // 0 flat, 1 3D
};

// Runs each HUD test once per scene, which holds both scenes to the same HUD behaviour.
class LevelHudInScene : public LevelSceneFixture, public ::testing::WithParamInterface<SceneCase> {
 protected:
  // Values that the HUD should show must be in Prefs before this call. The short run afterwards
  // gives the scene a few frames to set itself up.
  void start() {
    startScene(GetParam().mode, 0, true);
    t.seconds(0.2f);
  }
  // Looks the instance up on each call, because a restart builds a new scene and a reference kept
  // from before must not be used after it.
  PauseManager& hud() { return *PauseManager::instance; }
  // A missing label reads "(none)", so the comparison fails with a readable message instead of a
  // crash on a null reference.
  static std::string text(const plat::Ref<plat::Text>& t) { return t ? t->text() : "(none)"; }
};

TEST_P(LevelHudInScene, LabelsCountsAndPlusMarksShowTheStoredValues) {
  Prefs::setInt("CoinScore", 350);
  Prefs::setInt("Hammer_count", 2);
  Prefs::setInt("Cleaner_count", 0);
  Prefs::setInt("Drill_count", 1);
  Prefs::setInt("ShuffleScrew", 3);
  start();
  PauseManager& h = hud();
  EXPECT_EQ(text(h.levelText), "1");
  EXPECT_EQ(text(h.coinsText), "350");
  EXPECT_NE(text(h.screwCount).find("Screws left: "), std::string::npos) << text(h.screwCount);
  // Ties a booster's count label to its plus mark, so that a mark wired to the wrong booster shows
  // up. With the stored 2, 0, 1 and 3 only the cleaner's mark may be on.
  struct Row {
    const plat::Ref<plat::Text>& count;
    const plat::Ref<plat::GameObject>& plus;
    const char* shown;
  };
  const Row rows[] = {{h.H_count, h.plusBtn_Hammer, "2"},
                      {h.C_count, h.plusBtn_Cleaner, "0"},
                      {h.D_count, h.plusBtn_Drill, "1"},
                      {h.shuffle_count, h.plusBtn_Shuffle, "3"}};
  for (const Row& r : rows) {
    EXPECT_EQ(text(r.count), r.shown);
    ASSERT_TRUE(r.plus);
    EXPECT_EQ(r.plus->activeSelf(), std::string(r.shown) == "0") << "a plus mark only on an empty booster";
  }
  // One blocker per booster of the bar, all lifted for a returning player.
  ASSERT_EQ(h.powerUps.size(), static_cast<size_t>(LevelHud::kBoosterCount));
  for (const auto& b : h.powerUps) EXPECT_FALSE(b->activeSelf()) << b->name();
}

// The coins held at the start and whether they pay for the shuffle.
struct BuyCase {
  const char* name;
  int coins;
  bool bought;
};

class BuyAShuffle : public LevelSceneFixture, public ::testing::WithParamInterface<std::tuple<SceneCase, BuyCase>> {
 protected:
  static std::string text(const plat::Ref<plat::Text>& t) { return t ? t->text() : "(none)"; }
};

// With 200 coins the purchase leaves 0 coins and 1 shuffle, and the popup closes. With 199 nothing
// is spent, the popup stays open and the no-coins notice appears. The stored values and the labels
// are both checked, since either could be left behind.
TEST_P(BuyAShuffle, WithExactly200CoinsButNotWith199) {
  const auto& [scene, c] = GetParam();
  Prefs::setInt("CoinScore", c.coins);
  Prefs::setInt("ShuffleScrew", 0);
  startScene(scene.mode, 0, true);
  t.seconds(0.2f);
  PauseManager& hud = *PauseManager::instance;
  press(hud.LevelUi->transform().find("ShuffleButton")->gameObject());
  ASSERT_TRUE(shown(hud.buy_ShufflePower_popup)) << "an empty shuffle opens its buy popup";
  EXPECT_EQ(text(hud.shuffle_Coin__Txt), std::to_string(c.coins));
  pressChild(hud.buy_ShufflePower_popup, "BuyButton");
  // The fallback -1 tells a lost key apart from a stored 0.
  EXPECT_EQ(Prefs::getInt("ShuffleScrew", -1), c.bought ? 1 : 0);
  EXPECT_EQ(coins(), c.bought ? 0 : 199);
  EXPECT_EQ(shown(hud.buy_ShufflePower_popup), !c.bought);
  EXPECT_EQ(shown(hud.NoCoinsPop), !c.bought);
  EXPECT_EQ(text(hud.shuffle_count), c.bought ? "1" : "0");
  EXPECT_EQ(text(hud.coinsText), std::to_string(c.bought ? 0 : 199));
  if (c.bought) {
    EXPECT_EQ(text(hud.shuffle_Coin__Txt), "0") << "the popup shows the coins after the purchase";
    EXPECT_FALSE(hud.plusBtn_Shuffle->activeSelf());
  } else {
    // Just past the 2 s of the notice. The buy popup does not close with it and needs its own
    // button.
    t.seconds(2.1f);
    EXPECT_FALSE(shown(hud.NoCoinsPop)) << "the notice hides itself after 2 s";
    pressChild(hud.buy_ShufflePower_popup, "CloseButton");
    EXPECT_FALSE(shown(hud.buy_ShufflePower_popup));
  }
}

// Pauses twice, because the menu has two ways out: resume keeps the scene, restart replaces it,
// and both must bring the time scale back to 1.
TEST_P(LevelHudInScene, PauseFreezesScaledTimeAndResumeAndRestartThawIt) {
  start();
  plat::Transform* pause = hud().LevelUi->transform().find("PauseButton");
  ASSERT_TRUE(pause);
  press(pause->gameObject());
  EXPECT_TRUE(shown(hud().pausePanel));
  EXPECT_TRUE(hud().isPaused);
  EXPECT_EQ(plat::Time::timeScale(), 0.0f);
  // Compared exactly further down: with a scale of 0 each frame adds nothing, so no tolerance is
  // needed.
  const float frozenAt = plat::Time::time();
  t.seconds(1.0f);
  EXPECT_EQ(plat::Time::time(), frozenAt) << "scaled time stands still";
  pressChild(hud().pausePanel, "ResumeButton");  // the menu's own buttons still work
  EXPECT_FALSE(shown(hud().pausePanel));
  EXPECT_FALSE(hud().isPaused);
  EXPECT_EQ(plat::Time::timeScale(), 1.0f);

  press(pause->gameObject());
  pressChild(hud().pausePanel, "RestartButton");
  // Gives the restart time to load the new scene before its state is read.
  t.frames(2);
  EXPECT_EQ(plat::Time::timeScale(), 1.0f) << "a restart never leaves the new scene frozen";
  // The instance is read afresh here, as the old HUD went with its scene.
  ASSERT_TRUE(PauseManager::instance);
  EXPECT_FALSE(shown(PauseManager::instance->pausePanel));
  EXPECT_EQ(t->scenes().activeName(), GetParam().mode == 0 ? "Flat_Levels" : "3D_Levels");
}

const SceneCase kScenes[] = {{"Flat", 0}, {"ThreeD", 1}};
auto sceneName = [](const auto& info) { return std::string(info.param.name); };
// The result canvas renders through the main camera from its first frame, and its buttons still take taps there:
// the share button of the cleared panel opens the share chooser through the canvas component.
TEST_P(LevelHudInScene, TheResultCanvasDrawsThroughTheCameraAndItsShareButtonShares) {
  start();
  SetUpLevelDetailsUI& details = *SetUpLevelDetailsUI::instance;
  ASSERT_TRUE(details.m_canvas);
  EXPECT_EQ(details.m_canvas->renderMode(), plat::Canvas::RenderMode::ScreenSpaceCamera);
  EXPECT_EQ(details.m_canvas->worldCamera(), plat::Camera::main());
  EXPECT_EQ(details.Cam.get(), plat::Camera::main());

  // Shown directly, which spares the test from playing a level to its end.
  details.levelClearedPanel->setActive(true);
  t.frame();
  pressChild(details.levelClearedPanel, "ShareButton");
  t.frames(2);
  EXPECT_EQ(scripted.bridge->calls().named("shareChooser").size(), 1u);

  // Pausing through the result UI must reach the same PauseManager state as the pause button does.
  details.pause_Game();
  EXPECT_TRUE(hud().isPaused);
  EXPECT_TRUE(shown(hud().pausePanel));
  // Lifts the pause again, so the test does not end with the game paused.
  hud().Resume_Game();
}

INSTANTIATE_TEST_SUITE_P(Scenes, LevelHudInScene, ::testing::ValuesIn(kScenes), sceneName);
// Two scenes times two purses make four tests. The parameter is a tuple here, so sceneName does
// not fit and the names are joined, as in "FlatExactly200".
INSTANTIATE_TEST_SUITE_P(Scenes, BuyAShuffle,
                         ::testing::Combine(::testing::ValuesIn(kScenes),
                                            ::testing::Values(BuyCase{"Exactly200", 200, true},
                                                              BuyCase{"Only199", 199, false})),
                         [](const auto& info) {
                           return std::string(std::get<0>(info.param).name) + std::get<1>(info.param).name;
                         });

}  // namespace
}  // namespace content_test
