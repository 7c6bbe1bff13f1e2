/*
 * Turns the object a little in each late update while its switch is on; the two registered
 * operations only flip that switch.
 */
#include "framework/RotateConstantly.h"

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Vantorel {

void RotateConstantly::registerOps(plat::OpTable<RotateConstantly>& t) {
  t.add("StartToRotate", &RotateConstantly::StartToRotate);
  t.add("StopRotating", &RotateConstantly::StopRotating);
}

void RotateConstantly::lateUpdate() {
  if (!isRotating) return;
  // With the defaults, 90 degrees times 0.5 gives 45 degrees a second about y, whatever the frame
  // rate.
  plat::Vec3 step = rotateAmount * (rotationSpeed * plat::Time::deltaTime());
  if (rotatingDifferentDirection) step = -step;
  transform().rotate(step, isRotatingOnLocalAxis ? plat::Space::Self : plat::Space::World);
}

}  // namespace Vantorel
