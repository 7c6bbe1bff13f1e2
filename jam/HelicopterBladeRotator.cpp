/*
 * Turns blades by rate times frame time, so the spin does not depend on frame rate.
 */
#include "jam/HelicopterBladeRotator.h"

#include "platform/core/Time.h"
#include "platform/core/Transform.h"

void HelicopterBladeRotator::update() {
  const float dt = plat::Time::deltaTime();
  for (const Blade& b : blades)
    if (b.bladeTransform) b.bladeTransform->rotate(b.rotationSpeed * (dt * b.speed), plat::Space::Self);
}
