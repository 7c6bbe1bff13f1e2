/*
 * Shows the stored coins and pays amounts into them, with the payment and the caller's extra
 * writes in one batch. The label and currentScore change only after the batch has landed.
 */
#include "shell/CoinRewardPage.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Text.h"
#include "shell/CoinCountUp.h"
#include "shell/RewardPayments.h"

void CoinRewardPage::onEnable() {
  currentScore = plat::Prefs::getInt("CoinScore", 0);
  if (totalCoins) totalCoins->setText(std::to_string(currentScore));
}

void CoinRewardPage::start() { currentScore = plat::Prefs::getInt("CoinScore", 0); }

void CoinRewardPage::AddCoins(int amount) { pay(amount, {}); }

bool CoinRewardPage::pay(int amount, const std::function<void()>& alsoWrite) {
  int total = 0;
  const bool landed = plat::Prefs::batch([&] {
    if (alsoWrite) alsoWrite();
    total = RewardPayments::payCoins(amount);
  });
  if (!landed) {
    plat::Log::error(name(), ": a payment of ", amount, " coins was not stored");
    return false;
  }
  // Two count-ups at once would both write the label.
  if (scoreCoroutine.running()) stopRoutine(scoreCoroutine);
  // currentScore must still hold the old total here, as it is where the count begins.
  scoreCoroutine = startRoutine(CoinCountUp::run(totalCoins, currentScore, total, kCountUpSeconds));
  currentScore = total;
  afterPayment();
  return true;
}
