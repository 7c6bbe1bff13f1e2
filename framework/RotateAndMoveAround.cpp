/*
 * Makes an object wander around a recorded pose by easing towards random targets.
 * StartToRotateAndMove records the pose and draws the first targets, and lateUpdate moves the
 * object a fraction of the way each frame. New targets come from arrival or from a timer that
 * SelectNewTargets sets for itself.
 */
#include "framework/RotateAndMoveAround.h"

#include "platform/core/Random.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace Vantorel {

namespace {
constexpr float kReachedDegrees = 1.0f;
constexpr float kReachedDot = 0.999999f;
constexpr float kReachedDistance = 0.001f;
constexpr float kMinReselect = 0.6f;
constexpr float kMaxReselect = 2.0f;

bool rotationReached(const plat::Quat& a, const plat::Quat& b) {
  // The absolute value matters because a quaternion and its negative describe the same rotation.
  return plat::Quat::angle(a, b) < kReachedDegrees || plat::mathf::abs(plat::Quat::dot(a, b)) > kReachedDot;
}
}  // namespace

void RotateAndMoveAround::registerOps(plat::OpTable<RotateAndMoveAround>& t) {
  t.add("StartToRotateAndMove", &RotateAndMoveAround::StartToRotateAndMove);
  t.add("StopRotatingAndMoving", &RotateAndMoveAround::StopRotatingAndMoving);
  t.add("SelectNewTargets", &RotateAndMoveAround::SelectNewTargets);
}

void RotateAndMoveAround::start() {
  if (canRotateAtStart) StartToRotateAndMove();
}

void RotateAndMoveAround::StartToRotateAndMove() {
  // The pose must be recorded before SelectNewTargets runs, since the targets are built from it.
  rotationAtStart = transform().rotation();
  positionAtStart = transform().position();
  isRotating = true;
  SelectNewTargets();
}

void RotateAndMoveAround::StopRotatingAndMoving() {
  isRotating = false;
  transform().setPositionAndRotation(positionAtStart, rotationAtStart);
}

void RotateAndMoveAround::SelectNewTargets() {
  const float rx = plat::Random::range(minRot.x, maxRot.x);
  const float ry = plat::Random::range(minRot.y, maxRot.y);
  const float rz = plat::Random::range(minRot.z, maxRot.z);
  const float px = plat::Random::range(minPos.x, maxPos.x);
  const float py = plat::Random::range(minPos.y, maxPos.y);
  const float pz = plat::Random::range(minPos.z, maxPos.z);
  // Targets are relative to the recorded pose, not the present one, so the wobble cannot drift
  // away over time.
  targetRotation = rotationAtStart * plat::Quat::euler(rx, ry, rz);
  targetPosition = positionAtStart + plat::Vec3(px, py, pz);
  // Dropping the pending call first keeps a single timer running when targets are drawn early on
  // arrival.
  cancelInvoke("SelectNewTargets");
  invoke("SelectNewTargets", plat::Random::range(kMinReselect, kMaxReselect));
}

void RotateAndMoveAround::lateUpdate() {
  if (!isRotating) return;
  plat::Transform& tr = transform();
  const float dt = plat::Time::deltaTime();
  bool reached = false;
  if (canRotate) {
    // At rotationSpeed 0.5 and 0.02 s per frame, this covers 1% of the remaining turn. Such easing
    // only creeps closer, so the threshold below decides when the target counts as reached.
    plat::Quat r = plat::Quat::lerp(tr.rotation(), targetRotation, rotationSpeed * dt);
    if (rotationReached(r, targetRotation)) {
      r = targetRotation;
      reached = true;
    }
    tr.setRotation(r);
  }
  if (canMove) {
    plat::Vec3 p = plat::Vec3::lerp(tr.position(), targetPosition, movementSpeed * dt);
    if (plat::Vec3::distance(p, targetPosition) < kReachedDistance) {
      p = targetPosition;
      reached = true;
    }
    tr.setPosition(p);
  }
  // Reaching either the turn or the offset is enough to redraw both. It is done last so that both
  // steps above work on the same pair of targets.
  if (reached) SelectNewTargets();
}

}  // namespace Vantorel
