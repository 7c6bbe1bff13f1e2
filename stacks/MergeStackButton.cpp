#include "stacks/MergeStackButton.h"

#include "framework/ShowcaseParent.h"
#include "stacks/CheckNeighbours.h"

namespace Vantorel {

void MergeStackButton::registerOps(plat::OpTable<MergeStackButton>& t) {
  t.add("MergeStack", &MergeStackButton::MergeStack);
}

void MergeStackButton::start() { showcaseParent = ShowcaseParent::Find(*this); }

void MergeStackButton::MergeStack() {
  if (!showcaseParent) showcaseParent = ShowcaseParent::Find(*this);
  if (!showcaseParent) return;
  // No dealing button exists in this kit yet, so the template never counts as dealing.
  for (auto* cell : showcaseParent->getComponentsInChildren<CheckNeighbours>())
    if (cell->isEnabled()) cell->StartCheckMatchingColorsInStack(true);
}

}  // namespace Vantorel
