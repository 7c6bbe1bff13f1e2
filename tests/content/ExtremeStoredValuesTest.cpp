// Whatever a stored file holds, a level plays: counts at the int limits, -1
// and a float where an int is read are clamped on read, and every addition
// (coins paid, the piggy bank, the score at the win, the level number) holds
// at the top of the range instead of overflowing.
#include <climits>

#include "FlatLevelFixture.h"
#include "app/RunReport.h"
#include "framework/GameData.h"
#include "platform/ui/Text.h"

namespace content_test {
namespace {

using plat::Prefs;
using Vantorel::GameData;

// Every number the level scenes read from the store, besides the mode and the level index.
const char* const kCountKeys[] = {
    "CoinScore",    "TotalScore",      "PeggyCoin",    "Hammer_count", "Cleaner_count",  "Drill_count",
    "ShuffleScrew", "ShuffleScrewColorChose", "DronePowerUp", "FillPowerUp", "Levelf1", "RatingShownFlat",
    "SpinReward",   "rateus",          "SoundEnabled", "MusicEnabled",
};

struct Extreme {
  const char* name;
  bool asFloat;     // stored as a float where an int is read
  double value;
  int readsAs;      // what a count reads as
};

std::ostream& operator<<(std::ostream& os, const Extreme& e) { return os << e.name; }

class ExtremeStoredValues : public FlatLevelFixture, public ::testing::WithParamInterface<Extreme> {
 protected:
  void storeEverywhere() {
    const Extreme& e = GetParam();
    for (const char* key : kCountKeys) {
      if (e.asFloat) Prefs::setFloat(key, static_cast<float>(e.value));
      else Prefs::setInt(key, static_cast<int>(e.value));
    }
  }
};

TEST_P(ExtremeStoredValues, TheLevelIsWonAndEveryCountStaysInItsRange) {
  storeEverywhere();
  const int held = GetParam().readsAs;
  EXPECT_EQ(GameData::Coins(), held);
  EXPECT_EQ(GameData::BoosterCount("Drill_count"), held);
  RunReport report;
  report.begin(t.rt());
  startLevel(0, true);
  EXPECT_EQ(PauseManager::instance->coinsText->text(), std::to_string(held));
  EXPECT_EQ(PauseManager::instance->H_count->text(), std::to_string(held));

  playToWin(40);

  ASSERT_TRUE(cleared());
  const int paid = held == INT_MAX ? INT_MAX : held + 6;  // one coin a screw
  EXPECT_EQ(Prefs::getInt("CoinScore"), paid);
  EXPECT_EQ(Prefs::getInt("TotalScore"), held == INT_MAX ? INT_MAX : held + 100);
  EXPECT_EQ(Prefs::getInt("PeggyCoin"), held == INT_MAX ? INT_MAX : held + 12);
  EXPECT_EQ(PauseManager::instance->coinsText->text(), std::to_string(paid));
  EXPECT_NE(report.text(t.rt()).find("level 1: cleared"), std::string::npos);

  // A buy and a spend at the limits.
  PauseManager::instance->BuyDronePower();
  EXPECT_EQ(GameData::BoosterCount("DronePowerUp"), held == INT_MAX ? INT_MAX : (paid >= 200 ? held + 1 : held));
}

INSTANTIATE_TEST_SUITE_P(Values, ExtremeStoredValues,
                         ::testing::Values(Extreme{"IntMax", false, INT_MAX, INT_MAX},
                                           Extreme{"IntMin", false, INT_MIN, 0},
                                           Extreme{"MinusOne", false, -1, 0},
                                           Extreme{"HugeFloat", true, 1e308, INT_MAX},
                                           Extreme{"HugeNegativeFloat", true, -1e308, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// The level index at the limits: no level is built, and the report, the rating count and the
// next-level button still hold.
class ExtremeLevelIndex : public FlatLevelFixture, public ::testing::WithParamInterface<int> {};

TEST_P(ExtremeLevelIndex, BuildsNoLevelAndNothingOverflows) {
  const int index = GetParam();
  for (const char* key : kCountKeys) Prefs::setInt(key, index);
  RunReport report;
  report.begin(t.rt());
  Prefs::setInt("Theme_select", 0);
  Prefs::setInt("Game_LevelIndex", index);
  t->scenes().loadNow("Flat_Levels");
  t.frame();
  Vantorel::LevelManager& flow = *Vantorel::LevelManager::instance;
  EXPECT_FALSE(flow.currentLevelInstance);
  EXPECT_NE(report.text(t.rt()).find("no level"), std::string::npos);
  flow.OpenRatePage();
  EXPECT_EQ(Prefs::getInt("RatingShownFlat"), index == INT_MAX ? INT_MAX : index + 1);
  flow.LoadNextLevel(0);
  t.seconds(1);  // the next index, or the selection scene at the top; nothing overflows
}

INSTANTIATE_TEST_SUITE_P(Indices, ExtremeLevelIndex, ::testing::Values(INT_MAX, INT_MIN, -1));

// The stored mode at the limits: the flat scene still builds its level and plays it.
TEST_P(ExtremeLevelIndex, AModeAtTheLimitsStillPlaysTheFlatLevel) {
  Prefs::setInt("Game_LevelIndex", 0);
  Prefs::setInt("Theme_select", GetParam());
  Prefs::setString("Tutoriallevel1Flat", "true");
  Prefs::setString("TutorialINtro", "true");
  t->scenes().loadNow("Flat_Levels");
  t.frame();
  ASSERT_TRUE(Vantorel::LevelManager::instance->currentLevelInstance);
  const int taps = playToWin(40);
  EXPECT_TRUE(cleared());
  EXPECT_EQ(taps, 6) << "every tap of a free, matching screw is taken";
}

}  // namespace
}  // namespace content_test
