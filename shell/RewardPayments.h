#pragma once
// RewardPayments: the one way the reward pages pay. Each payment reads the
// stored value at the moment it is paid, adds to it (saturating at the int
// range) and writes it back, so coins earned elsewhere meanwhile are never
// overwritten; inside a store batch it joins that batch.
#include <string>

class RewardPayments {
 public:
  /// Adds amount to the stored coins ("CoinScore"); returns the new total.
  static int payCoins(int amount);
  /// Adds amount to another stored count (a booster count or the piggy bank); returns the new count.
  static int addToCount(const std::string& key, int amount);
  /// a + b, held to the int range.
  static int saturatingAdd(int a, int b);
};
