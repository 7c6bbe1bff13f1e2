/*
 * Moves a piece to a target along an arc or in a plain slide and settles it into its new stack.
 * SimpleJump and SimpleMove start the routine, which stores the target and start rotation in
 * fields, advances the piece each frame and hands over to FinishJumping when jumpDuration is up.
 * FinishJumping relies on those fields, so a jump must have been started before it is called. It
 * fixes the final pose, then starts the stack and neighbour checks and notifies listeners.
 */
#include "stacks/ParabolicJump.h"

#include <algorithm>
#include <cmath>

#include "framework/CheckForMoreTargetPositions.h"
#include "framework/RotateAndMoveAround.h"
#include "framework/RotateConstantly.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/DominoPointsManager.h"
#include "stacks/GridChildrenAreSelectable.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/SelectableAfterPlaced.h"

namespace Vantorel {

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

void ParabolicJump::registerOps(plat::OpTable<ParabolicJump>& t) {
  t.add("FinishJumping", &ParabolicJump::FinishJumping);
  t.add("CheckIfStackHasMatchingColors", &ParabolicJump::CheckIfStackHasMatchingColors);
  t.add("ReCheckNeighbours", &ParabolicJump::ReCheckNeighbours);
}

// A straight line plus half a sine wave in y, so the bulge is zero at both ends. From y 0 to y 1
// with height 2, the midpoint is 0.5 + 2 = 2.5.
plat::Vec3 ParabolicJump::CalculateJumpArc(const plat::Vec3& start, const plat::Vec3& target, float height,
                                           float time) {
  const float t = std::clamp(time, 0.0f, 1.0f);
  plat::Vec3 p = start + (target - start) * t;
  p.y += std::sin(kPi * time) * height;
  return p;
}

// Grows with horizontal distance up to 10 units, and is at least half the height difference. With
// limits 1 and 3, a distance of 5 gives 2; a height difference of 8 raises that to 4.
float ParabolicJump::ArcHeight(const plat::Vec3& start, const plat::Vec3& target, float minHeight, float maxHeight) {
  const float dx = target.x - start.x, dz = target.z - start.z;
  const float h = std::sqrt(dx * dx + dz * dz);
  const float arc = minHeight + std::min(h / 10.0f, 1.0f) * (maxHeight - minHeight);
  return std::max(arc, std::fabs(target.y - start.y) * 0.5f);
}

void ParabolicJump::SimpleJump(const plat::Vec3& targetPos, bool isLocalPos) {
  // Idle motion also writes to the transform, so it is stopped before the jump takes over.
  if (auto* spin = getComponent<RotateConstantly>()) spin->StopRotating();
  if (auto* wobble = getComponent<RotateAndMoveAround>()) wobble->StopRotatingAndMoving();
  if (auto* sel = getComponent<SelectableAfterPlaced>()) sel->SetOutline(false);
  const bool arc = !simplyMovingWithoutJump;
  startRoutine(JumpToTarget(targetPos + targetPositionOffset, isLocalPos, arc, arc));
}

void ParabolicJump::SimpleMove(const plat::Vec3& targetPos, bool isLocalPos) {
  startRoutine(JumpToTarget(targetPos + targetPositionOffset, isLocalPos, false, false));
}

plat::Routine ParabolicJump::JumpToTarget(plat::Vec3 target, bool isLocalPos, bool canJump, bool canRotate) {
  plat::Transform& tr = transform();
  isJumping = true;
  float levitation = 0;
  if (auto* sel = getComponent<SelectableAfterPlaced>()) levitation = sel->levitateAmountRealWorldPosition.y;
  if (yMovementIsFixed) target.y = levitation;
  // Start and target must be in the same space, since the arc is interpolated between them.
  startPosition = isLocalPos ? tr.localPosition() : tr.position();
  previousPosition = startPosition;
  const float height = canJump ? ArcHeight(startPosition, target, minJumpHeight, maxJumpHeight) : 0.0f;
  startTime = plat::Time::time();
  currentRotationAtStart = tr.rotation();
  currentTarget = target;
  currentIsLocalPos = isLocalPos;
  // The cell being left may no longer hold what its highlight stood for.
  if (parentAtStartOfJump)
    if (auto* cell = parentAtStartOfJump->getComponent<CheckNeighbours>()) cell->TryToDisableHighlight();

  // Brings the piece to the fixed height first, moving in y alone, to within 0.1 units.
  if (yMovementIsFixed) {
    while (std::fabs(tr.position().y - levitation) > 0.1f) {
      const plat::Vec3 p = tr.position();
      tr.setPosition(plat::Vec3::moveTowards(p, {p.x, levitation, p.z}, simpleMovementSpeed * plat::Time::deltaTime()));
      co_await plat::nextFrame();
    }
  }
  // Written to the field itself, so it also applies to this object's later jumps.
  if (name().find("Grid_Nut2") != std::string::npos) jumpDuration = 0.15f;

  const bool leftOccupiedCell = parentAtStartOfJump && parentAtStartOfJump->getComponent<OccupiedGrid>();
  for (;;) {
    const float e = plat::Time::time() - startTime;
    // Time, not distance, ends the move: a slide that has not arrived by then is set onto the
    // target.
    if (e >= jumpDuration) {
      if (isLocalPos) tr.setLocalPosition(target);
      else tr.setPosition(target);
      FinishJumping();
      co_return;
    }
    const plat::Vec3 p = CalculateJumpArc(startPosition, target, height, e / jumpDuration);
    if (canJump) {
      if (isLocalPos) tr.setLocalPosition(p);
      else tr.setPosition(p);
    } else {
      tr.setPosition(plat::Vec3::moveTowards(tr.position(), target, simpleMovementSpeed * plat::Time::deltaTime()));
    }
    // Without movement since the last frame, as at time zero, there is no direction to face.
    if (canRotate && (p - previousPosition).sqrMagnitude() > 0) {
      // Looking at the previous point turns the piece's forward axis back along its path; the
      // offset below then corrects the pose for the model.
      tr.lookAt(previousPosition);
      const plat::Vec3& offset = leftOccupiedCell ? applyRotationOffsetAtStackChanging : applyRotationOffsetAtDealing;
      if (IsZero(offset)) tr.rotate(plat::Vec3::forward(), 90, plat::Space::Self);
      else tr.rotate(offset, plat::Space::Self);
    }
    previousPosition = p;
    co_await plat::nextFrame();
  }
}

// The last child counts as the top of the stack.
bool ParabolicJump::isTopOfParent() const {
  plat::Transform* parent = transform().parent();
  return parent && parent->childCount() > 0 && parent->child(parent->childCount() - 1) == &transform();
}

void ParabolicJump::FinishJumping() {
  // Ends the routine that called this, or one still under way when the call comes from outside, so
  // nothing moves the piece after it is placed.
  stopAllRoutines();
  plat::Transform& tr = transform();
  tr.setPosition(currentTarget);
  // A forced local rotation replaces the starting rotation and the dealing offset altogether.
  if (IsZero(localRotationForced)) {
    tr.setRotation(currentRotationAtStart);
    if (!IsZero(applyRotationOffsetAtDealing)) tr.rotate(applyRotationOffsetAtDealing, plat::Space::Self);
  } else {
    tr.setLocalEulerAngles(localRotationForced);
  }
  // For a local target the world placement above is provisional; this one decides.
  if (currentIsLocalPos) tr.setLocalPosition(currentTarget);
  CheckIfStackHasMatchingColors();
  ReCheckNeighbours();
  if (simulatingLevitateDownAtEnd) {
    auto* sel = getComponent<SelectableAfterPlaced>();
    auto* cell = getComponentInParent<GridChildrenAreSelectable>();
    if (sel && cell) {
      sel->SetLevitating(true);
      // The target is the stack place one index above the piece's own, plus the usual offset.
      sel->ChangeLevitation(cell->GetPos(tr.siblingIndex() + 1) + targetPositionOffset);
    }
  }
  if (changeRotationAtFinishedJump) {
    tr.setLocalRotation(plat::Quat::identity());
    tr.rotate(applyRotationAtFinishedJump, plat::Space::Self);
  }
  // Cleared before the event, so listeners already see the jump as finished and may start another.
  isJumping = false;
  if (auto* domino = getComponentInParent<DominoPointsManager>()) domino->RotateBasedOnMatchablePointsSide();
  OnFinishedJump.invoke();
  if (auto* check = getComponentInParent<CheckForMoreTargetPositions>()) check->CheckIfAnyTargetIsFree();
}

// Pieces with siblings above them skip the check, so a group landing in one cell leaves it to its
// top piece.
void ParabolicJump::CheckIfStackHasMatchingColors() {
  if (!isTopOfParent()) return;
  if (auto* cell = transform().parent()->getComponentInParent<CheckNeighbours>())
    cell->StartCheckMatchingColorsInStack(false);
}

// A move changes two stacks, so both the cell that was left and the one joined look at their
// neighbours again. Without a recorded starting parent, just the joined cell does.
void ParabolicJump::ReCheckNeighbours() {
  if (!isTopOfParent()) return;
  if (parentAtStartOfJump)
    if (auto* left = parentAtStartOfJump->getComponentInParent<CheckNeighbours>())
      left->StartCheckNeighbourColorsCoroutine(0, false);
  if (auto* joined = transform().parent()->getComponentInParent<CheckNeighbours>())
    joined->StartCheckNeighbourColorsCoroutine(0, false);
}

}  // namespace Vantorel
