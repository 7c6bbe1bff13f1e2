#pragma once
// Rewards: the social rewards page. Each of its four buttons opens one of the
// game's social pages and, the first time that page was handed to the
// address opener, pays 500 coins (its key and the coins in one batch).
#include "shell/CoinRewardPage.h"

class Rewards : public CoinRewardPage {
  PLAT_COMPONENT(Rewards, CoinRewardPage)

 public:
  static constexpr int kReward = 500;  ///< coins per social page, once

  static inline plat::Ref<Rewards> Instance;

  void awake() override { Instance = this; }

  void OpenFacebookUrl();  ///< "Facebook"
  void OpenYoutubeUrl();   ///< "Youtube"
  void Twitter();          ///< "Twitter"
  void OpenInstaLink();    ///< "Insta"

  static void registerOps(plat::OpTable<Rewards>& t);

 protected:
  void afterPayment() override;  ///< achievement progress of the social rewards

 private:
  void visit(const char* key, const std::string& url);
};
