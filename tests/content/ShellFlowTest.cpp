// The game from its first scene: the input script of app/scripts that goes
// from a fresh data folder through the intro, the menu and level selection to
// the first flat level's win and back to the menu with taps alone; and the
// road between selection and the level scenes (next level, retry, home) with
// the stored index and the banner of each scene.
#include <gtest/gtest.h>

#include <functional>

#include "ShellFixture.h"
#include "app/InputScript.h"
#include "app/RunReport.h"
#include "content/ServicesPanels.h"
#include "framework/LevelManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Prefs.h"
#include "services/AchievmentsHandler.h"
#include "services/AdController.h"
#include "services/FirebaseInit.h"
#include "services/FirebaseNotificationHandler.h"
#include "services/JsonReader.h"
#include "shell/SetUpLevelDetailsUI.h"

namespace content_test {
namespace {

using plat::Prefs;

// Plays an app script from the intro of a fresh game on scripted services until 3 s after its last step;
// afterStart runs once the intro has loaded, eachFrame after every frame.
struct ScriptRun {
  // Scene names in the order they were loaded; a scene visited twice is listed twice.
  std::vector<std::string> scenes;
  RunReport report;
  // Stays -1 when the script could not be loaded, so a check for 0 skipped steps cannot pass on a
  // run that never happened.
  int skipped = -1;
};
ScriptRun playFromIntro(plat::test::TestRuntime& t, const std::string& file,
                        const std::function<void()>& afterStart = {}, const std::function<void()>& eachFrame = {}) {
  ScriptRun run;
  std::string error;
  std::optional<InputScript> script = InputScript::load(std::string(SCREWJAM_SOURCE_DIR) + "/app/scripts/" + file, error);
  // An ASSERT macro returns without a value and cannot be used in a function that returns one,
  // hence the expectation followed by an explicit return of the empty run.
  EXPECT_TRUE(script) << error;
  if (!script) return run;
  // Added before the first load so that the intro itself is recorded. The listener refers to the
  // local run and must be gone before this function returns.
  t->scenes().sceneLoaded.push_back([&run](const std::string& n) { run.scenes.push_back(n); });
  EXPECT_EQ(t->scenes().nameOf(0), "Intro") << "the game starts at the intro";
  t->scenes().loadNow(t->scenes().nameOf(0));
  if (afterStart) afterStart();
  // Both conditions are needed: the steps must be used up and the clock must be 3 s past the
  // script's end, so a script ending at 40 s runs until 43 s and its last tap can take effect.
  while (!script->finished() || t->time().unscaledTime < script->endTime() + 3) {
    // Input goes in before the frame that handles it, and the report and eachFrame then see the
    // result of that same frame.
    script->update(t.rt());
    t.frame();
    run.report.observe();
    if (eachFrame) eachFrame();
    if (t->time().unscaledTime > 120) {
      // Records a failure and leaves only the loop, so the listener below is still removed.
      ADD_FAILURE() << "the script never finished";
      break;
    }
  }
  // Empties the whole list, including any listener a caller might have added.
  t->scenes().sceneLoaded.clear();
  run.skipped = script->skipped();
  return run;
}

// The constructor body runs once the runtime exists. It resets the state kept in statics, switches
// to scripted services and registers the content, all before a test loads its first scene. The
// fixed seed and frame time make a run repeatable.
struct FreshGame : ::testing::Test {
  FreshGame() {
    plat::test::freshAdLibrary();
    LevelSelectionManager::theme_sel = -1;
    scripted = t->module<plat::DeviceServices>().useScripted();
    GameContent::registerAll(t.rt());
  }
  plat::test::TestRuntime t{12345, 1.0f / 60.0f};  // as the game runs it
  plat::ScriptedServiceSet scripted;
};

TEST_F(FreshGame, TheScriptPlaysFromTheIntroToTheFirstWinAndBackToTheMenu) {
  ScriptRun run = playFromIntro(t, "fresh_start_to_first_win.txt");
  EXPECT_EQ(run.skipped, 0);
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Intro", "Main_Menu", "Lvl_Selection", "Flat_Levels",
                                                  "Lvl_Selection", "Main_Menu"}));
  EXPECT_NE(run.report.text(t.rt()).find("a level was cleared on the way"), std::string::npos);
  EXPECT_EQ(Prefs::getInt("TotalScore"), 100);
  EXPECT_EQ(Prefs::getInt("Levelf1"), 1);
  // The player goes home after the win instead of on to the next level, so the stored index stays
  // at 0.
  EXPECT_EQ(Prefs::getInt("Game_LevelIndex"), 0);
  EXPECT_GT(Prefs::getInt("CoinScore"), 500) << "seeded, then earned in the level";
  // Another seed, or another number of random draws before the gift box, can change this prize.
  EXPECT_EQ(Prefs::getInt("Hammer_count"), 5) << "seeded with 4; the gift box drew a hammer from the seeded source";
}

