// Stored booster counts, mode and tutorial flags.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <vector>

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

// Checks the stored counts and flags through two routes: the GameData functions, and the raw
// preference keys behind them. Writing a raw key sets up stored states directly, and reading one
// shows what GameData really saved. The mode kept in Theme_select decides which tutorial flag and
// which shuffle key are used, so tests set it first. Restarting the runtime shows which changes
// were persisted.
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
  // The defaults come from the read itself; asking must not write them into the store.
  EXPECT_TRUE(t->prefs().keys().empty());
}

TEST_F(GameDataTest, CanShowTutorialWritesFalseOnceAndCountsOnlyExactTrue) {
  EXPECT_TRUE(GameData::CanShowTutorial());
  // The first question stores "false" under a key that includes the tutorial type, and the second
  // finds it there, so the store still holds one key.
  EXPECT_EQ(Prefs::getString("Tutoriallevel1Flat"), "false");
  EXPECT_EQ(t->prefs().keys().size(), 1u);
  EXPECT_TRUE(GameData::CanShowTutorial());
  // The comparison is case-sensitive, so "True" and "TRUE" leave the tutorial unfinished.
  for (const char* notDone : {"True", "TRUE", "1", ""}) {
    Prefs::setString("Tutoriallevel1Flat", notDone);
    EXPECT_TRUE(GameData::CanShowTutorial()) << notDone;
  }
}

// Completing in one mode, then asking in each mode.
struct ModeCase {
  // The value of Theme_select at the time of completion.
  int completeIn;
  bool rotate;  // rotate help instead of the level tutorial
  // The expected answer when the question is asked in mode 0, 1 and 2.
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
    // Each row starts from an empty store, or a completion from the row before would leak in.
    Prefs::deleteAll();
    // The mode has to be set before completing, because it selects the flag that is written. In
    // the second row, completing in mode 2 leaves modes 0 and 1 still asking.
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
  // No type belongs to mode 9, so the static tutorialType stays as mode 2 set it, and the answer
  // comes from that completed flag.
  Prefs::setInt("Theme_select", 9);
  EXPECT_FALSE(GameData::CanShowTutorial());  // still colour rush
  EXPECT_EQ(GameData::tutorialType, TutorialType::level1ColorRush);
}

TEST_F(GameDataTest, SingleFlagsAndCompletionIsSaved) {
  GameData::IntroComplete();
  GameData::CompleteFullFill();
  EXPECT_TRUE(GameData::InIntroShown());
  EXPECT_FALSE(GameData::CanShowFullFillPower());
  // Completing one power's help leaves the flag of another alone.
  EXPECT_TRUE(GameData::CanShowUnlockContainer());
  // Only values that reached the store survive the restart.
  t.restart();
  EXPECT_TRUE(GameData::InIntroShown());
}

TEST_F(GameDataTest, StartUpHookSilencesTheLogAfterTheFirstSceneUnlessKept) {
  t->scenes().registerScene("First", [](plat::Runtime&) {});
  for (bool keep : {true, false}) {
    // The log switch is global, so it is turned on again before each round and once more after the
    // loop for later tests.
    plat::Log::setEnabled(true);
    plat::LogCapture cap;
    DisableDebuggingInBuilds::install(t.rt(), keep);
    plat::Log::info("before");
    // The hook acts on this load, not on install: "before" is captured in both rounds, "after"
    // only when logging is kept.
    t->scenes().loadNow("First");
    plat::Log::info("after");
    EXPECT_TRUE(cap.contains("before"));
    EXPECT_EQ(cap.contains("after"), keep);
  }
  plat::Log::setEnabled(true);
}

// ---- coins and booster counts -------------------------------------------------------------------

struct StoredCount {
  const char* name;
  bool asFloat;
  // A double holds both int limits exactly as well as the huge value that an int could not.
  double stored;
  int reads;        // the count read back
  int afterAddOne;  // after adding 1
  int afterTakeOne; // after adding -1
};

// gtest uses this to print the parameter by name when a case fails.
std::ostream& operator<<(std::ostream& os, const StoredCount& c) { return os << c.name; }

class CountRange : public GameDataTest, public ::testing::WithParamInterface<StoredCount> {
 protected:
  void store(const std::string& key) {
    const StoredCount& c = GetParam();
    if (c.asFloat) Prefs::setFloat(key, static_cast<float>(c.stored));
    else Prefs::setInt(key, static_cast<int>(c.stored));
  }
};

// Reads are limited to 0 up to INT_MAX, and adding works on the limited value. INT_MIN reads as 0,
// so adding 1 gives 1; INT_MAX plus 1 stays INT_MAX; 0 minus 1 stays 0.
TEST_P(CountRange, CoinsAndBoostersReadClampedAndAddSaturating) {
  const StoredCount& c = GetParam();
  store("CoinScore");
  EXPECT_EQ(GameData::Coins(), c.reads);
  GameData::AddCoins(1);
  // The raw key is read here, so this proves that the limited result was written and not just
  // returned.
  EXPECT_EQ(Prefs::getInt("CoinScore"), c.afterAddOne);
  // Stored again because the addition above changed the value.
  store("CoinScore");
  GameData::AddCoins(-1);
  EXPECT_EQ(Prefs::getInt("CoinScore"), c.afterTakeOne);

  // FillPowerUp has a default of 4, yet a stored 0 must read as 0: the default applies only when
  // the key is absent.
  for (const char* key : {"Hammer_count", "ShuffleScrewColorChose", "FillPowerUp"}) {
    SCOPED_TRACE(key);
    store(key);
    EXPECT_EQ(GameData::BoosterCount(key), c.reads);
    GameData::AddBoosters(key, 1);
    EXPECT_EQ(GameData::BoosterCount(key), c.afterAddOne);
    store(key);
    GameData::AddBoosters(key, -1);
    EXPECT_EQ(GameData::BoosterCount(key), c.afterTakeOne);
  }
  store("TotalScore");
  EXPECT_EQ(GameData::StoredCount("TotalScore"), c.reads);
}

