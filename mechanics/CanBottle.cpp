/*
 * Flies a can to a target that is already its parent, along the same arc that boxes use.
 */
#include "mechanics/CanBottle.h"

#include <cmath>

#include "mechanics/BoxJumpController.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace Vantorel {

void CanBottle::JumpToTarget(plat::Transform* target) {
  if (!target) return;
  transform().setParent(target, true);
  startRoutine(Jump(target));
}

plat::Routine CanBottle::Jump(plat::Ref<plat::Transform> target) {
  isJumpingToBox = true;
  const plat::Vec3 start = transform().position();
  float elapsed = 0;
  while (elapsed < jumpDuration && target) {
    elapsed += plat::Time::deltaTime();
    const float t = plat::mathf::clamp01(elapsed / jumpDuration);
    // The target's position is read each frame, so the can follows a box that is itself moving.
    transform().setPosition(BoxJumpController::ArcPoint(start, target->position(), jumpHeight, t));
    co_await plat::nextFrame();
  }
  // Removes any offset left if the target moved after the last step.
  transform().setLocalPosition(plat::Vec3::zero());
  isJumpingToBox = false;
}

}  // namespace Vantorel