TEST_F(FreshGame, TheMenuScriptClaimsAnAchievementAndBrowsesTheLeaderboardTabs) {
  Prefs::setInt("Achievment0", 1);  // completed in an earlier session, not yet claimed
  bool bannerWithAchievements = false;
  // Number of score reports already answered. The loop below catches up with the recorded calls
  // after each frame, so each report gets one answer even when several arrive in the same frame.
  size_t reportsAnswered = 0;
  ScriptRun run = playFromIntro(
      t, "menu_achievements_and_leaderboard.txt",
      [&] {
        plat::test::answerAds(t, *scripted.ads);
        scripted.social->answerSignIn(plat::SignInStatus::Success);
      },
      [&] {
        // Collected over the whole run, because the panel and its banner are both gone again by
        // the time the script ends.
        bannerWithAchievements |= t->find("AchievementsPanel") && plat::test::bannerShown(*scripted.ads);
        // The game-services account takes every score report.
        for (; reportsAnswered < scripted.social->calls().count("reportScore"); ++reportsAnswered)
          scripted.social->answerReport(true);
      });
  EXPECT_TRUE(bannerWithAchievements) << "the achievements page shows the banner while it is open";
  EXPECT_EQ(run.skipped, 0);
  EXPECT_EQ(run.scenes, (std::vector<std::string>{"Intro", "Main_Menu"}));
  EXPECT_EQ(Prefs::getInt("AchievmentClaim0"), 1);
  // The 500 seeded coins plus the reward from the page's own table, so a changed reward needs no
  // change here.
  EXPECT_EQ(Prefs::getInt("CoinScore"), 500 + ServicesPanels::kAchievements[0].rewardCoins);
  EXPECT_FLOAT_EQ(Prefs::getFloat("TotalScore"), 1000);
  std::vector<std::string> spans;
  // The second argument of the call is the time span. The list shows one load for each tab, in the
  // order they were shown.
  for (const auto& c : scripted.social->calls().named("loadLocalUserScore")) spans.push_back(c.args[1]);
  EXPECT_EQ(spans, (std::vector<std::string>{"all-time", "daily", "weekly"}));
  EXPECT_EQ(scripted.social->calls().count("loadFriends"), 1u);
  // Both pages closed with their panels, and the banner they showed is gone.
  EXPECT_FALSE(t->find("AchievementsPanel"));
  EXPECT_FALSE(t->find("LeaderboardPanel"));
  EXPECT_TRUE(t->find("Menu_Play"));
  EXPECT_FALSE(plat::test::bannerShown(*scripted.ads));
}

class Road : public shell_test::ShellFixture {
 protected:
  // The tutorial flags are stored before any scene loads, so the levels open as they do for a
  // returning player and no tutorial page covers the buttons.
  void SetUp() override {
    ShellFixture::SetUp();
    Prefs::setString("Tutoriallevel1Flat", "true");
    Prefs::setString("TutorialRotatelevel1Flat", "true");
    Prefs::setString("TutorialINtro", "true");
  }
  // Gives -1 when no level manager exists, which keeps a missing level apart from level 0.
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

  // The win and the failures below are declared directly instead of played, since only the way
  // between scenes is tested here.
  Vantorel::LevelManager::instance->ActivateLevelClearedPanel();
  t.seconds(1);
  // A win brings up a gift box that is taken before Next is pressed; the failed panel is used
  // without this step.
  takeGiftBox();
  press("NextButton");
  settle();
  EXPECT_EQ(scene(), "Flat_Levels");
  // Next moves the stored index from 0 to 1 and the reloaded scene shows that level. The retry
  // below reloads the scene and must stay at 1.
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
  // Capturing starts after the scene has loaded, so only messages from the button sound onwards
  // count.
  plat::LogCapture log;
  Vantorel::SoundsManagerForTemplate::ButtonSound();
  t.frame();
  bool playing = false;
  // Looks through every source, as the test does not depend on which one the facade picks. A
  // source may have no clip, so that is checked before its name is read.
  for (plat::AudioSource* src : t->findObjectsOfType<plat::AudioSource>())
    playing |= src->isPlaying() && src->clip() && src->clip()->name() == "button";
  EXPECT_TRUE(playing) << "in " << GetParam();
  EXPECT_FALSE(log.contains("no audio manager"));
}

// The scene name becomes the test's suffix, which must be unique and made of letters, digits and
// underscores only.
INSTANTIATE_TEST_SUITE_P(Scenes, SceneSound, ::testing::Values("Intro", "Main_Menu", "Lvl_Selection", "Flat_Levels"),
                         [](const auto& info) { return std::string(info.param); });

TEST_F(Road, ReloadingTheIntroNeverDoublesThePersistentObjects) {
  startAt("Intro");
  plat::Ref<LoadingPage> first = LoadingPage::instance;
  t->scenes().loadNow("Intro");
  t.frames(2);
  // Comparing the instance matters besides the counts: a new page that replaced the old one would
  // still give a count of 1.
  EXPECT_EQ(LoadingPage::instance.get(), first.get());
  EXPECT_EQ(t->findObjectsOfType<LoadingPage>().size(), 1u);
  EXPECT_EQ(t->findObjectsOfType<AdController>().size(), 1u);
  EXPECT_EQ(t->findObjectsOfType<FirebaseInit>().size(), 1u);
  EXPECT_EQ(t->findObjectsOfType<AchievmentsHandler>().size(), 1u);
  EXPECT_EQ(t->findObjectsOfType<FirebaseNotificationHandler>().size(), 1u);
  EXPECT_EQ(t->findObjectsOfType<JsonReader>().size(), 1u);
}

TEST_F(Road, TheRemoteSettingsAndTheFacadeShareOneUpdatePopupThatSurvivesTheMenu) {
  startAt("Main_Menu");
  ASSERT_TRUE(JsonReader::_instance);
  plat::GameObject* popup = AdController::instance->AppUpdatePopup.get();
  ASSERT_TRUE(popup);
  // Both hold the same object, so the popup opened through the reader and closed by its Later
  // button is also closed for the facade.
  EXPECT_EQ(JsonReader::_instance->AppUpdatePopup.get(), popup);
  JsonReader::_instance->OpenUpdatePopup();
  t.frame();
  press("Later");
  EXPECT_FALSE(popup->activeSelf());
  // Counted from the start of the test, so opening the popup must not have sent a second request.
  EXPECT_EQ(scripted.http->calls().count("get"), 1u) << "the document is asked for once";
}

}  // namespace
}  // namespace content_test
