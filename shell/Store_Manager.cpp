/*
 * Sells coins for a watched ad and closes the shop page. The ad's callback reaches CoinReward,
 * which pays through the inherited AddCoins; afterPayment then refreshes whichever level labels
 * exist.
 */
#include "shell/Store_Manager.h"

#include "framework/SoundsManagerForTemplate.h"
#include "jam/ContainersManager.h"
#include "platform/core/GameObject.h"
#include "services/AdController.h"
#include "shell/PauseManager.h"
#include "shell/RewardPayments.h"

void Store_Manager::registerOps(plat::OpTable<Store_Manager>& t) {
  t.add("Get_1000_Coins", &Store_Manager::Get_1000_Coins);
  t.add("CoinReward", &Store_Manager::CoinReward);
  t.add("Back_Btn", &Store_Manager::Back_Btn);
  t.add("AddCoins", static_cast<void (Store_Manager::*)(int)>(&Store_Manager::AddCoins));
}

void Store_Manager::Get_1000_Coins() {
  if (AdController::instance) {
    // The callback may run after this page is destroyed, so it holds a Ref that it tests rather
    // than a bare this.
    plat::Ref<Store_Manager> self(this);
    AdController::instance->ShowRewardAd([self] {
      if (self) self->CoinReward();
      else RewardPayments::payCoins(kAdReward);  // the page is gone; the reward is still the player's
    });
  }
  // Outside the test, so the click is heard even when no ad controller exists.
  Vantorel::SoundsManagerForTemplate::ButtonSound();
}

void Store_Manager::CoinReward() { AddCoins(kAdReward); }

void Store_Manager::Back_Btn() {
  Vantorel::SoundsManagerForTemplate::ButtonSound();
  gameObject().setActive(false);
}

void Store_Manager::afterPayment() {
  // The two owners are tested separately, so one being absent does not stop the other's refresh.
  if (ContainersManager::instance) ContainersManager::instance->UpdateCoinScoreUI();
  if (PauseManager::instance) PauseManager::instance->UpdateCoins();
}
