/*
 * Pays coins and booster keys through GameData and reads the total back from there, while any
 * other key is added to directly in the preferences.
 */
#include "shell/RewardPayments.h"

#include "framework/GameData.h"
#include "platform/core/Prefs.h"
#include "platform/math/Mathf.h"

using Vantorel::GameData;

int RewardPayments::saturatingAdd(int a, int b) { return plat::mathf::addSaturating(a, b); }

int RewardPayments::payCoins(int amount) {
  GameData::AddCoins(amount);
  return GameData::Coins();
}

int RewardPayments::addToCount(const std::string& key, int amount) {
  if (GameData::IsBoosterKey(key)) {
    GameData::AddBoosters(key, amount);
    return GameData::BoosterCount(key);
  }
  int total = 0;
  // Read, sum and write share one batch: 5 stored and 10 paid write 15.
  plat::Prefs::batch([&] {
    total = saturatingAdd(GameData::StoredCount(key, 0), amount);
    plat::Prefs::setInt(key, total);
  });
  return total;
}
