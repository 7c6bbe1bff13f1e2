/*
 * Scales the turn by the frame time, so the speed does not depend on the frame rate.
 */
#include "framework/AutoRotate.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void AutoRotate::update() {
  transform().rotate(plat::Vec3::up(), rotationSpeed * plat::Time::deltaTime(), plat::Space::Self);
}

}  // namespace Vantorel
