#include "shell/RewardPayments.h"

#include <limits>

#include "platform/core/Prefs.h"

using plat::Prefs;

int RewardPayments::saturatingAdd(int a, int b) {
  const long long s = static_cast<long long>(a) + b;
  if (s > std::numeric_limits<int>::max()) return std::numeric_limits<int>::max();
  if (s < std::numeric_limits<int>::min()) return std::numeric_limits<int>::min();
  return static_cast<int>(s);
}

int RewardPayments::payCoins(int amount) { return addToCount("CoinScore", amount); }

int RewardPayments::addToCount(const std::string& key, int amount) {
  int total = 0;
  Prefs::batch([&] {
    total = saturatingAdd(Prefs::getInt(key, 0), amount);
    Prefs::setInt(key, total);
  });
  return total;
}
