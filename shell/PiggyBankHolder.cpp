/*
 * Keeps a coin bank in the preferences store and mirrors it on screen. The stored count is the
 * authority: update copies it into PeggyBankCoins each frame and derives the label, the bar and
 * the buttons from it. Deposits reach the store through a rewarded ad, and breaking the bank moves
 * the whole count to the player's coins.
 */
#include "shell/PiggyBankHolder.h"

#include <algorithm>
#include <string>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AdController.h"
#include "shell/RewardPayments.h"

using plat::Prefs;

namespace {
void showButton(const plat::Ref<plat::Button>& b, bool on) {
  if (b) b->gameObject().setActive(on);
}
}  // namespace

void PiggyBankHolder::registerOps(plat::OpTable<PiggyBankHolder>& t) {
  t.add("AddPeggyBankCoin", &PiggyBankHolder::AddPeggyBankCoin);
  t.add("AddReward", &PiggyBankHolder::AddReward);
  t.add("BreakPiggyBank", &PiggyBankHolder::BreakPiggyBank);
  t.add("EneablePop", &PiggyBankHolder::EneablePop);
  t.add("DiasblePOp", &PiggyBankHolder::DiasblePOp);
  t.add("OpenPiggyBank", &PiggyBankHolder::OpenPiggyBank);
  t.add("ClosePiggyBank", &PiggyBankHolder::ClosePiggyBank);
  t.add("ADCoinsPiggy", &PiggyBankHolder::ADCoinsPiggy);
}

void PiggyBankHolder::start() {
  if (!Prefs::hasKey(kBankKey)) Prefs::setInt(kBankKey, 0);
  popupOpenedOnce = Prefs::getInt(kPopupKey, 0) == 1;
  PeggyBankCoins = Prefs::getInt(kBankKey, 0);
}

void PiggyBankHolder::update() {
  PeggyBankCoins = Prefs::getInt(kBankKey, 0);  // the store is the bank; placed screws fill it meanwhile
  if (PiggyBankText) PiggyBankText->setText(std::to_string(PeggyBankCoins) + "/" + std::to_string(PiggyBankMaxCount));
  // The bar is clamped because the bank can pass its nominal capacity: 400 of 1600 fills a
  // quarter, 1800 of 1600 just fills it.
  if (PiggyBankFill)
    PiggyBankFill->setFillAmount(
        PiggyBankMaxCount > 0 ? std::clamp(static_cast<float>(PeggyBankCoins) / PiggyBankMaxCount, 0.0f, 1.0f) : 1);
  const bool breakable = PeggyBankCoins >= kBreakAt;
  showButton(BreakBtn, breakable);
  showButton(BreakBtn2, !breakable);
  // The flag is stored and saved at once, so the popup does not open by itself again after a
  // restart.
  if (breakable && !popupOpenedOnce) {
    plat::setActive(PiggeyBankPopup, true);
    popupOpenedOnce = true;
    Prefs::setInt(kPopupKey, 1);
    Prefs::save();
  }
  if (CoinText) CoinText->setText(std::to_string(Prefs::getInt("CoinScore", 0)));
}

void PiggyBankHolder::AddPeggyBankCoin(int amount) {
  currentamount = amount;
  // The limit applies to the count before the deposit, so at 1599 a full deposit is still accepted
  // and carries the bank past 1600.
  if (Prefs::getInt(kBankKey, 0) > kMaxDepositAt || !AdController::instance) return;
  // The deposit asked for is the one granted, even if another is asked for before the ad ends.
  plat::Ref<PiggyBankHolder> self(this);
  AdController::instance->ShowRewardAd([self, amount] {
    // If the page is gone when the ad ends, the deposit goes straight to the store and start reads
    // it next time.
    if (self) self->deposit(amount);
    else RewardPayments::addToCount(kBankKey, amount);
  });
}

void PiggyBankHolder::AddReward() { deposit(currentamount); }

void PiggyBankHolder::deposit(int amount) {
  PeggyBankCoins = RewardPayments::addToCount(kBankKey, amount);
  Prefs::save();
}

void PiggyBankHolder::BreakPiggyBank() {
  const int bank = Prefs::getInt(kBankKey, 0);
  if (bank < kBreakAt) return;
  // Paying and emptying belong to one batch, so that coins are not paid from a bank that stays
  // full. If it fails, the mirror is left alone.
  const bool landed = Prefs::batch([&] {
    RewardPayments::payCoins(bank);
    Prefs::setInt(kBankKey, 0);
  });
  if (!landed) {
    plat::Log::error("PiggyBankHolder: breaking the bank was not stored");
    return;
  }
  Prefs::save();
  PeggyBankCoins = 0;
}

void PiggyBankHolder::EneablePop() {
  plat::setActive(NotEnoughCoinspop, true);
  invoke("DiasblePOp", kNoticeSeconds);
}

void PiggyBankHolder::DiasblePOp() { plat::setActive(NotEnoughCoinspop, false); }
void PiggyBankHolder::OpenPiggyBank() { plat::setActive(PiggeyBankPopup, true); }
void PiggyBankHolder::ClosePiggyBank() { plat::setActive(PiggeyBankPopup, false); }
