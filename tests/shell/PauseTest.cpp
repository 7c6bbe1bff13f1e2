// Pausing the level: what stands still at time scale 0, what keeps running on
// real time, and that no way out of a paused level leaves the game frozen.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "HudFixture.h"
#include "platform/tween/Tweens.h"
#include "ScriptedAds.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedServiceSet.h"
#include "services/AdController.h"
#include "shell/PopupScaleIn.h"

namespace hudtest {
namespace {

// Builds a level through the HUD fixture, pauses it through PauseManager and checks what the pause
// does to running work, to the ad banner and to the next scene. The state all tests turn on is the
// global time scale: Pause_Game sets it to 0, and both resuming and leaving the level must bring
// it back to 1. The first test starts several kinds of timed work before pausing, the second
// brings up scripted ads, and the last runs each way out from a table.
TEST_F(HudFixture, PauseFreezesTheLevelWhileThePauseMenuStillOpens) {
  store(0, 0, 0, 1, 0, 0, 0);
  build();
  PauseManager& h = hud();
  // Added while the panel is still closed, so its growth begins when Pause_Game shows the panel.
  auto* grow = h.pausePanel->addComponent<PopupScaleIn>();
  GameObject* piece = t->createObject("Piece");
  plat::Tweens::localMoveX(plat::Ref<plat::Transform>(&piece->transform()), 10, 1.0f);
  h.buy_hammer_coins(1);           // 0 coins: the notice hides after 2 s (a delayed call)
  h.ChangeScrews();                // a shuffle routine of about 0.6 s
  h.ShowPopup(h.DrillPopup, 1.0f); // a timed popup
  // One frame lets all the work above get under way, so x is a position in the middle of the
  // movement and not its start.
  t.frame();
  const float x = piece->transform().localPosition().x;

  h.Pause_Game();
  EXPECT_TRUE(h.isPaused);
  EXPECT_EQ(plat::Time::timeScale(), 0);
  EXPECT_TRUE(shown(h.pausePanel));
  // Read before any frame has passed, so the panel must take its start scale at the moment it is
  // shown.
  EXPECT_FLOAT_EQ(h.pausePanel->transform().localScale().x, grow->startScale);
  // Longer than anything pending (2 s for the notice, 1 s for the tween and the popup), so work
  // running on real time would have ended by now and failed a check below.
  t.seconds(5);
  EXPECT_FLOAT_EQ(piece->transform().localPosition().x, x) << "a scaled tween moved while paused";
  EXPECT_TRUE(shown(h.NoCoinsPop)) << "a delayed call ran while paused";
  EXPECT_TRUE(shown(h.DrillPopup)) << "a timed popup closed while paused";
  EXPECT_TRUE(LevelManagerUnvuvudUze::instance->isShuffling()) << "a scaled routine ran while paused";
  EXPECT_FLOAT_EQ(h.pausePanel->transform().localScale().x, 1.0f) << "the menu's own growth is on real time";

  h.Resume_Game();
  EXPECT_FALSE(h.isPaused);
  EXPECT_EQ(plat::Time::timeScale(), 1);
  EXPECT_FALSE(shown(h.pausePanel));
  // The pending work goes on from where it stopped. The longest wait is the notice's 2 s, of which
  // one frame had passed, so 2.1 s ends them all.
  t.seconds(2.1f);
  EXPECT_FLOAT_EQ(piece->transform().localPosition().x, 10);
  EXPECT_FALSE(shown(h.NoCoinsPop));
  EXPECT_FALSE(shown(h.DrillPopup));
  EXPECT_FALSE(LevelManagerUnvuvudUze::instance->isShuffling());
}

struct BannerCase {
  const char* name;
  int mode;
  bool bannerAfterResume;
};

// Lets the test library print a case by its name in failure messages instead of as raw bytes.
std::ostream& operator<<(std::ostream& os, const BannerCase& c) { return os << c.name; }

class PauseBanner : public HudFixture, public ::testing::WithParamInterface<BannerCase> {};

TEST_P(PauseBanner, PauseShowsTheBannerAndOnlyColourRushRemovesItOnResume) {
  // The scripted services come first, so that the ad components added below start on them.
  plat::ScriptedServiceSet scripted = t->module<plat::DeviceServices>().useScripted();
  plat::test::freshAdLibrary();
  plat::GameObject* ads = t->createObject("Ads");
  ads->addComponent<AdController>();
  ads->addComponent<Corvane::AdmobManager>();
  // Keeps the ad objects alive if a scene is loaded after this point.
  t->dontDestroyOnLoad(ads);
  build({.mode = GetParam().mode});
  plat::test::answerAds(t, *scripted.ads);
  // Begins with the banner hidden, so a banner seen after the pause was brought up by Pause_Game.
  AdController::instance->HideBannerAd();
  hud().Pause_Game();
  t.frames(2);  // the library shows the view a frame after the request
  EXPECT_TRUE(plat::test::bannerShown(*scripted.ads));
  hud().Resume_Game();
  t.frames(2);
  // Mode 0 keeps the banner after resuming, mode 2 loses it.
  EXPECT_EQ(plat::test::bannerShown(*scripted.ads), GetParam().bannerAfterResume);
}

INSTANTIATE_TEST_SUITE_P(Modes, PauseBanner,
                         ::testing::Values(BannerCase{"classic", 0, true}, BannerCase{"colourRush", 2, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- leaving a paused level ---------------------------------------------------------------------

struct LeaveCase {
  const char* name;
  // Gets both the paused HUD and the runtime, so a case can leave through the HUD's own methods or
  // go past it to the scene loader.
  std::function<void(PauseManager&, plat::Runtime&)> leave;
  const char* sceneAfter;
};

std::ostream& operator<<(std::ostream& os, const LeaveCase& c) { return os << c.name; }

class LeavePaused : public HudFixture, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(LeavePaused, TheNextSceneRunsAtFullSpeed) {
  build();
  // A Ref tests false once its object is destroyed, which is how the end of the old level is seen
  // below; a raw pointer would be left dangling.
  plat::Ref<PauseManager> before = PauseManager::instance;
  before->Pause_Game();
  ASSERT_EQ(plat::Time::timeScale(), 0);
  GetParam().leave(*before, t.rt());
  t.frame();  // the load happens at the end of the frame
  EXPECT_FALSE(before) << "the old level is gone";
  EXPECT_EQ(t->scenes().activeName(), GetParam().sceneAfter);
  // The time scale does not belong to a scene, so a 0 left by the pause would carry over into the
  // next one.
  EXPECT_EQ(plat::Time::timeScale(), 1);
  // Measured as a difference because the clock has already run. Four frames must add 4 * kFrame;
  // at scale 0 they would add nothing.
  const float start = plat::Time::time();
  t.frames(4);
  EXPECT_FLOAT_EQ(plat::Time::time() - start, 4 * kFrame);
  // Only the cases that load the level again have a new HUD to look at; the one that goes to the
  // menu skips this.
  if (std::string(GetParam().sceneAfter) == "Level") {
    ASSERT_TRUE(PauseManager::instance);
    EXPECT_FALSE(PauseManager::instance->isPaused);
    EXPECT_FALSE(shown(PauseManager::instance->pausePanel));
  }
}

INSTANTIATE_TEST_SUITE_P(
    Ways, LeavePaused,
    ::testing::Values(LeaveCase{"restart", [](PauseManager& h, plat::Runtime&) { h.Restart_Game(); }, "Level"},
                      LeaveCase{"quit", [](PauseManager& h, plat::Runtime&) { h.QuitGame_scene(); }, "Main_Menu"},
                      // A reload requested by anything else (a result panel's retry) while still paused.
                      LeaveCase{"otherReload", [](PauseManager&, plat::Runtime& rt) { rt.scenes().reloadActive(); },
                                "Level"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace hudtest