// The stored 2.75 loses its fraction on reading: 2, then 3 after adding and 1 after taking. The
// last argument names each case after its row, and gtest needs those names to be unique.
INSTANTIATE_TEST_SUITE_P(
    Stored, CountRange,
    ::testing::Values(StoredCount{"Zero", false, 0, 0, 1, 0}, StoredCount{"Some", false, 57, 57, 58, 56},
                      StoredCount{"IntMax", false, INT_MAX, INT_MAX, INT_MAX, INT_MAX - 1},
                      StoredCount{"IntMin", false, INT_MIN, 0, 1, 0}, StoredCount{"MinusOne", false, -1, 0, 1, 0},
                      StoredCount{"HugeFloat", true, 1e308, INT_MAX, INT_MAX, INT_MAX - 1},
                      StoredCount{"FloatFraction", true, 2.75, 2, 3, 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(GameDataTest, SpendingNeedsTheCoinsAndLeavesThemUnchangedWhenShort) {
  GameData::AddCoins(200);
  // 201 from 200 is refused whole, with nothing taken, while spending exactly 200 is allowed and
  // leaves 0.
  EXPECT_FALSE(GameData::SpendCoins(201));
  EXPECT_EQ(GameData::Coins(), 200);
  EXPECT_TRUE(GameData::SpendCoins(200));
  EXPECT_EQ(GameData::Coins(), 0);
  EXPECT_TRUE(GameData::SpendCoins(0));
  plat::LogCapture log;
  // A negative price would otherwise add coins; it is refused and logged.
  EXPECT_FALSE(GameData::SpendCoins(-5));
  EXPECT_EQ(GameData::Coins(), 0);
  EXPECT_TRUE(log.contains("cannot spend -5 coins"));
  t.restart();  // every change is in the store at once
  GameData::AddCoins(3);
  t.restart();
  EXPECT_EQ(GameData::Coins(), 3);
}

TEST_F(GameDataTest, BoosterCountsHaveTheirDefaultsAndOtherKeysAreRefused) {
  const struct {
    PowerUpsType type;
    const char* key;
    int def;
  } rows[] = {{PowerUpsType::hammer, "Hammer_count", 0},  {PowerUpsType::cleaner, "Cleaner_count", 0},
              {PowerUpsType::drill, "Drill_count", 0},    {PowerUpsType::shuffle, "ShuffleScrew", 0},
              {PowerUpsType::drone, "DronePowerUp", 4},   {PowerUpsType::fillFull, "FillPowerUp", 4}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.key);
    EXPECT_EQ(GameData::BoosterKey(r.type), r.key);
    EXPECT_EQ(GameData::BoosterCount(r.key), r.def);
    // Reading the default of 4 has not created the key, so the two questions give different
    // answers.
    EXPECT_FALSE(GameData::HasBoosterCount(r.key));
  }
  // Shuffle is the one type here shown to switch keys with the theme, so its count in theme 2 is
  // kept apart from the one above.
  GameData::SetTheme(2);
  EXPECT_EQ(GameData::BoosterKey(PowerUpsType::shuffle), "ShuffleScrewColorChose");
  GameData::SetBoosterCount("Drill_count", -3);
  // The fallback of 99 separates a stored 0 from a missing key: -3 was limited to 0 and really
  // written.
  EXPECT_EQ(Prefs::getInt("Drill_count", 99), 0);

  plat::LogCapture log;
  // Even a real key such as the coin one is refused, because coins are not a booster. Set, add and
  // read are each tried once with a wrong key, which makes the three errors counted below.
  GameData::SetBoosterCount("CoinScore", 5);
  GameData::AddBoosters("Hammer", 1);
  EXPECT_EQ(GameData::BoosterCount("rateus"), 0);
  EXPECT_FALSE(Prefs::hasKey("CoinScore"));
  EXPECT_FALSE(Prefs::hasKey("Hammer"));
  EXPECT_TRUE(log.contains("'Hammer' is not a booster count"));
  EXPECT_EQ(log.count(plat::LogLevel::Error), 3);
}

TEST_F(GameDataTest, EveryChangeRaisesTheEventWithItsKey) {
  std::vector<std::string> seen;
  // The event is static and the listener holds a reference to a local vector, so it has to be
  // removed before the test returns. The coin added after that must not show up in the list.
  const int id = GameData::CountsChanged.addListener([&seen](const std::string& key) { seen.push_back(key); });
  GameData::AddCoins(250);
  GameData::SpendCoins(300);  // refused: no change
  // 200 of the 250 coins can be spent, so this one raises the event where the 300 before did not.
  GameData::SpendCoins(200);
  GameData::AddBoosters("Cleaner_count", 2);
  GameData::SetFillPower(1);
  GameData::AddBoosters("Rocket_count", 1);  // refused
  GameData::CountsChanged.removeListener(id);
  GameData::AddCoins(1);
  EXPECT_EQ(seen, (std::vector<std::string>{"CoinScore", "CoinScore", "Cleaner_count", "FillPowerUp"}));
}

}  // namespace
}  // namespace Vantorel
