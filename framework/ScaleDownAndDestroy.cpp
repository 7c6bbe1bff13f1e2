/*
 * Shrinks the local scale to zero in a routine, one step a frame, then asks the runtime to remove
 * the object.
 */
#include "framework/ScaleDownAndDestroy.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"

namespace Vantorel {

void ScaleDownAndDestroy::start() { startRoutine(shrink()); }

plat::Routine ScaleDownAndDestroy::shrink() {
  plat::Transform& tr = transform();
  const plat::Vec3 from = tr.localScale();
  float t = 0;
  // A duration of zero skips the loop, and with it the division by duration, so the object is
  // removed without shrinking.
  while (t < duration) {
    t += plat::Time::deltaTime();
    tr.setLocalScale(plat::Vec3::lerp(from, plat::Vec3::zero(), plat::mathf::clamp01(t / duration)));
    co_await plat::nextFrame();
  }
  tr.setLocalScale(plat::Vec3::zero());
  gameObject().runtime().destroy(&gameObject());
}

}  // namespace Vantorel
