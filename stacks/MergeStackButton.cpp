/*
 * Passes a button press on to the enabled cells under the template root as a forced stack check.
 */
#include "stacks/MergeStackButton.h"

#include "framework/ShowcaseParent.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/DealStackButton.h"

namespace Vantorel {

void MergeStackButton::registerOps(plat::OpTable<MergeStackButton>& t) {
  t.add("MergeStack", &MergeStackButton::MergeStack);
}

void MergeStackButton::start() { showcaseParent = ShowcaseParent::Find(*this); }

void MergeStackButton::MergeStack() {
  // Looks the root up again when start has not run yet or found none.
  if (!showcaseParent) showcaseParent = ShowcaseParent::Find(*this);
  if (!showcaseParent || DealStackButton::IsTemplateDealing(*this)) return;
  for (auto* cell : showcaseParent->getComponentsInChildren<CheckNeighbours>())
    if (cell->isEnabled()) cell->StartCheckMatchingColorsInStack(true);
}

}  // namespace Vantorel
