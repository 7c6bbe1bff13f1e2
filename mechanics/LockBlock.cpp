/*
 * Counts a lock down to zero and keeps its overlay in step: start gathers the overlay's texts, and
 * each reduction rewrites them until the last one clears the flag and refreshes the overlay.
 */
#include "mechanics/LockBlock.h"

#include <algorithm>
#include <string>

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Text.h"

namespace Vantorel {

void LockBlock::registerOps(plat::OpTable<LockBlock>& t) {
  t.add("UpdateLockedState", &LockBlock::UpdateLockedState);
  t.add("ReduceLockedCounter", &LockBlock::ReduceLockedCounter);
}

void LockBlock::start() {
  lockTexts.clear();
  if (lockedBlock)
    for (plat::Text* text : lockedBlock->getComponentsInChildren<plat::Text>()) lockTexts.emplace_back(text);
  UpdateLockedState();
}

void LockBlock::UpdateLockedState() {
  if (!lockedBlock) return;
  lockedBlock->setActive(isLocked);
  // Set on each refresh, so a turned parent doesn't leave the overlay tilted after it.
  lockedBlock->transform().setRotation(lockedBlockGlobalRotation);
  if (!isLocked) return;
  for (auto& text : lockTexts)
    if (text) text->setText(std::to_string(boxesToClear));
}

void LockBlock::ReduceLockedCounter() {
  if (!isLocked) return;
  // Clamped at 0: from 1 or from 0, the next clear unlocks.
  boxesToClear = std::max(0, boxesToClear - 1);
  for (auto& text : lockTexts)
    if (text) text->setText(std::to_string(boxesToClear));
  if (boxesToClear == 0) {
    isLocked = false;
    UpdateLockedState();
  }
}

}  // namespace Vantorel
