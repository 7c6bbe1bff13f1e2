/*
 * Sells a locked cell for collected money and remembers how much is still owed. On start the cover
 * finds its cell, its money counter and its stored remaining price; a tap then runs through
 * TryToBuyGrid and Buy, which lowers tempPrice, stores it and raises OnPurchased. Money changes
 * arrive through one listener on the counter and only recolour the cover. Covers can also hold
 * locks on other covers, whose notBuyableGameobject blocks buying while it is active.
 */
#include "stacks/UnlockableGrid.h"

#include <algorithm>

#include "framework/CollectedPiecesCounter.h"
#include "framework/FollowObject.h"
#include "framework/ShowcaseParent.h"
#include "platform/anim/Animation.h"
#include "platform/base/Log.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "stacks/OccupiedGrid.h"

namespace Vantorel {

void UnlockableGrid::registerOps(plat::OpTable<UnlockableGrid>& t) {
  t.add("TryToBuyGrid", &UnlockableGrid::TryToBuyGrid);
  t.add("ChangePrice", &UnlockableGrid::ChangePrice);
  t.add("UpdatePriceText", &UnlockableGrid::UpdatePriceText);
  t.add("Colorize", &UnlockableGrid::Colorize);
  t.add("UnlockParentGrid", &UnlockableGrid::UnlockParentGrid);
  t.add("PlayAnimationInParentGrid", &UnlockableGrid::PlayAnimationInParentGrid);
  t.add("SetThisGridUnlockable", &UnlockableGrid::SetThisGridUnlockable);
  t.add("SetConditionallyUnlockableGridsUnlockable", &UnlockableGrid::SetConditionallyUnlockableGridsUnlockable);
  t.add("AddConditionallyUnlockableGrid", &UnlockableGrid::AddConditionallyUnlockableGrid);
  t.add("RemoveConditionallyUnlockableGrid", &UnlockableGrid::RemoveConditionallyUnlockableGrid);
}

// Builds the path from the cover upwards, putting each sibling index in front: child 2 of child 0
// under a root named Board gives "UnlockablePrice_Board/0/2". Sibling order is part of the key, so
// a reordered hierarchy looks up different keys. Without a root the walk goes to the top and the
// name part stays empty.
std::string UnlockableGrid::StorageKey() const {
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  std::string path;
  for (const plat::Transform* t = &transform(); t && (!root || t != &root->transform()); t = t->parent())
    path = "/" + std::to_string(t->siblingIndex()) + path;
  return "UnlockablePrice_" + (root ? root->name() : std::string()) + path;
}

void UnlockableGrid::start() {
  thisGrid = getComponentInParent<OccupiedGrid>(true);
  // A cover that is not below its cell reaches it through the object its parent follows, and on
  // this route it also marks the cell as occupied.
  if (!thisGrid)
    if (auto* follower = getComponentInParent<FollowObject>(true))
      if (follower->objectToFollow)
        if ((thisGrid = follower->objectToFollow->getComponent<OccupiedGrid>())) thisGrid->setGridOccupied = true;
  renderer = getComponent<plat::MeshRenderer>();
  // Read before Colorize first runs, since that is the colour it returns to when the cover is not
  // affordable.
  if (renderer && renderer->materialCount() > 0 && renderer->sharedMaterials()[0])
    defaultColor = renderer->sharedMaterials()[0]->color();
  // The first enabled counter below the root wins; if there is none, a counter already assigned
  // stays.
  if (auto* root = ShowcaseParent::Find(*this))
    for (auto* c : root->getComponentsInChildren<CollectedPiecesCounter>())
      if (c->isEnabled()) {
        currentMoneyManager = c;
        break;
      }
  priceText = getComponentInChildren<plat::Text>();
  // With price 100, a stored 40 is kept, a stored 150 becomes 100, and nothing stored gives 100.
  // The inner max keeps the upper bound from falling below 0, which std::clamp requires.
  tempPrice = std::clamp(plat::Prefs::getInt(StorageKey(), price), 0, std::max(price, 0));
  UpdatePriceText();
  Colorize();
  // Puts one lock on each listed cover; a later call with true takes it off again.
  SetConditionallyUnlockableGridsUnlockable(false);
  if (currentMoneyManager) SubscribeForMoneyManager(currentMoneyManager.get());
  // A cover paid off in an earlier session frees its cell again.
  if (price > 0 && tempPrice == 0) UnlockParentGrid();
}

void UnlockableGrid::onDestroy() {
  if (subscribedTo_ && listener_ >= 0) subscribedTo_->OnMoneyUpdated.removeListener(listener_);
  listener_ = -1;
}

void UnlockableGrid::SubscribeForMoneyManager(CollectedPiecesCounter* counter) {
  // Subscribing again to the same counter must not add a second listener. For another counter the
  // old listener is removed first, and null leaves the cover without a counter.
  if (subscribedTo_.get() == counter && listener_ >= 0) return;
  if (subscribedTo_ && listener_ >= 0) subscribedTo_->OnMoneyUpdated.removeListener(listener_);
  listener_ = -1;
  subscribedTo_ = counter;
  currentMoneyManager = counter;
  if (!counter) return;
  // The listener holds a Ref rather than a bare this, and tests it before each use.
  plat::Ref<UnlockableGrid> self(this);
  listener_ = counter->OnMoneyUpdated.addListener([self](int amount) {
    if (self) self->OnMoneyChanged(amount);
  });
}

void UnlockableGrid::TryToBuyGrid() {
  const bool blocked = notBuyableGameobject && notBuyableGameobject->activeInHierarchy();
  const int money = currentMoneyManager ? currentMoneyManager->GetCurrentMoneyCount() : 0;
  // With 50 owed and 30 in hand, a full-price cover refuses, while a partial one pays 30 and still
  // owes 20. Buy also returns false when nothing is owed or the balance is 0, so those taps raise
  // OnFailedPurchase too.
  if (!blocked && currentMoneyManager && (!needToPayFullAmount || money >= tempPrice) && Buy(money)) return;
  OnFailedPurchase.invoke();
}

bool UnlockableGrid::Buy(int payAmount) {
  // Never takes more than is owed, but payAmount is not compared with the balance here;
  // TryToBuyGrid passes the balance itself.
  const int spend = std::min(tempPrice, payAmount);
  if (spend <= 0 || !currentMoneyManager) {
    plat::Log::info("UnlockableGrid on '", name(), "': nothing to pay");
    return false;
  }
  currentMoneyManager->IncreaseCollectedCounterWithoutEffects(-spend);
  tempPrice -= spend;
  storePrice();
  UpdatePriceText();
  // Raised last, so that listeners such as UnlockParentGrid see the lowered tempPrice.
  OnPurchased.invoke();
  return true;
}

void UnlockableGrid::storePrice() { plat::Prefs::setInt(StorageKey(), tempPrice); }

// Starts the debt afresh: a cover with 20 left of 100 owes the full 80 after ChangePrice(80), and
// the stored value is overwritten.
void UnlockableGrid::ChangePrice(int newPrice) {
  price = newPrice;
  tempPrice = newPrice;
  storePrice();
  UpdatePriceText();
  Colorize();
}

void UnlockableGrid::Colorize() {
  if (!updateColorIfCanBuy || !renderer || renderer->materialCount() == 0) return;
  const int money = currentMoneyManager ? currentMoneyManager->GetCurrentMoneyCount() : 0;
  auto m = renderer->materialAt(0);
  if (!m) return;
  // A cover that accepts partial payment keeps defaultColor whatever the balance.
  m->setColor(needToPayFullAmount && money >= tempPrice ? buyableColor : defaultColor);
}

void UnlockableGrid::UpdatePriceText() {
  if (!priceText) priceText = getComponentInChildren<plat::Text>(true);
  if (priceText) priceText->setText(std::to_string(tempPrice));
}

void UnlockableGrid::UnlockParentGrid() {
  // Only a paid-off cover frees its cell; a partial payment leaves it locked.
  if (tempPrice > 0 || !thisGrid) return;
  plat::Transform* marker = transform().parent();
  thisGrid->UnlockThisGrid(marker ? &marker->gameObject() : nullptr);
}

void UnlockableGrid::PlayAnimationInParentGrid(std::string animName) {
  plat::Transform* parent = transform().parent();
  if (!parent) return;
  // The search starts at the parent, so an Animation on the cover itself is not picked. Failing
  // that, the object the parent follows is tried.
  auto* anim = parent->getComponentInParent<plat::Animation>();
  if (!anim)
    if (auto* follower = parent->getComponent<FollowObject>(); follower && follower->objectToFollow)
      anim = follower->objectToFollow->getComponentInParent<plat::Animation>();
  if (anim) anim->play(animName);
}

void UnlockableGrid::SetThisGridUnlockable(bool isUnlockable) {
  if (notBuyableGameobject) notBuyableGameobject->setActive(!isUnlockable);
}

// Locks are counted because several covers may hold the same one. If two list it, its count is 2
// after both start; the first release leaves 1 and the marker showing, the second leaves 0 and
// hides it.
void UnlockableGrid::SetConditionallyUnlockableGridsUnlockable(bool isUnlockable) {
  for (auto& g : conditionallyUnlockableGrids) {
    if (!g) break;
    g->countOfConditionalLocks += isUnlockable ? -1 : 1;
    if (g->notBuyableGameobject) g->notBuyableGameobject->setActive(!isUnlockable || g->countOfConditionalLocks > 0);
  }
}

void UnlockableGrid::AddConditionallyUnlockableGrid(UnlockableGrid* newGrid) {
  if (!newGrid) return;
  for (auto& g : conditionallyUnlockableGrids)
    if (g == newGrid) return;
  // Rebuilt without empty references, because the walk in
  // SetConditionallyUnlockableGridsUnlockable stops at the first one.
  std::vector<plat::Ref<UnlockableGrid>> list;
  for (auto& g : conditionallyUnlockableGrids)
    if (g) list.push_back(g);
  list.push_back(newGrid);
  conditionallyUnlockableGrids = list;
  newGrid->SetThisGridUnlockable(false);
}

void UnlockableGrid::RemoveConditionallyUnlockableGrid(UnlockableGrid* newGrid) {
  if (!newGrid) return;
  bool listed = false;
  std::vector<plat::Ref<UnlockableGrid>> list;
  for (auto& g : conditionallyUnlockableGrids) {
    if (g == newGrid) listed = true;
    else if (g) list.push_back(g);
  }
  // A cover that was not listed keeps its marker as it is.
  if (!listed) return;
  conditionallyUnlockableGrids = list;
  newGrid->SetThisGridUnlockable(true);
}

}  // namespace Vantorel
