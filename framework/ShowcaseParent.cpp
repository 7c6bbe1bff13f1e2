/*
 * Answers questions about a puzzle template by searching the pieces below its root anew on each
 * call, so no list has to be kept up to date as pieces come and go. The yes-or-no and lookup
 * queries skip inactive objects and disabled components, while the levitation reset covers every
 * piece. Other components reach their template through the static upward lookup.
 */
#include "framework/ShowcaseParent.h"

#include "framework/ColorManager.h"
#include "framework/RotateConstantly.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "stacks/GridChildrenAreSelectable.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/ParabolicJump.h"
#include "stacks/SelectableAfterPlaced.h"

namespace Vantorel {

void ShowcaseParent::registerOps(plat::OpTable<ShowcaseParent>& t) {
  t.add("SetGameMode", &ShowcaseParent::SetGameMode);
  t.add("SetLevitatingToFalseInAllChildren", &ShowcaseParent::SetLevitatingToFalseInAllChildren);
}

bool ShowcaseParent::IsAnyStackJumping() const {
  for (auto* j : getComponentsInChildren<ParabolicJump>())
    if (j->isEnabled() && j->IsJumping()) return true;
  return false;
}

bool ShowcaseParent::IsSelectableLevitating() const {
  for (auto* s : getComponentsInChildren<SelectableAfterPlaced>())
    if (s->isEnabled() && s->isLevitating) return true;
  return false;
}

bool ShowcaseParent::IsAnyStackRotating() const {
  for (auto* r : getComponentsInChildren<RotateConstantly>())
    if (r->isEnabled() && r->IsRotating()) return true;
  return false;
}

// A lifted piece without a ColorManager ends the search with white, so white alone does not tell
// that nothing is lifted.
plat::Color ShowcaseParent::GetLevitatingColor() const {
  for (auto* s : getComponentsInChildren<SelectableAfterPlaced>())
    if (s->isEnabled() && s->isLevitating) {
      if (auto* cm = s->getComponent<ColorManager>()) return cm->GetColor();
      return plat::Color::white();
    }
  return plat::Color::white();
}

// Null means either that no piece is lifted or that the first lifted one has no such cell at or
// above it.
GridChildrenAreSelectable* ShowcaseParent::GetTempSelectedGridStack() const {
  for (auto* s : getComponentsInChildren<SelectableAfterPlaced>())
    if (s->isEnabled() && s->isLevitating) return s->getComponentInParent<GridChildrenAreSelectable>();
  return nullptr;
}

// Both public grid lists come from here. A slot is taken when it is enabled and unoccupied and,
// for dealableOnly, when it also accepts a dealt card; a slot whose own object has no
// GridChildrenAreSelectable is left out.
std::vector<GridChildrenAreSelectable*> ShowcaseParent::freeGrids(bool dealableOnly) const {
  std::vector<GridChildrenAreSelectable*> out;
  for (auto* g : getComponentsInChildren<OccupiedGrid>()) {
    if (!g->isEnabled() || g->IsOccupied() || (dealableOnly && !g->CanDealCard())) continue;
    if (auto* cell = g->getComponent<GridChildrenAreSelectable>()) out.push_back(cell);
  }
  return out;
}

std::vector<GridChildrenAreSelectable*> ShowcaseParent::GetActiveGrids() const { return freeGrids(false); }

std::vector<GridChildrenAreSelectable*> ShowcaseParent::GetActiveGridsWhichCanBeDealtCardToo() const {
  return freeGrids(true);
}

void ShowcaseParent::SetLevitatingToFalseInAllChildren() {
  // This clears the flag alone and does not move the pieces.
  for (auto* s : getComponentsInChildren<SelectableAfterPlaced>(true)) s->isLevitating = false;
}

ShowcaseParent* ShowcaseParent::Find(const plat::Component& from) {
  return from.getComponentInParent<ShowcaseParent>(true);
}

bool ShowcaseParent::InGameMode(const plat::Component& from) {
  ShowcaseParent* p = Find(from);
  // Having no root counts as play, so pieces used outside a template are not held back.
  return !p || p->IsInGameMode();
}

}  // namespace Vantorel
