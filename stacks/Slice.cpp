/*
 * Hands a slice from one pie to another by hiding the giver's and flying the receiver's own slice
 * in from the giver's pose. MoveSlice records the giver's slot holder in parentAtStartOfJump and
 * starts fly, whose landing runs CheckIfStackHasMatchingColors and then ReCheckNeighbours; both
 * read that reference to find the giver's cell.
 */
#include "stacks/Slice.h"

#include <algorithm>

#include "framework/ScaleDownAndDestroy.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "stacks/CheckNeighbours.h"

namespace Vantorel {

void Slice::DisableSlice() {
  plat::Transform* slot = transform().parent();
  (slot ? slot->gameObject() : gameObject()).setActive(false);
}

void Slice::MoveSlice(plat::Transform* targetSlice, const plat::Vec3& startPos, const plat::Quat& startRot) {
  if (!targetSlice) return;
  plat::Transform* giverSlot = targetSlice->parent();
  parentAtStartOfJump = giverSlot ? giverSlot->parent() : nullptr;
  if (auto* giver = targetSlice->getComponent<Slice>()) giver->DisableSlice();
  else (giverSlot ? giverSlot->gameObject() : targetSlice->gameObject()).setActive(false);
  // Ends a flight still running, so that two routines do not move this slice at once.
  stopAllRoutines();
  startRoutine(fly(startPos, startRot));
}

plat::Routine Slice::fly(plat::Vec3 startPos, plat::Quat startRot) {
  isMoving = true;
  plat::Transform& t = transform();
  // The slice already sits at its destination, so its pose is saved as the end before it is moved
  // to the giver's.
  const plat::Vec3 endPos = t.position();
  const plat::Quat endRot = t.rotation();
  t.setPositionAndRotation(startPos, startRot);
  while ((t.position() - endPos).magnitude() > 0.01f) {
    co_await plat::endOfFrame();
    const float dt = plat::Time::deltaTime();
    t.setPosition(plat::Vec3::moveTowards(t.position(), endPos, movementSpeed * dt));
    // The cap keeps the factor at 1 or less on long frames: at rotationSpeed 5, a frame of 0.02 s
    // gives 0.1, and one of 0.2 s or more turns all the way.
    t.setRotation(plat::Quat::slerp(t.rotation(), endRot, std::min(1.0f, rotationSpeed * dt)));
  }
  // The loop watches distance alone, so this also completes a rotation that is still short of its
  // end.
  t.setPositionAndRotation(endPos, endRot);
  // Cleared before the hooks, so whatever they start sees this slice as landed.
  isMoving = false;
  CheckIfStackHasMatchingColors();
  ReCheckNeighbours();
}

void Slice::CheckIfStackHasMatchingColors() {
  if (plat::Transform* giverHolder = parentAtStartOfJump.get())
    if (auto* giverCell = giverHolder->getComponentInParent<CheckNeighbours>())
      if (!CheckNeighbours::IsThereActiveSlice(giverHolder) && giverCell->transform().childCount() > 0) {
        plat::GameObject& pie = giverCell->transform().child(0)->gameObject();
        // The last slices of a giver land one after another: the pie shrinks once, and a slice that
        // lands as the shrunk pie goes leaves it alone.
        if (!pie.pendingDestroy() && !pie.getComponent<ScaleDownAndDestroy>()) pie.addComponent<ScaleDownAndDestroy>();
      }
  if (auto* cell = getComponentInParent<CheckNeighbours>()) cell->StartCheckMatchingSlicesInStack(false);
}

void Slice::ReCheckNeighbours() {
  plat::Transform* slot = transform().parent();
  if (!slot || slot->children().back() != &transform()) return;
  if (plat::Transform* giverHolder = parentAtStartOfJump.get())
    if (auto* giverCell = giverHolder->getComponentInParent<CheckNeighbours>())
      giverCell->StartCheckNeighbourColorsCoroutine(0, false);
  if (auto* cell = getComponentInParent<CheckNeighbours>()) cell->StartCheckNeighbourColorsCoroutine(0, false);
}

}  // namespace Vantorel
