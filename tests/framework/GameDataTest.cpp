// Stored booster counts, mode and tutorial flags.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "framework/DisableDebuggingInBuilds.h"
#include "framework/GameData.h"
#include "platform/base/LogCapture.h"
#include "platform/core/SceneManager.h"
#include "platform/base/PrefStore.h"
#include "platform/core/Prefs.h"

namespace Vantorel {
namespace {

using plat::Prefs;

class GameDataTest : public ::testing::Test {
 protected:
  plat::test::TestRuntime t;
};

TEST_F(GameDataTest, EmptyStoreReadsDefaultsAndCreatesNoKey) {
  EXPECT_EQ(GameData::DronePower(), 4);
  EXPECT_EQ(GameData::FillPower(), 4);
  EXPECT_EQ(GameData::Theme(), 0);
  EXPECT_EQ(GameData::Spin(), 0);
  EXPECT_EQ(GameData::RateUs(), 0);
  EXPECT_TRUE(GameData::CanShowRotateHelp());
  EXPECT_FALSE(GameData::InIntroShown());
  EXPECT_TRUE(t->prefs().keys().empty());
}

TEST_F(GameDataTest, CanShowTutorialWritesFalseOnceAndCountsOnlyExactTrue) {
  EXPECT_TRUE(GameData::CanShowTutorial());
  EXPECT_EQ(Prefs::getString("Tutoriallevel1Flat"), "false");
  EXPECT_EQ(t->prefs().keys().size(), 1u);
  EXPECT_TRUE(GameData::CanShowTutorial());
  for (const char* notDone : {"True", "TRUE", "1", ""}) {
    Prefs::setString("Tutoriallevel1Flat", notDone);
    EXPECT_TRUE(GameData::CanShowTutorial()) << notDone;
  }
}

// Completing in one mode, then asking in each mode.
struct ModeCase {
  int completeIn;
  bool rotate;  // rotate help instead of the level tutorial
  bool showIn0, showIn1, showIn2;
};

TEST_F(GameDataTest, TutorialFlagsPerMode) {
  const ModeCase cases[] = {
      {1, false, false, false, true},  // flat and 3D share the level tutorial
      {2, false, true, true, false},
      {1, true, true, false, true},    // each mode has its own rotate help
      {0, true, false, true, true},
  };
  for (const ModeCase& c : cases) {
    Prefs::deleteAll();
    Prefs::setInt("Theme_select", c.completeIn);
    if (c.rotate) GameData::RotateHelpComplete();
    else GameData::SetTutorialComplete();
    const bool want[3] = {c.showIn0, c.showIn1, c.showIn2};
    for (int mode = 0; mode < 3; ++mode) {
      Prefs::setInt("Theme_select", mode);
      const bool got = c.rotate ? GameData::CanShowRotateHelp() : GameData::CanShowTutorial();
      EXPECT_EQ(got, want[mode]) << "completed in " << c.completeIn << (c.rotate ? " rotate" : " level")
                                 << ", asked in " << mode;
    }
  }
}

TEST_F(GameDataTest, UnknownModeKeepsTheLastType) {
  Prefs::setInt("Theme_select", 2);
  GameData::SetTutorialComplete();
  Prefs::setInt("Theme_select", 9);
  EXPECT_FALSE(GameData::CanShowTutorial());  // still colour rush
  EXPECT_EQ(GameData::tutorialType, TutorialType::level1ColorRush);
}

TEST_F(GameDataTest, SingleFlagsAndCompletionIsSaved) {
  GameData::IntroComplete();
  GameData::CompleteFullFill();
  EXPECT_TRUE(GameData::InIntroShown());
  EXPECT_FALSE(GameData::CanShowFullFillPower());
  EXPECT_TRUE(GameData::CanShowUnlockContainer());
  t.restart();
  EXPECT_TRUE(GameData::InIntroShown());
}

TEST_F(GameDataTest, StartUpHookSilencesTheLogAfterTheFirstSceneUnlessKept) {
  t->scenes().registerScene("First", [](plat::Runtime&) {});
  for (bool keep : {true, false}) {
    plat::Log::setEnabled(true);
    plat::LogCapture cap;
    DisableDebuggingInBuilds::install(t.rt(), keep);
    plat::Log::info("before");
    t->scenes().loadNow("First");
    plat::Log::info("after");
    EXPECT_TRUE(cap.contains("before"));
    EXPECT_EQ(cap.contains("after"), keep);
  }
  plat::Log::setEnabled(true);
}

}  // namespace
}  // namespace Vantorel
