#pragma once
// RewardData: one prize of the prize wheel, made as content: its title, kind
// ("nothing" means no prize), amount, picture, and the stored count the
// amount is added to (coins unless another key is named).
#include <memory>
#include <string>

namespace plat {
class Sprite;
}

namespace Pellow::FortuneSpinWheel {

class RewardData {
 public:
  static constexpr const char* kNothing = "nothing";  ///< the kind of an empty slot

  std::string m_Title = "Coin";             ///< display title
  std::string m_Type = "coin";              ///< prize kind
  int m_Count = 10;                         ///< amount paid; 0 or less hides the slot's count label
  std::shared_ptr<plat::Sprite> m_Icon;     ///< slot and result picture
  std::string RewardGiven = "CoinScore";    ///< stored count the amount is added to

  /// Adds the amount to the stored count under RewardGiven and saves; coins also show on the
  /// menu's wheel coin label (a warning when the menu or its label is missing).
  void GiveReward() const;
};

}  // namespace Pellow::FortuneSpinWheel
