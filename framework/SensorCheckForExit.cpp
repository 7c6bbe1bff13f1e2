/*
 * Narrows trigger exits down to matching objects of the same template that really moved out, then
 * raises the event, counts the block and deactivates the object. Event listeners and the block's
 * own counting run in between and may remove the object, so a Ref is tested again after each.
 */
#include "framework/SensorCheckForExit.h"

#include "framework/ShowcaseParent.h"
#include "framework/TextCase.h"
#include "mechanics/Block.h"
#include "mechanics/LockBlock.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/physics/Collider.h"

namespace Vantorel {

void SensorCheckForExit::registerOps(plat::OpTable<SensorCheckForExit>& t) {
  t.add("ReduceLockedBlockCounter", &SensorCheckForExit::ReduceLockedBlockCounter);
}

void SensorCheckForExit::onTriggerExit(plat::Collider& other, plat::TriggerExitReason why) {
  if (why != plat::TriggerExitReason::Left) return;
  plat::GameObject& leaving = other.gameObject();
  // Two objects without a template root both give null here and so pass as belonging together.
  if (ShowcaseParent::Find(other) != ShowcaseParent::Find(*this)) return;
  if (!TextCase::containsIgnoringCase(leaving.name(), nameOfObjectToCheck)) return;
  plat::Ref<plat::GameObject> ref(&leaving);
  OnObjectExit.invoke();
  if (!ref) return;
  // Only blocks count towards the goal; anything else that matches is still taken away.
  if (auto* block = ref->getComponent<Block>()) block->IncreaseCollectedCount();
  if (ref) ref->setActive(false);
}

void SensorCheckForExit::ReduceLockedBlockCounter() {
  ShowcaseParent* root = ShowcaseParent::Find(*this);
  if (!root) return;
  // The locks are held as Refs before the first is lowered, so one that disappears while another
  // is handled is skipped.
  std::vector<plat::Ref<LockBlock>> locks;
  for (LockBlock* lock : root->getComponentsInChildren<LockBlock>()) locks.emplace_back(lock);
  for (auto& lock : locks)
    if (lock) lock->ReduceLockedCounter();
}

}  // namespace Vantorel
