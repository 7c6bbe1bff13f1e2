#pragma once
// Store_Manager: the coin shop page, in the main menu and as a level's store
// page: the coin total, and 1000 coins for a rewarded ad. In a level the
// level's coin labels show a payment at once.
#include "shell/CoinRewardPage.h"

class Store_Manager : public CoinRewardPage {
  PLAT_COMPONENT(Store_Manager, CoinRewardPage)

 public:
  static constexpr int kAdReward = 1000;  ///< coins per rewarded ad

  void Get_1000_Coins();  ///< a rewarded ad whose reward is CoinReward
  void CoinReward();      ///< pays the ad's coins
  void Back_Btn();        ///< hides the shop's own object

  static void registerOps(plat::OpTable<Store_Manager>& t);

 protected:
  void afterPayment() override;  ///< the level's coin labels, when in a level
};
