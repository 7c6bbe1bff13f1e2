#pragma once
// UnlockableGrid: the cover of a locked cell, bought with the template's own
// money. A tap pays (the whole remaining price at once, or what the balance
// allows); the cover shows the remaining price, turns buyableColor while the
// balance covers it, and frees its cell once the remaining price reaches 0.
// The remaining price is stored, so a partly paid cover stays partly paid.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"

namespace plat {
class MeshRenderer;
class Text;
}  // namespace plat

namespace Vantorel {

class CollectedPiecesCounter;
class OccupiedGrid;

class UnlockableGrid : public plat::Behaviour {
  PLAT_COMPONENT(UnlockableGrid, plat::Behaviour)

 public:
  int price = 0;                         ///< full price in template money
  bool needToPayFullAmount = true;
  bool updateColorIfCanBuy = true;
  plat::Color buyableColor = plat::Color::green();
  plat::Color defaultColor = plat::Color::white();
  plat::Ref<plat::MeshRenderer> renderer;
  plat::Ref<plat::GameObject> notBuyableGameobject;  ///< shown while other covers keep this one locked
  std::vector<plat::Ref<UnlockableGrid>> conditionallyUnlockableGrids;
  int tempPrice = 0;                     ///< remaining price
  plat::Ref<plat::Text> priceText;
  plat::Ref<CollectedPiecesCounter> currentMoneyManager;
  plat::Event<> OnPurchased;             ///< after every payment
  plat::Event<> OnFailedPurchase;        ///< a tap that cannot buy
  plat::Ref<OccupiedGrid> thisGrid;
  int countOfConditionalLocks = 0;

  void start() override;
  void onDestroy() override;
  void onPointerDown() override { TryToBuyGrid(); }

  void TryToBuyGrid();
  /// Pays min(remaining, payAmount); refused (false) for nothing to pay or no money counter.
  bool Buy(int payAmount);
  void ChangePrice(int newPrice);
  int GetTempPrice() const { return tempPrice; }
  /// Moves the money-changed subscription to another counter and makes it current.
  void SubscribeForMoneyManager(CollectedPiecesCounter* newMoneyManager);
  void Subscribe(CollectedPiecesCounter& counter) { SubscribeForMoneyManager(&counter); }
  void OnMoneyChanged(int) { Colorize(); }
  void UpdatePriceText();
  void Colorize();
  /// Frees the cell once the remaining price is 0 (the boards wire it to OnPurchased).
  void UnlockParentGrid();
  void PlayAnimationInParentGrid(std::string animName);
  void SetThisGridUnlockable(bool isUnlockable);
  void SetConditionallyUnlockableGridsUnlockable(bool isUnlockable);
  void AddConditionallyUnlockableGrid(UnlockableGrid* newGrid);
  void RemoveConditionallyUnlockableGrid(UnlockableGrid* newGrid);
  /// Stored key of the remaining price: template root name and the cover's path below it.
  std::string StorageKey() const;

  static void registerOps(plat::OpTable<UnlockableGrid>& t);

 private:
  void storePrice();
  int listener_ = -1;
  plat::Ref<CollectedPiecesCounter> subscribedTo_;
};

}  // namespace Vantorel
