// The game from its first scene: the input script of app/scripts that goes
// from a fresh data folder through the intro, the menu and level selection to
// the first flat level's win and back to the menu with taps alone; and the
// road between selection and the level scenes (next level, retry, home) with
// the stored index and the banner of each scene.
#include <gtest/gtest.h>

#include "ShellFixture.h"
#include "app/InputScript.h"
#include "app/RunReport.h"
#include "framework/LevelManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Prefs.h"
#include "services/AchievmentsHandler.h"
#include "services/AdController.h"
#include "services/FirebaseInit.h"
#include "shell/SetUpLevelDetailsUI.h"

namespace content_test {
namespace {

using plat::Prefs;

TEST(FreshStart, TheScriptPlaysFromTheIntroToTheFirstWinAndBackToTheMenu) {
  plat::test::TestRuntime t{12345, 1.0f / 60.0f};  // as the game runs it
  plat::test::freshAdLibrary();
  LevelSelectionManager::theme_sel = -1;
  t->module<plat::DeviceServices>().useScripted();
  GameContent::registerAll(t.rt());
  std::string error;
  std::optional<InputScript> script =
      InputScript::load(std::string(SCREWJAM_SOURCE_DIR) + "/app/scripts/fresh_start_to_first_win.txt", error);
  ASSERT_TRUE(script) << error;
  std::vector<std::string> scenes;
  t->scenes().sceneLoaded.push_back([&](const std::string& n) { scenes.push_back(n); });
  ASSERT_EQ(t->scenes().nameOf(0), "Intro") << "the game starts at the intro";
  t->scenes().loadNow(t->scenes().nameOf(0));
  RunReport report;
  while (!script->finished() || t->time().unscaledTime < script->endTime() + 3) {
    script->update(t.rt());
    t.frame();
    report.observe();
    ASSERT_LT(t->time().unscaledTime, 120) << "the script never finished";
  }
  EXPECT_EQ(script->skipped(), 0);
  EXPECT_EQ(scenes, (std::vector<std::string>{"Intro", "Main_Menu", "Lvl_Selection", "Flat_Levels", "Lvl_Selection",
                                              "Main_Menu"}));
  EXPECT_NE(report.text(t.rt()).find("a level was cleared on the way"), std::string::npos);
  EXPECT_EQ(Prefs::getInt("TotalScore"), 100);
  EXPECT_EQ(Prefs::getInt("Levelf1"), 1);
  EXPECT_EQ(Prefs::getInt("Game_LevelIndex"), 0);
  EXPECT_GT(Prefs::getInt("CoinScore"), 500) << "seeded, then earned in the level";
  EXPECT_EQ(Prefs::getInt("Hammer_count"), 5) << "seeded with 4; the gift box drew a hammer from the seeded source";
}

class Road : public shell_test::ShellFixture {
 protected:
  void SetUp() override {
    ShellFixture::SetUp();
    Prefs::setString("Tutoriallevel1Flat", "true");
    Prefs::setString("TutorialRotatelevel1Flat", "true");
    Prefs::setString("TutorialINtro", "true");
  }
  int levelShown() { return Vantorel::LevelManager::instance ? Vantorel::LevelManager::instance->tempLevelIndex : -1; }
};

TEST_F(Road, SelectionToALevelThenNextRetryAndHomeWithTheStoredIndexAndEachScenesBanner) {
  startAt("Lvl_Selection");
  EXPECT_TRUE(plat::test::bannerShown(*scripted.ads)) << "the mode panel's banner";
  press("Mode_Classic");
  press("Theme_Flat");
  EXPECT_FALSE(plat::test::bannerShown(*scripted.ads)) << "hidden over a grid";
  press("FlatLevel_0");
  settle();
  ASSERT_EQ(scene(), "Flat_Levels");
  EXPECT_EQ(levelShown(), 0);
  t.seconds(1);
  EXPECT_TRUE(plat::test::bannerShown(*scripted.ads)) << "the level's bottom banner";

  Vantorel::LevelManager::instance->ActivateLevelClearedPanel();
  t.seconds(1);
  takeGiftBox();
  press("NextButton");
  settle();
  EXPECT_EQ(scene(), "Flat_Levels");
  EXPECT_EQ(Prefs::getInt("Game_LevelIndex"), 1);
  EXPECT_EQ(levelShown(), 1);

  Vantorel::LevelManager::instance->ActivateLevelFailedPanel();
  t.seconds(1);
  press("RetryButton");
  settle();
  EXPECT_EQ(scene(), "Flat_Levels");
  EXPECT_EQ(levelShown(), 1);

  Vantorel::LevelManager::instance->ActivateLevelFailedPanel();
  t.seconds(1);
  press("HomeButton");
  settle();
  EXPECT_EQ(scene(), "Lvl_Selection");
  EXPECT_EQ(LevelSelectionManager::CurrentTheme(), 0);
  press("Selection_Back");
  settle();
  EXPECT_EQ(scene(), "Main_Menu");
  EXPECT_FALSE(plat::test::bannerShown(*scripted.ads)) << "none in the menu";
}

class SceneSound : public shell_test::ShellFixture, public ::testing::WithParamInterface<const char*> {};

TEST_P(SceneSound, WithSoundOnTheButtonSoundPlaysThroughTheScenesAudioFacade) {
  Prefs::setInt("SoundEnabled", 1);
  Prefs::setString("TutorialINtro", "true");
  startAt(GetParam());
  plat::LogCapture log;
  Vantorel::SoundsManagerForTemplate::ButtonSound();
  t.frame();
  bool playing = false;
  for (plat::AudioSource* src : t->findObjectsOfType<plat::AudioSource>())
    playing |= src->isPlaying() && src->clip() && src->clip()->name() == "button";
  EXPECT_TRUE(playing) << "in " << GetParam();
  EXPECT_FALSE(log.contains("no audio manager"));
}

INSTANTIATE_TEST_SUITE_P(Scenes, SceneSound, ::testing::Values("Intro", "Main_Menu", "Lvl_Selection", "Flat_Levels"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Road, ReloadingTheIntroNeverDoublesThePersistentObjects) {
  startAt("Intro");
  plat::Ref<LoadingPage> first = LoadingPage::instance;
  t->scenes().loadNow("Intro");
  t.frames(2);
  EXPECT_EQ(LoadingPage::instance.get(), first.get());
  EXPECT_EQ(t->findObjectsOfType<LoadingPage>().size(), 1u);
  EXPECT_EQ(t->findObjectsOfType<AdController>().size(), 1u);
  EXPECT_EQ(t->findObjectsOfType<FirebaseInit>().size(), 1u);
  EXPECT_EQ(t->findObjectsOfType<AchievmentsHandler>().size(), 1u);
}

}  // namespace
}  // namespace content_test
