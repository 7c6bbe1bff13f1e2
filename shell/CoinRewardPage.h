#pragma once
// CoinRewardPage: what the social rewards page and the coin shop share: a coin
// label that shows the stored coins when the page opens and counts up to the
// new total after each payment (1 s). A payment is added to the stored coins
// at the moment it is paid, never to a copy taken when the page opened.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/core/Routine.h"

namespace plat {
class Text;
}

class CoinRewardPage : public plat::Behaviour {
  PLAT_ABSTRACT_COMPONENT(CoinRewardPage, plat::Behaviour)

 public:
  static constexpr float kCountUpSeconds = 1.0f;

  plat::Ref<plat::Text> totalCoins;     ///< the page's coin label
  int currentScore = 0;                 ///< the total the label shows (or counts to)
  plat::RoutineHandle scoreCoroutine;   ///< the running count-up

  void onEnable() override;  ///< the label shows the stored coins
  void start() override;     ///< the shown total read again

  /// Pays amount coins and counts the label up to the new total.
  void AddCoins(int amount);

 protected:
  /// Pays amount coins together with `alsoWrite` in one batch, counts up, then afterPayment();
  /// false when the batch did not land (nothing is paid then).
  bool pay(int amount, const std::function<void()>& alsoWrite);
  /// What the page does after each payment.
  virtual void afterPayment() = 0;
};
