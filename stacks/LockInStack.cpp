/*
 * Takes a piece out of selection, switches its marker objects, then moves it to its final place
 * over several frames. The collected count rises when the move arrives, so a piece with the move
 * turned off is not counted here.
 */
#include "stacks/LockInStack.h"

#include "framework/CollectedStacksCounter.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "stacks/SelectableAfterPlaced.h"

namespace Vantorel {

void LockInStack::registerOps(plat::OpTable<LockInStack>& t) { t.add("LockIn", &LockInStack::LockIn); }

void LockInStack::LockIn() {
  if (auto* sel = getComponent<SelectableAfterPlaced>()) {
    // Cleared before the optional removal, so a component that is kept can no longer be selected
    // either.
    sel->canSelect = false;
    if (deleteSelectableAfterPlaced) gameObject().runtime().destroyImmediate(sel);
  }
  for (auto& o : enableObjectsOnLocking)
    if (o) o->setActive(true);
  for (auto& o : disableObjectsOnLocking)
    if (o) o->setActive(false);
  if (isMovingToFinalPosition) startRoutine(sink(transform().position() + lockedPosOffset));
}

plat::Routine LockInStack::sink(plat::Vec3 target) {
  for (;;) {
    co_await plat::endOfFrame();
    plat::Transform& t = transform();
    // Arrival is accepted within 0.01 units. At speed 0.5 and a 0.02 s frame, each step covers
    // 0.01 units.
    if (plat::Vec3::distance(t.position(), target) <= 0.01f) {
      if (auto* goal = getComponentInParent<CollectedStacksCounter>()) goal->IncreaseCollectedPieces(1, -1);
      co_return;
    }
    t.setPosition(plat::Vec3::moveTowards(t.position(), target, movementSpeed * plat::Time::deltaTime()));
  }
}

}  // namespace Vantorel
