/*
 * Creates one hidden marker at start and afterwards just switches its active state on request.
 */
#include "stacks/HighlightMatchingStack.h"

#include "framework/ShowcaseParent.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void HighlightMatchingStack::registerOps(plat::OpTable<HighlightMatchingStack>& t) {
  t.add("Highlight", &HighlightMatchingStack::Highlight);
}

void HighlightMatchingStack::start() {
  if (!highlightPrefab) return;
  plat::GameObject* marker = gameObject().runtime().instantiate(*highlightPrefab);
  if (!marker) return;
  // The world position is set once here; this class does not move the marker again if the cell
  // moves later.
  marker->transform().setPosition(transform().position() + positionOffset);
  if (auto* root = ShowcaseParent::Find(*this)) marker->transform().setParent(&root->transform(), true);
  marker->setActive(false);
  currentHighlightObject = marker;
}

// Before start has run, or when it made no marker, the reference is empty and the call has no
// effect.
void HighlightMatchingStack::Highlight(bool setOn) {
  if (currentHighlightObject) currentHighlightObject->setActive(setOn);
}

}  // namespace Vantorel
