/*
 * Snaps a position to a lattice around the controller by rounding each axis separately; both
 * lookups end in the static rule.
 */
#include "stacks/GridMovementsController.h"

#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"

namespace Vantorel {

plat::Vec3 GridMovementsController::ClosestPoint(const plat::Vec3& origin, const plat::Vec3& steps, const plat::Vec3& p) {
  // With origin 1, step 2 and coordinate 4.2, 3.2 / 2 = 1.6 rounds to 2, giving 5. The zero-step
  // case avoids dividing by zero.
  auto axis = [](float o, float step, float v) { return step == 0 ? v : o + step * plat::mathf::round((v - o) / step); };
  return {axis(origin.x, steps.x, p.x), axis(origin.y, steps.y, p.y), axis(origin.z, steps.z, p.z)};
}

plat::Vec3 GridMovementsController::GetClosestGridPoint(const plat::Vec3& position) const {
  return ClosestPoint(transform().position(), {xStep, yStep, zStep}, position);
}

plat::Vec3 GridMovementsController::GetClosestGridPoint(const plat::Transform& t) const {
  return GetClosestGridPoint(t.position());
}

}  // namespace Vantorel
