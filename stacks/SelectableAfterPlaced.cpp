/*
 * Moves a piece between its resting place and a lifted point, one movement at a time.
 * ChangeLevitation closes the canLevitate gate and starts levitate, which takes its direction from
 * isLevitating, moves the piece each frame, then flips isLevitating and opens the gate again. A
 * pointer tap does not move the piece here; it is passed to the OnTap of the parent cell.
 */
#include "stacks/SelectableAfterPlaced.h"

#include "framework/RotateAndMoveAround.h"
#include "framework/RotateConstantly.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "stacks/GridChildrenAreSelectable.h"
#include "stacks/ParabolicJump.h"

namespace Vantorel {

void SelectableAfterPlaced::registerOps(plat::OpTable<SelectableAfterPlaced>& t) {
  t.add("SetOutline", &SelectableAfterPlaced::SetOutline);
  t.add("SetLevitating", &SelectableAfterPlaced::SetLevitating);
}

void SelectableAfterPlaced::onPointerDown() {
  if (!canSelect) return;
  if (auto* cell = getComponentInParent<GridChildrenAreSelectable>()) cell->OnTap(false);
}

void SelectableAfterPlaced::SetOutline(bool activating) {
  if (!outlineWhileSelected || transform().childCount() == 0) return;
  transform().child(0)->gameObject().setActive(activating);
}

plat::Vec3 SelectableAfterPlaced::CalculateLevitationTargetPos(const plat::Vec3&, const plat::Vec3& startPos) const {
  if (!isLevitatingToWorldPosition) return startPos + levitateAmountLocalOffset;
  const plat::Vec3& w = levitateAmountRealWorldPosition;
  // With levitateAmountRealWorldPosition (0, 1, 0) and a resting position of (3, 0.2, 5) the
  // result is (3, 1, 5).
  return {w.x == 0 ? startPos.x : w.x, w.y == 0 ? startPos.y : w.y, w.z == 0 ? startPos.z : w.z};
}

void SelectableAfterPlaced::ChangeLevitation(const plat::Vec3& targetEndPos) {
  if (!canLevitate || !gameObject().activeInHierarchy()) return;
  // Closed before the routine starts, so a second call during the movement is dropped, not queued.
  canLevitate = false;
  startRoutine(levitate(targetEndPos));
}

plat::Routine SelectableAfterPlaced::levitate(plat::Vec3 targetEndPos) {
  plat::Transform& t = transform();
  const bool rising = !isLevitating;
  if (rising) positionBeforeLevitating = t.position();
  SetOutline(true);
  auto* spin = getComponent<RotateConstantly>();
  if (spin) {
    spin->rotatingDifferentDirection = isLevitating;
    spin->StartToRotate();
  }
  plat::Vec3 end;
  if (rising) {
    end = CalculateLevitationTargetPos(targetEndPos, t.position());
  } else {
    if (auto* wobble = getComponent<RotateAndMoveAround>()) wobble->StopRotatingAndMoving();
    end = positionBeforeLevitating;
  }
  // An explicit end point overrides both the computed rise point and the remembered resting
  // position.
  if (!IsNoTarget(targetEndPos)) end = targetEndPos;
  SetOutline(rising);
  for (;;) {
    co_await plat::endOfFrame();
    if (plat::Vec3::distance(t.position(), end) <= 0.05f) break;
    t.setPosition(plat::Vec3::moveTowards(t.position(), end, levitatingSpeed * plat::Time::deltaTime()));
  }
  // The loop stops within 0.05 units, so the snap removes the remainder and repeated rises and
  // falls do not drift.
  t.setPosition(end);
  if (spin) spin->StopRotating();
  if (rising) {
    if (auto* wobble = getComponent<RotateAndMoveAround>()) wobble->StartToRotateAndMove();
  }
  isLevitating = !isLevitating;
  if (!rising)
    if (auto* jump = getComponent<ParabolicJump>()) t.setLocalEulerAngles(jump->localRotationForced);
  canLevitate = true;
}

}  // namespace Vantorel
