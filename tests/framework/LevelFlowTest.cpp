// The level flow: level start, the win and fail operations and their guard,
// unlocks and achievement steps, and moving on.
#include "LevelFlowFixture.h"

#include "platform/base/LogCapture.h"

namespace Vantorel::test {
namespace {

using plat::Prefs;

// Plays levels through one LevelManager and reads the outcome from panels, preferences, analytics,
// ads and achievement reports. A level is started with a mode and a zero-based index, then won or
// failed. Wins and fails share one guard, so a second result is ignored until the guard is
// released 5 s later. Panels, ads and scene changes come after delays, so the tests advance
// simulated time to just before and just after a deadline.
TEST_F(LevelFlowFixture, StartActivatesTheStoredLevelAndAnInvalidIndexLogs) {
  startLevel(0, 1);
  EXPECT_EQ(lm().tempLevelIndex, 1);
  EXPECT_TRUE(lm().levelModels[1]->activeSelf());
  EXPECT_FALSE(lm().levelModels[0]->activeSelf());
  EXPECT_EQ(lm().levelModels[1]->transform().parent(), lm().levelParent.get());

  plat::LogCapture cap;
  startLevel(0, 7);
  EXPECT_TRUE(cap.contains("LevelManager: Invalid level index 7"));
  EXPECT_FALSE(lm().currentLevelInstance);
}

TEST_F(LevelFlowFixture, GoalReachedWinsThroughTheLevelFlow) {
  startLevel(0, 0);
  CollectedStacksCounter& counter = *CollectedStacksCounter::instance;
  counter.IncreaseCollectedPieces(1, 11);
  counter.IncreaseCollectedPieces(1, 11);  // same identity: counted once
  t.seconds(1.0f);
  // Two pieces with identity 11 count as one, so the goal is still open after a full second.
  // Identity 12 reaches it.
  EXPECT_FALSE(lm().alreadyClearedPanel);
  counter.IncreaseCollectedPieces(1, 12);
  t.seconds(0.7f);
  EXPECT_FALSE(details().levelClearedPanel->activeSelf());
  t.seconds(0.2f);  // 0.8 s after the collection that reached the goal
  EXPECT_TRUE(details().levelClearedPanel->activeSelf());
  // The score grows by 100 times the one-based level number: index 0 gives 100 here, and index 2
  // gives 300 in the guard test.
  EXPECT_EQ(Prefs::getInt("TotalScore"), 100);
  EXPECT_EQ(Prefs::getInt("Levelf1"), 1);
  EXPECT_EQ(analyticsEvents(), (std::vector<std::string>{"level_up:level=1"}));
  EXPECT_TRUE(lm().transform().find("BlockClick")->gameObject().activeSelf());
  EXPECT_EQ(Prefs::getString("Tutoriallevel1Flat"), "true");
}

TEST_F(LevelFlowFixture, InterstitialHalfASecondAfterTheWinAndBannerASecondLater) {
  plat::test::answerAds(t, *scripted.ads);
  startLevel(0, 0);
  EXPECT_FALSE(plat::test::bannerShown(*scripted.ads)) << "a level starts without the banner";
  lm().ActivateLevelClearedPanel();
  // The waits bracket both deadlines: no interstitial at 0.4 s, one at 0.55 s, and the banner back
  // by 1.55 s.
  t.seconds(0.4f);
  EXPECT_EQ(plat::test::adShows(*scripted.ads, plat::AdFormat::Interstitial), 0);
  t.seconds(0.15f);
  EXPECT_EQ(plat::test::adShows(*scripted.ads, plat::AdFormat::Interstitial), 1);
  EXPECT_FALSE(plat::test::bannerShown(*scripted.ads));
  t.seconds(1.0f);
  EXPECT_TRUE(plat::test::bannerShown(*scripted.ads));
}

TEST_F(LevelFlowFixture, OnlyTheFirstResultCountsUntilTheGuardIsReleased) {
  startLevel(0, 2);
  lm().ActivateLevelClearedPanel();
  lm().ActivateLevelFailedPanel();
  EXPECT_FALSE(details().levelFailedPanel->activeSelf());
  EXPECT_EQ(Prefs::getInt("TotalScore"), 300);
  // At 4.9 s the guard still holds, so a repeated win leaves the score at 300. At 5.1 s a fail is
  // accepted.
  t.seconds(4.9f);
  lm().ActivateLevelClearedPanel();
  EXPECT_EQ(Prefs::getInt("TotalScore"), 300);
  t.seconds(0.2f);  // the 5 s release
  lm().ActivateLevelFailedPanel();
  EXPECT_TRUE(details().levelFailedPanel->activeSelf());
}

TEST_F(LevelFlowFixture, AFailAddsNothingAndCanRetryAutomatically) {
  startLevel(0, 0);
  lm().reloadAfterLevelFailed = true;
  // The reference turns false once this manager is destroyed, which shows that the scene was
  // really loaded again under the same name.
  plat::Ref<LevelManager> first(&lm());
  lm().ActivateLevelFailedPanel();
  EXPECT_TRUE(details().levelFailedPanel->activeSelf());
  // Asking for the key also rules out a stored 0, which reading the number could not tell from a
  // missing one.
  EXPECT_FALSE(Prefs::hasKey("TotalScore"));
  EXPECT_FALSE(Prefs::hasKey("Levelf1"));
  t.seconds(2.1f);
  t.seconds(0.6f);  // background load through the overlay
  EXPECT_FALSE(first);
  EXPECT_EQ(t->scenes().activeName(), "Flat_Levels");
  EXPECT_EQ(plat::test::adShows(*scripted.ads, plat::AdFormat::Interstitial), 0);
}

// Achievement steps by mode, next level index and the unlock flag held before the win.
struct StepCase {
  int mode;
  // One-based number of the level played: 5 means that index 4 is started and won.
  int next;
  int storedFlag;
  // Pairs expected from this one win, compared in order. An empty list means that the win reports
  // nothing.
  std::vector<std::pair<int, int>> steps;
};

TEST_F(LevelFlowFixture, AchievementStepsFollowModeIndexAndStoredFlag) {
  const StepCase cases[] = {
      {0, 1, 0, {{1, 1}, {0, 1}, {3, 1}}},
      {0, 1, 1, {}},  // level 1 already unlocked
      {0, 2, 1, {{1, 1}, {0, 1}, {3, 1}}},  // the flag is 0 or 1, so i >= 2 always reports
      {0, 5, 1, {{3, 1}}},
      {0, 6, 0, {}},
      {1, 3, 0, {{4, 1}, {3, 1}}},
      {1, 25, 0, {}},
      {2, 2, 0, {{0, 1}, {3, 1}}},
      {2, 4, 0, {{3, 1}}},
  };
  for (const StepCase& c : cases) {
    // Starting anew for every row lets its win count although the row before has already won.
    startLevel(c.mode, c.next - 1);
    const std::string key = LevelManager::UnlockKey(c.next, c.mode);
    // The flag has to be written before the win, which compares against it: for level 1 in mode 0,
    // a stored 0 gives three reports and a stored 1 gives none.
    Prefs::setInt(key, c.storedFlag);
    achievements().progressReports.clear();
    lm().ActivateLevelClearedPanel();
    EXPECT_EQ(achievements().progressReports, c.steps) << "mode " << c.mode << " next " << c.next;
    EXPECT_EQ(Prefs::getInt(key), 1) << key;
  }
}

TEST_F(LevelFlowFixture, AnUnknownModeStoresNoUnlockKey) {
  startLevel(0, 0);
  // The mode is changed after the start, so the level loads normally and just the win meets the
  // unknown mode.
  LevelSelectionManager::theme_sel = 7;
  lm().ActivateLevelClearedPanel();
  EXPECT_FALSE(Prefs::hasKey(""));
  EXPECT_FALSE(Prefs::hasKey("Levelf1"));
  // The field is static and outlives this test, so it is set back for those that follow.
  LevelSelectionManager::theme_sel = -1;
}

TEST_F(LevelFlowFixture, NextLevelLoadsTheNextSceneOnceAndTheLastGoesToSelection) {
  startLevel(0, 0);
  lm().ActivateLevelClearedPanel();
  lm().LoadNextLevel(0.5f);
  lm().LoadNextLevel(0.5f);  // guarded for 3 s
  t.seconds(0.6f);
  // A second accepted call would have moved on twice. The index goes from 0 to 1.
  EXPECT_EQ(Prefs::getInt("Game_LevelIndex"), 1);
  EXPECT_EQ(LoadingPage::instance->sceneToLoad, "Flat_Levels");
  t.seconds(0.6f);
  EXPECT_EQ(LevelManager::instance->tempLevelIndex, 1);

  startLevel(0, 2);
  lm().LoadNextLevel(0.5f);
  t.seconds(0.6f);
  EXPECT_EQ(LoadingPage::instance->sceneToLoad, "Lvl_Selection");
  // Index 2 is the last level, so the stored index stays put while the selection scene loads.
  EXPECT_EQ(Prefs::getInt("Game_LevelIndex"), 2);
}

TEST_F(LevelFlowFixture, EffectsStandHigherInThe3DMode) {
  for (int mode : {0, 1}) {
    startLevel(mode, 0);
    lm().ActivateLevelClearedPanel();
    ASSERT_EQ(lm().spawnedParticles.size(), 1u);
    EXPECT_FLOAT_EQ(lm().spawnedParticles[0]->transform().localPosition().y, mode == 1 ? 0.4f : 0.0f);
  }
}

TEST_F(LevelFlowFixture, ResultsSurviveASceneWithoutTheOtherSingletons) {
  t->scenes().registerScene("Bare", [](plat::Runtime& rt) { rt.createObject("m")->addComponent<LevelManager>(); });
  t->scenes().loadNow("Bare");
  t.frame();
  plat::LogCapture cap;
  LevelManager::instance->ActivateLevelFailedPanel();
  // Releases the guard by hand. Without this the win below would be ignored after the fail and no
  // score would be stored.
  LevelManager::instance->CanLoadNextLevelAgain();
  LevelManager::instance->ActivateLevelClearedPanel();
  t.seconds(2);
  EXPECT_EQ(Prefs::getInt("TotalScore"), 100);
}

}  // namespace
}  // namespace Vantorel::test
