// The booster buttons of the heads-up display: counts and plus marks, buying a
// refill for 200 coins, and the shuffle button's spending rules.
#include <gtest/gtest.h>

#include <string>

#include "HudFixture.h"
#include "platform/base/Log.h"
#include "platform/base/LogCapture.h"
#include "platform/core/TypeInfo.h"

namespace hudtest {
namespace {

// ---- counts and plus marks ----------------------------------------------------------------------

TEST_F(HudFixture, CountsAndPlusMarksFollowTheStoredCounts) {
  // The counts are stored before build(), so the display finds them when it starts. The arguments
  // are plain numbers told apart only by position, which is why they are labelled here.
  store(/*hammer*/ 0, /*cleaner*/ 2, /*drill*/ -1, /*shuffle*/ 3, /*fill*/ 0, /*drone*/ 4, /*coins*/ 57);
  build();
  PauseManager& h = hud();
  // One row per booster, with its label, its plus mark and what both should show. The mark belongs
  // to a count of 0, and the stored -1 of the drill must look the same as 0.
  const struct {
    const char* booster;
    plat::Ref<plat::Text> label;
    plat::Ref<GameObject> plus;
    const char* count;
    bool plusShown;
  } rows[] = {
      {"hammer", h.H_count, h.plusBtn_Hammer, "0", true},
      {"cleaner", h.C_count, h.plusBtn_Cleaner, "2", false},
      {"drill", h.D_count, h.plusBtn_Drill, "0", true},  // a negative stored count reads as 0
      {"shuffle", h.shuffle_count, h.plusBtn_Shuffle, "3", false},
      {"fill", h.AutoFillFill_countText, h.plusBtn_FillFull, "0", true},
      {"drone", h.Drone_countText, h.plusBtn_Drone, "4", false},
  };
  for (const auto& r : rows) {
    SCOPED_TRACE(r.booster);
    EXPECT_EQ(text(r.label), r.count);
    EXPECT_EQ(shown(r.plus), r.plusShown);
  }
  EXPECT_EQ(text(h.coinsText), "57");

  // A count that comes back above zero hides its mark on the next refresh.
  plat::Prefs::setInt("Hammer_count", 1);
  // The count was written straight to the preferences, past the model, so the display is refreshed
  // by hand. The next test covers the path through the model's event.
  h.CHeckPowerUpdata();
  EXPECT_EQ(text(h.H_count), "1");
  EXPECT_FALSE(shown(h.plusBtn_Hammer));
  EXPECT_EQ(h.hammercount, 1);
}

// The labels, plus marks and mirrors follow the model's change event; a display that is gone stops
// listening.
TEST_F(HudFixture, TheDisplayFollowsTheModelUntilItIsGone) {
  store(0, 0, 0, 0, 0, 0, 10);
  // The event is shared by the whole program, so the test compares with the number of listeners
  // found at the start instead of expecting 0.
  const size_t listenersBefore = Vantorel::GameData::CountsChanged.listenerCount();
  build();
  PauseManager& h = hud();
  // The display and the model each work out the stored key of a booster. If the two disagreed, one
  // would change a count that the other never reads.
  for (const PauseManager::Booster& b : PauseManager::kBoosters)
    EXPECT_EQ(h.storedKey(b.type), Vantorel::GameData::BoosterKey(b.type)) << b.key;
  // No frame and no refresh call lies between a change and its check: the event updates label,
  // mirror and plus mark before the model's call returns.
  Vantorel::GameData::AddBoosters("Hammer_count", 2);
  EXPECT_EQ(text(h.H_count), "2");
  EXPECT_EQ(h.hammercount, 2);
  EXPECT_FALSE(shown(h.plusBtn_Hammer));
  Vantorel::GameData::SetDronePower(0);
  EXPECT_EQ(text(h.Drone_countText), "0");
  EXPECT_TRUE(shown(h.plusBtn_Drone));
  Vantorel::GameData::AddCoins(5);
  EXPECT_EQ(text(h.coinsText), "15");
  EXPECT_EQ(ContainersManager::instance->coinScore, 15);

  EXPECT_GT(Vantorel::GameData::CountsChanged.listenerCount(), listenersBefore);
  t->scenes().loadNow("Main_Menu");
  t.frame();
  EXPECT_EQ(Vantorel::GameData::CountsChanged.listenerCount(), listenersBefore);
  // With the display gone, a change must still be stored without reaching its labels: 10 + 5 + 1
  // makes 16.
  Vantorel::GameData::AddCoins(1);
  EXPECT_EQ(plat::Prefs::getInt("CoinScore"), 16);
}

TEST_F(HudFixture, ColourRushKeepsItsOwnShuffleCount) {
  plat::Prefs::setInt("ShuffleScrew", 5);
  plat::Prefs::setInt("ShuffleScrewColorChose", 2);
  // Mode 2 reads a different stored key. The two counts differ, 5 and 2, so reading the wrong one
  // would show in the label.
  build({.mode = 2});
  EXPECT_EQ(hud().ShuffelKey, "ShuffleScrewColorChose");
  EXPECT_EQ(text(hud().shuffle_count), "2");
}

// ---- buying a refill ----------------------------------------------------------------------------

struct Buy {
  // One row describes a booster's whole purchase, from the tap that opens the popup to the count
  // stored afterwards, so the same tests can run for six boosters.
  const char* booster;
  const char* button;                             // opens the buy popup at count 0
  // These are pointers to members, not objects: the table is filled before a display exists, and
  // hud().*b.popup finds the object after build().
  plat::Ref<GameObject> PauseManager::*popup;
  plat::Ref<plat::Text> PauseManager::*popupCoins;
  const char* buy;
  int count;                                      // the buy button's count (-1: none)
  const char* key;
  int countAfterBuy;                              // stored count after a paid buy
};

// GoogleTest prints a parameter through this operator, so a failure names the booster.
std::ostream& operator<<(std::ostream& os, const Buy& b) { return os << b.booster; }

// The steps shared by the purchase tests: open() stores only coins and taps the booster at a count
// of 0, pay() presses the buy button, and stored() reads the count afterwards.
class BuyRefill : public HudFixture, public ::testing::WithParamInterface<Buy> {
 protected:
  void open(int coins) {
    store(0, 0, 0, 0, 0, 0, coins);
    build();
    const Buy& b = GetParam();
    ASSERT_TRUE(plat::callOp(hud(), b.button));
    ASSERT_TRUE(shown(hud().*b.popup)) << "a count of 0 opens the buy popup";
    EXPECT_EQ(text(hud().*b.popupCoins), std::to_string(coins));
  }
  void pay() {
    const Buy& b = GetParam();
    // A count of -1 marks a buy method without an argument; the others receive the number of uses
    // to buy.
    ASSERT_TRUE(b.count < 0 ? plat::callOp(hud(), b.buy) : plat::callOp(hud(), b.buy, b.count));
  }
  // The fill and drone counts are read through the model; the others are read from the preferences
  // under the key in the table.
  int stored() const {
    const std::string key = GetParam().key;
    if (key == "FillPowerUp") return Vantorel::GameData::FillPower();
    if (key == "DronePowerUp") return Vantorel::GameData::DronePower();
    return plat::Prefs::getInt(key, 0);
  }
};

TEST_P(BuyRefill, TwoHundredCoinsBuyARefillAndLeaveNothing) {
  // Exactly the price, so 200 - 200 leaves 0 and the lower limit is covered together with the 199
  // of the next test. The stored coins, the container manager's mirror and the label must all show
  // the same result.
  open(200);
  pay();
  EXPECT_EQ(plat::Prefs::getInt("CoinScore"), 0);
  EXPECT_EQ(ContainersManager::instance->coinScore, 0);
  EXPECT_EQ(text(hud().coinsText), "0");
  EXPECT_EQ(stored(), GetParam().countAfterBuy);
  EXPECT_FALSE(shown(hud().*GetParam().popup));
  EXPECT_FALSE(shown(hud().NoCoinsPop));
}

TEST_P(BuyRefill, OneHundredNinetyNineCoinsShowTheNoticeForTwoSecondsAndBuyNothing) {
  open(199);
  pay();
  EXPECT_EQ(plat::Prefs::getInt("CoinScore"), 199);
  EXPECT_EQ(stored(), 0);
  EXPECT_TRUE(shown(hud().*GetParam().popup)) << "the buy popup stays open";
  EXPECT_TRUE(shown(hud().NoCoinsPop));
  // Stops two frames before the notice ends, when it must still be visible. The three frames that
  // follow go one frame past the end.
  t.seconds(PauseManager::kNoCoinsNoticeSeconds - 2 * kFrame);
  EXPECT_TRUE(shown(hud().NoCoinsPop));
  t.frames(3);
  EXPECT_FALSE(shown(hud().NoCoinsPop));
}

// The hammer and cleaner effects are not built yet, so their buys keep every bought use; the drill buy
// reveals the row's hidden hole at once and spends one of the two it bought.
INSTANTIATE_TEST_SUITE_P(
    Boosters, BuyRefill,
    ::testing::Values(
        Buy{"hammer", "Use_Hammer", &PauseManager::buy_hammer_popup, &PauseManager::Hammer_Coin_Score_Txt,
            "buy_hammer_coins", 3, "Hammer_count", 3},
        Buy{"cleaner", "Use_cleaner", &PauseManager::buy_Cleaner_popup, &PauseManager::Cleaner_Coin_Score_Txt,
            "buy_cleaner_coins", 2, "Cleaner_count", 2},
        Buy{"drill", "Add_Hole", &PauseManager::buy_Drill_popup, &PauseManager::Drill_Coin_Score_Txt,
            "buy_Drill_coins", 2, "Drill_count", 1},
        Buy{"shuffle", "ChangeScrews", &PauseManager::buy_ShufflePower_popup, &PauseManager::shuffle_Coin__Txt,
            "BuyShufflePOwer", -1, "ShuffleScrew", 1},
        Buy{"fill", "AutoFillFullPowerUp", &PauseManager::buy_AutoFillFill_popup,
            &PauseManager::AutoFillFill_Coin__Txt, "BuyAutoFillFullPower", -1, "FillPowerUp", 1},
        Buy{"drone", "DronePowerUp", &PauseManager::buy_Drone_popup, &PauseManager::Drone_Coin_Txt,
            "BuyDronePower", -1, "DronePowerUp", 1}),
    [](const auto& info) { return std::string(info.param.booster); });

TEST_F(HudFixture, TheShuffleBuyShowsTheCoinsLeftAfterPaying) {
  store(0, 0, 0, 0, 0, 0, 350);
  build();
  hud().ChangeScrews();
  EXPECT_EQ(text(hud().shuffle_Coin__Txt), "350");
  hud().BuyShufflePOwer();
  // The amount is refreshed by the payment, not only when the popup opens: 350 - 200 leaves 150.
  EXPECT_EQ(text(hud().shuffle_Coin__Txt), "150");
  EXPECT_EQ(text(hud().shuffle_count), "1");
  EXPECT_FALSE(shown(hud().plusBtn_Shuffle));
}

// ---- the shuffle button -----------------------------------------------------------------------------

struct ShuffleMode {
  // The tap rules are the same in both modes, but the modes use different stored keys and their
  // shuffles take different times to end.
  const char* name;
  int mode;
  float runSeconds;  // until the shuffle has ended
};

std::ostream& operator<<(std::ostream& os, const ShuffleMode& m) { return os << m.name; }

class ShuffleButton : public HudFixture, public ::testing::WithParamInterface<ShuffleMode> {};

TEST_P(ShuffleButton, ATapWhileAShuffleRunsIsRefusedAndCostsNothing) {
  store(0, 0, 0, 3, 0, 0, 0);
  build({.mode = GetParam().mode});
  // The key is taken from the display because it depends on the mode; a fixed name would check the
  // wrong count in one of the two runs.
  const std::string key = hud().ShuffelKey;
  hud().ChangeScrews();
  ASSERT_TRUE(LevelManagerUnvuvudUze::instance->isShuffling());
  EXPECT_EQ(plat::Prefs::getInt(key), 2);
  // The second tap comes in a later frame, so it is the running shuffle that refuses it. The count
  // goes from 3 to 2, stays at 2 for the refused tap and reaches 1 only after the shuffle has
  // ended.
  t.frame();
  hud().ChangeScrews();
  EXPECT_EQ(plat::Prefs::getInt(key), 2) << "the refused tap spent a shuffle";
  EXPECT_EQ(hud().shuffle_cnt, 2);
  EXPECT_EQ(text(hud().shuffle_count), "2");

  t.seconds(GetParam().runSeconds);
  ASSERT_FALSE(LevelManagerUnvuvudUze::instance->isShuffling());
  hud().ChangeScrews();
  EXPECT_EQ(plat::Prefs::getInt(key), 1) << "a tap after the shuffle ended spends again";
}

INSTANTIATE_TEST_SUITE_P(Modes, ShuffleButton,
                         ::testing::Values(ShuffleMode{"classic", 0, 1.0f}, ShuffleMode{"colourRush", 2, 2.5f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HudFixture, TheColourRushShuffleEffectPlaysOnceForHalfASecond) {
  store(0, 0, 0, 2, 0, 0, 0);
  build({.mode = 2});
  // The reference is taken before the tap, so the same object can be checked while the effect
  // plays and after it has ended.
  plat::Ref<GameObject> effect(&hud().shuffelEffect->gameObject());
  hud().ChangeScrews();
  EXPECT_TRUE(hud().Shuffling);
  EXPECT_TRUE(shown(effect));
  t.seconds(0.25f);
  EXPECT_NEAR(effect->transform().localScale().x, 1.0f, 1e-4f) << "halfway the effect is at full size";
  // Together with the first quarter this makes half a second; the extra frame lets the effect
  // finish before it is checked.
  t.seconds(0.25f + kFrame);
  EXPECT_FALSE(hud().Shuffling);
  EXPECT_FALSE(shown(effect));
}

TEST_F(HudFixture, AShuffleDuringATutorialStepCostsNothing) {
  store(0, 0, 0, 2, 0, 0, 0);
  build();
  // A tutorial shuffle is free but real: it runs like any other while the count stays at 2.
  TutorialHandler::Instance->isTutorialActive = true;
  hud().ChangeScrews();
  EXPECT_TRUE(LevelManagerUnvuvudUze::instance->isShuffling());
  EXPECT_EQ(plat::Prefs::getInt("ShuffleScrew"), 2);
  EXPECT_FALSE(TutorialHandler::Instance->isTutorialActive) << "the button ends the tutorial step";
}

TEST_F(HudFixture, AShuffleThatCannotStartCostsNothing) {
  store(0, 0, 0, 2, 0, 0, 0);
  build();
  // With the level manager switched off no shuffle can begin. The count may therefore be lowered
  // only after the shuffle has started, or the player would pay for nothing.
  LevelManagerUnvuvudUze::instance->gameObject().setActive(false);
  plat::LogCapture cap;
  hud().ChangeScrews();
  EXPECT_EQ(plat::Prefs::getInt("ShuffleScrew"), 2);
  EXPECT_GE(cap.count(plat::LogLevel::Error), 1);
}

TEST_F(HudFixture, WithoutAShuffleLabelTheStoredCountIsStillReadBeforeItIsWritten) {
  store(0, 0, 0, 3, 0, 0, 0);
  // The label is only an output. Without it the count must still be read, so that 3 becomes 2; if
  // the mirror were left at 0, the tap would open the buy popup.
  build({.shuffleLabel = false});
  hud().ChangeScrews();
  EXPECT_FALSE(shown(hud().buy_ShufflePower_popup)) << "three shuffles were read as none";
  EXPECT_EQ(plat::Prefs::getInt("ShuffleScrew"), 2);
  EXPECT_FALSE(shown(hud().plusBtn_Shuffle));
}

// ---- nothing to use: a tip, no cost ----------------------------------------------------------------

TEST_F(HudFixture, TheFillTipShowsForOneAndAHalfSecondsAndNothingIsSpent) {
  // Three fills are in stock, so the tap does not lead to the buy popup. It finds nothing to fill,
  // and the count must stay at 3.
  store(0, 0, 0, 0, 3, 0, 0);
  build();
  hud().AutoFillFullPowerUp();  // no container is docked
  EXPECT_EQ(Vantorel::GameData::FillPower(), 3);
  EXPECT_TRUE(shown(hud().AutoFillFillTipPopUP));
  // One frame beyond the tip's time, so the check does not fall on the exact moment when it is
  // hidden.
  t.seconds(PauseManager::kFillTipSeconds + kFrame);
  EXPECT_FALSE(shown(hud().AutoFillFillTipPopUP));
}

TEST_F(HudFixture, TheDroneWithNoFreeSlotShowsItsNoticeAndKeepsTheHand) {
  store(0, 0, 0, 0, 0, 2, 0);
  build();
  ContainersManager& cm = *ContainersManager::instance;
  cm.movedContainers.assign(5, cm.nonColoredHoles);  // every open slot is given to a container
  TutorialHandler::Instance->isTutorialActive = true;
  hud().DronePowerUp();
  // The drone has two separate tips, and only the one about missing space may appear here.
  EXPECT_TRUE(shown(hud().droneTipNoSpace));
  EXPECT_FALSE(shown(hud().droneTipPopUp));
  EXPECT_EQ(Vantorel::GameData::DronePower(), 2);
  // Unlike a shuffle that starts, this tap achieved nothing, so the tutorial step must stay open
  // along with the count of 2.
  EXPECT_TRUE(TutorialHandler::Instance->isTutorialActive);
  t.seconds(PauseManager::kDroneNoSpaceSeconds + kFrame);
  EXPECT_FALSE(shown(hud().droneTipNoSpace));
}

}  // namespace
}  // namespace hudtest
