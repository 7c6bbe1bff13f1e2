// The piggy bank, social rewards and coin shop pages: the bank's bounds (800
// to break, 1599 to take a deposit, a full bar above its capacity), its popup
// opening by itself once, a break emptying the bank and paying in one go,
// each social page paying once and only when its address was handed on, the
// shop paying per reward, payments added to the stored coins whatever was
// earned meanwhile, and the count-up restarting from the previous target.
#include "MenuRewardsFixture.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "shell/CoinRewardPage.h"
#include "shell/PiggyBankHolder.h"
#include "shell/Rewards.h"
#include "shell/Store_Manager.h"

namespace shell_test {
namespace {

using plat::Prefs;

class CoinPages : public MenuRewardsFixture {
 protected:
  PiggyBankHolder& bank() { return *PiggyBankHolder::Instance; }
  int rewardedShows() { return plat::test::adShows(*scripted.ads, plat::AdFormat::Rewarded); }
  std::string shownBank() { return bank().PiggyBankText->text(); }
  /// The coin label of the open page.
  std::string label() {
    for (const char* p : {"PiggyBankPage", "RewardsPage", "ShopPage"})
      if (plat::GameObject* g = find(p))
        return g->transform().find(std::string(p) + "_Coins/CoinText")->gameObject().getComponent<plat::Text>()->text();
    return "<no page>";
  }
};

struct BankCase {
  const char* name;
  int bank;
  bool breaks;
};

class PiggyBankBreak : public CoinPages, public ::testing::WithParamInterface<BankCase> {};

TEST_P(PiggyBankBreak, BreaksFrom800IntoTheStoredCoins) {
  const BankCase& c = GetParam();
  Prefs::setInt("PeggyCoin", c.bank);
  menu();
  open("Menu_PiggyBank");
  EXPECT_EQ(shown("Piggy_Break"), c.breaks);
  EXPECT_EQ(shown("Piggy_NotYet"), !c.breaks);
  EXPECT_EQ(shownBank(), std::to_string(c.bank) + "/1600");
  Prefs::setInt("CoinScore", 2000);  // earned meanwhile
  bank().BreakPiggyBank();
  EXPECT_EQ(coins(), c.breaks ? 2000 + c.bank : 2000);
  EXPECT_EQ(Prefs::getInt("PeggyCoin"), c.breaks ? 0 : c.bank);
  t.frame();
  EXPECT_EQ(label(), std::to_string(coins()));
}

INSTANTIATE_TEST_SUITE_P(Bounds, PiggyBankBreak,
                         ::testing::Values(BankCase{"Empty", 0, false}, BankCase{"Below", 799, false},
                                           BankCase{"AtTheBound", 800, true}, BankCase{"Full", 2099, true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CoinPages, ADepositUpTo1599ForARewardedAdAndAFullBarAbove) {
  Prefs::setInt("PeggyCoin", 1599);
  Prefs::setInt("OpenPopup", 1);
  menu();
  open("Menu_PiggyBank");
  press("Piggy_Deposit");
  EXPECT_EQ(rewardedShows(), 1);
  Prefs::setInt("PeggyCoin", 1601);  // screws placed while the ad runs count too
  watchAds();
  EXPECT_EQ(Prefs::getInt("PeggyCoin"), 2101);
  t.frame();
  EXPECT_EQ(shownBank(), "2101/1600");
  EXPECT_FLOAT_EQ(bank().PiggyBankFill->fillAmount(), 1);
  press("Piggy_Deposit");
  EXPECT_EQ(rewardedShows(), 1) << "a deposit above 1599 is refused";
  EXPECT_EQ(Prefs::getInt("PeggyCoin"), 2101);
}

TEST_F(CoinPages, ThePopupOpensByItselfOnceTheFirstTimeTheBankCanBreak) {
  Prefs::setInt("PeggyCoin", 900);
  menu();
  open("Menu_PiggyBank");
  EXPECT_TRUE(shown("Piggy_Popup"));
  EXPECT_EQ(Prefs::getInt("OpenPopup"), 1);
  press("Piggy_PopupClose");
  EXPECT_FALSE(shown("Piggy_Popup"));
  press("PiggyBankPage_Back");
  open("Menu_PiggyBank");
  EXPECT_FALSE(shown("Piggy_Popup"));
  restartAtMenu();
  t.seconds(1.5f);
  open("Menu_PiggyBank");
  EXPECT_FALSE(shown("Piggy_Popup"));
  // Below the bound the second button offers the notice, gone after 5 s.
  Prefs::setInt("PeggyCoin", 10);
  t.frame();
  press("Piggy_NotYet");
  EXPECT_TRUE(shown("Piggy_NotEnough"));
  t.seconds(5.1f);
  EXPECT_FALSE(shown("Piggy_NotEnough"));
}

struct SocialCase {
  const char* button;
  const char* key;
};

class SocialPages : public CoinPages, public ::testing::WithParamInterface<SocialCase> {};

TEST_P(SocialPages, EachPagePaysOnceWhenItsAddressWasHandedOn) {
  const SocialCase& c = GetParam();
  menu();
  open("Menu_Rewards");
  press(c.button);
  EXPECT_EQ(coins(), 1000);
  EXPECT_EQ(Prefs::getInt(c.key), 1);
  ASSERT_EQ(scripted.opener->calls().named("open").size(), 1u);
  press(c.button);
  EXPECT_EQ(coins(), 1000) << "once";
  EXPECT_EQ(scripted.opener->calls().named("open").size(), 2u) << "the page still opens";
  t.seconds(1.1f);
  EXPECT_EQ(label(), "1000");
}

INSTANTIATE_TEST_SUITE_P(Pages, SocialPages,
                         ::testing::Values(SocialCase{"Social_Facebook", "Facebook"},
                                           SocialCase{"Social_Youtube", "Youtube"},
                                           SocialCase{"Social_Twitter", "Twitter"},
                                           SocialCase{"Social_Insta", "Insta"}),
                         [](const auto& info) { return std::string(info.param.key); });

TEST_F(CoinPages, ASocialPageThatCouldNotBeOpenedPaysNothing) {
  plat::ServiceSettings s = t->module<plat::DeviceServices>().settings();
  s.facebookPageAddress = "";  // not configured: the opener refuses it
  t->module<plat::DeviceServices>().setSettings(s);
  menu();
  open("Menu_Rewards");
  press("Social_Facebook");
  EXPECT_EQ(coins(), 500);
  EXPECT_FALSE(Prefs::hasKey("Facebook"));
}

TEST_F(CoinPages, TheShopPaysPerRewardOnTopOfCoinsEarnedMeanwhile) {
  menu();
  open("Menu_ShopLeft");
  EXPECT_EQ(label(), "500");
  Prefs::setInt("CoinScore", 800);  // earned elsewhere after the page opened
  press("Shop_GetCoins");
  watchAds();
  EXPECT_EQ(coins(), 1800);
  t.seconds(0.5f);
  const int during = std::stoi(label());
  EXPECT_GT(during, 500);
  EXPECT_LT(during, 1800);
  // A second payment during the count starts from the previous target.
  find("ShopPage")->getComponent<Store_Manager>()->CoinReward();
  EXPECT_EQ(coins(), 2800);
  t.frame();
  EXPECT_GE(std::stoi(label()), 1800);
  t.seconds(1.05f);
  EXPECT_EQ(label(), "2800");
  // An ad closed early pays nothing.
  scripted.ads->lastAd(plat::AdFormat::Rewarded)->setShowOutcome(plat::AdShowOutcome::CloseWithoutReward);
  press("Shop_GetCoins");
  watchAds();
  EXPECT_EQ(coins(), 2800);
}

}  // namespace
}  // namespace shell_test
