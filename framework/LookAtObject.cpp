/*
 * Rebuilds the faced point on each update from both objects' current positions.
 */
#include "framework/LookAtObject.h"

#include "platform/core/Transform.h"

namespace Vantorel {

void LookAtObject::update() {
  plat::Transform* other = objectToLookAt.get();
  if (!other) return;
  plat::Transform& tr = transform();
  const plat::Vec3 own = tr.position();
  const plat::Vec3 at = other->position();
  target = plat::Vec3(fixRotationOnX ? at.x : own.x, fixRotationOnY ? at.y : own.y, fixRotationOnZ ? at.z : own.z);
  tr.lookAt(target);
  // lookAt sets the facing anew each time, so the offset does not add up over frames.
  tr.rotate(rotationOffset, plat::Space::Self);
}

}  // namespace Vantorel
