/*
 * Deals the offered stacks onto the board over several frames. A press goes through TryToDeal,
 * which refuses a second deal and starts DealCards; that routine pairs containers with columns by
 * index, moves the cards over one at a time and then tells each container to spawn again.
 * isDealing stays set from the press to the end of the routine, and IsTemplateDealing answers for
 * the whole template.
 */
#include "stacks/DealStackButton.h"

#include <algorithm>

#include "framework/ColorManager.h"
#include "framework/PhysicalButton.h"
#include "framework/ShowcaseParent.h"
#include "platform/anim/Animation.h"
#include "stacks/ActiveStackContainersRespawn.h"
#include "stacks/GridChildrenAreSelectable.h"
#include "stacks/LockedSlotsWithKey.h"
#include "stacks/ParabolicJump.h"
#include "stacks/SelectableAfterPlaced.h"
#include "stacks/StackContainerRandomSpawn.h"

namespace Vantorel {

void DealStackButton::registerOps(plat::OpTable<DealStackButton>& t) {
  t.add("TryToDeal", &DealStackButton::TryToDeal);
  t.add("ChooseDealButtonAppearance", &DealStackButton::ChooseDealButtonAppearance);
}

ShowcaseParent* DealStackButton::root() const { return ShowcaseParent::Find(*this); }

void DealStackButton::start() {
  if (ShowcaseParent* r = root()) stackContainerHolder = r->getComponentInChildren<ActiveStackContainersRespawn>(true);
  ChooseDealButtonAppearance();
  anim = getComponent<plat::Animation>();
}

void DealStackButton::ChooseDealButtonAppearance() {
  PhysicalButton::ShowDealAppearance(transform(), isUsingDealUI, dealUI.get());
}

bool DealStackButton::IsTemplateDealing(const plat::Component& from) {
  ShowcaseParent* r = ShowcaseParent::Find(from);
  if (!r) return false;
  for (auto* b : r->getComponentsInChildren<DealStackButton>(true))
    if (b->isDealing) return true;
  return false;
}

void DealStackButton::TryToDeal() {
  ShowcaseParent* r = root();
  if (isDealing || (r && r->IsSelectableLevitating())) return;
  if (anim) anim->play();
  isDealing = true;  // taken at once so a second press in the same frame is refused too
  startRoutine(DealCards());
}

std::vector<plat::Transform*> DealStackButton::GetStack(int index) const {
  if (!stackContainerHolder || index < 0) return {};
  auto containers = stackContainerHolder->getComponentsInChildren<StackContainerRandomSpawn>(true);
  if (static_cast<size_t>(index) >= containers.size()) return {};
  return containers[static_cast<size_t>(index)]->transform().children();
}

void DealStackButton::MakeSelectable(plat::Transform& card) const {
  plat::Transform* target = &card;
  // A card without a ColorManager is treated as a holder whose child 0 gets the selection; an
  // empty holder gets none.
  if (!card.getComponent<ColorManager>()) {
    if (card.childCount() == 0) return;
    target = card.child(0);
  }
  // A card that already has the component keeps it with its present offset.
  if (target->getComponent<SelectableAfterPlaced>()) return;
  target->gameObject().addComponent<SelectableAfterPlaced>()->levitateAmountLocalOffset =
      selectableAfterPlacedLevitateAmountLocalOffset;
}

plat::Routine DealStackButton::DealCards() {
  isDealing = true;
  // Columns and containers are gathered after this pause, so they reflect the board at its end.
  co_await plat::wait(0.5f);
  ShowcaseParent* r = root();
  std::vector<plat::Ref<GridChildrenAreSelectable>> columns;
  if (r)
    for (auto* c : r->GetActiveGridsWhichCanBeDealtCardToo()) columns.emplace_back(c);
  std::vector<plat::Ref<StackContainerRandomSpawn>> containers;
  if (stackContainerHolder)
    for (auto* c : stackContainerHolder->getComponentsInChildren<StackContainerRandomSpawn>(true)) containers.emplace_back(c);
  // With 3 columns and 5 containers, 3 stacks are dealt and the last two containers are neither
  // emptied nor told to spawn.
  const size_t pairs = std::min(columns.size(), containers.size());
  for (size_t i = 0; i < pairs; ++i) {
    // References rather than plain pointers, because a card may be destroyed during the waits
    // between cards; each is tested again before use.
    std::vector<plat::Ref<plat::Transform>> cards;
    for (plat::Transform* c : GetStack(static_cast<int>(i))) cards.emplace_back(c);
    // Counts down from the last child: 3 cards go in the order 2, 1, 0, and the loop ends before
    // the unsigned index could be used below 0.
    for (size_t k = cards.size(); k-- > 0;) {
      plat::Transform* card = cards[k].get();
      GridChildrenAreSelectable* column = columns[i].get();
      // Asked again for each card, as the column fills during the deal; a refused card stays in
      // its container.
      if (card && column && column->CanGetMoreStack(column->getComponent<LockedSlotsWithKey>() != nullptr)) {
        card->setParent(&column->transform(), true);
        if (startDealingFromStartPos) card->setPosition(transform().position() + plat::Vec3::up());
        if (auto* jump = card->getComponent<ParabolicJump>()) jump->SimpleJump(column->GetNextEmptyPos(), false);
        else card->setPosition(column->GetNextEmptyPos());
        if (canSelectStackOnceDealt) MakeSelectable(*card);
      }
      co_await plat::wait(0.05f);
    }
    if (containers[i]) containers[i]->spawn = true;
    co_await plat::wait(0.1f);
  }
  isDealing = false;
}

}  // namespace Vantorel
