/*
 * Routes a prize by its key: the coin key is paid through payCoins, any other through addToCount,
 * and only the coin branch goes on to use the returned total.
 */
#include "shell/RewardData.h"

#include "platform/base/Log.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Text.h"
#include "shell/Main_menu.h"
#include "shell/RewardPayments.h"

namespace Pellow::FortuneSpinWheel {

void RewardData::GiveReward() const {
  const bool coins = RewardGiven == "CoinScore";
  const int total = coins ? RewardPayments::payCoins(m_Count) : RewardPayments::addToCount(RewardGiven, m_Count);
  // Saved before the label is looked for, so a missing menu costs only the display.
  plat::Prefs::save();
  if (!coins) return;
  if (Main_menu::instance && Main_menu::instance->Spin_Coin_Score_Txt)
    Main_menu::instance->Spin_Coin_Score_Txt->setText(std::to_string(total));
  else
    plat::Log::warning("Main_menu instance or Spin_Coin_Score_Txt is null.");
}

}  // namespace Pellow::FortuneSpinWheel
