/*
 * Shows the children in order, with tempEffectIndex as both the next child to show and the number
 * shown since the last reset.
 */
#include "framework/CollectedEffects.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void CollectedEffects::registerOps(plat::OpTable<CollectedEffects>& t) {
  t.add("PlayCollectedEffect", &CollectedEffects::PlayCollectedEffect);
  t.add("ResetEffects", &CollectedEffects::ResetEffects);
}

void CollectedEffects::PlayCollectedEffect() {
  const int n = static_cast<int>(transform().childCount());
  if (n == 0) return;
  // The index is public and children can be removed, so an index out of range starts over at 0.
  if (tempEffectIndex < 0 || tempEffectIndex >= n) tempEffectIndex = 0;
  transform().child(static_cast<size_t>(tempEffectIndex))->gameObject().setActive(true);
  ++tempEffectIndex;
  // Dropping the pending reset makes the 0.7 s count from the latest play.
  cancelInvoke("ResetEffects");
  invoke("ResetEffects", 0.7f);
  // The reset scheduled above stays pending; it then finds index 0 and hides nothing, unless a new
  // play replaces it first.
  if (tempEffectIndex >= n) ResetEffects();
}

void CollectedEffects::ResetEffects() {
  // The children shown since the last reset are the first tempEffectIndex ones.
  const int n = std::min(tempEffectIndex, static_cast<int>(transform().childCount()));
  for (int i = 0; i < n; ++i) transform().child(static_cast<size_t>(i))->gameObject().setActive(false);
  tempEffectIndex = 0;
}

}  // namespace Vantorel
