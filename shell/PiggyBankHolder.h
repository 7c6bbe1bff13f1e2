#pragma once
// PiggyBankHolder: the piggy bank page. The bank ("PeggyCoin") fills with two
// coins for every screw placed in a coloured container; from 800 it can be
// broken into the coins (the bank emptied and the coins paid in one batch),
// and while it holds at most 1599 a rewarded ad adds a deposit. Its popup
// opens by itself once per installation, the first time the bank is seen
// holding 800 or more.
#include "platform/core/Behaviour.h"

namespace plat {
class Button;
class Image;
class Text;
}  // namespace plat

class PiggyBankHolder : public plat::Behaviour {
  PLAT_COMPONENT(PiggyBankHolder, plat::Behaviour)

 public:
  static constexpr int kBreakAt = 800;         ///< fewest coins the bank breaks with
  static constexpr int kMaxDepositAt = 1599;   ///< most coins the bank takes a deposit at
  static constexpr float kNoticeSeconds = 5;   ///< the not-yet notice stays this long
  static constexpr const char* kBankKey = "PeggyCoin";
  static constexpr const char* kPopupKey = "OpenPopup";

  static inline plat::Ref<PiggyBankHolder> Instance;

  plat::Ref<plat::GameObject> PiggeyBankPopup;  ///< the piggy-bank popup
  plat::Ref<plat::Image> PiggyBankFill;         ///< the fill bar
  int PiggyBankMaxCount = 1600;                 ///< nominal capacity, for the label and the bar
  plat::Ref<plat::Text> PiggyBankText;          ///< "{coins}/{capacity}" (optional)
  plat::Ref<plat::Button> BreakBtn;             ///< the break button, from 800
  plat::Ref<plat::Button> BreakBtn2;            ///< shown in its place below 800
  bool popupOpenedOnce = false;                 ///< mirror of "OpenPopup" = 1
  int PeggyBankCoins = 0;                       ///< the bank as last read from the store
  int currentamount = 0;                        ///< the pending deposit
  plat::Ref<plat::GameObject> NotEnoughCoinspop;  ///< the bank cannot be broken yet
  plat::Ref<plat::Text> CoinText;               ///< the coin total

  void awake() override { Instance = this; }
  void start() override;   ///< an empty bank when missing; the mirrors
  void update() override;  ///< label, bar, buttons, the popup's first opening, the coins

  /// A deposit of amount for a rewarded ad, offered while the bank holds at most 1599.
  void AddPeggyBankCoin(int amount);
  /// Grant of the deposit's ad: the pending deposit is added to the stored bank.
  void AddReward();
  /// From 800: the bank's coins are paid and the bank emptied, in one batch.
  void BreakPiggyBank();
  void EneablePop();      ///< shows the not-yet notice, hidden 5 s later
  void DiasblePOp();      ///< hides it
  void OpenPiggyBank();   ///< shows the popup
  void ClosePiggyBank();  ///< hides it
  void ADCoinsPiggy() {}  ///< nothing

  static void registerOps(plat::OpTable<PiggyBankHolder>& t);

 private:
  void deposit(int amount);
};
