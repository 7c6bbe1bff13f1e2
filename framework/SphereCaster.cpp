/*
 * Probes for objects with a sphere, either swept along a direction or held in place. Both ways
 * fill the same hit list, so RayCaster::ObjectsHit reduces them by one set of rules before the
 * result is stored and returned as plain pointers.
 */
#include "framework/SphereCaster.h"

#include "framework/RayCaster.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Vantorel {

std::vector<plat::GameObject*> SphereCaster::CastSphere(const plat::Vec3& posToCastAt) {
  collidingObjects.clear();
  const plat::Vec3 dir = RayCaster::WorldDirection(transform(), sphereCastDirection);
  std::vector<plat::RaycastHit> hits;
  if (dir == plat::Vec3::zero()) {
    // No sweep: what the sphere overlaps where it stands.
    for (plat::Collider* c : plat::Physics::overlapSphere(posToCastAt, sphereRadius, layerMask)) {
      // An overlap yields only a collider, so a hit is built by hand with the sphere's centre as
      // its point.
      plat::RaycastHit h;
      h.collider = c;
      h.point = posToCastAt;
      hits.push_back(h);
    }
  } else {
    hits = plat::Physics::sphereCastAll(posToCastAt, sphereRadius, dir, castDistance, layerMask);
  }
  collidingObjects = RayCaster::ObjectsHit(hits, transform());
  return RayCaster::Live(collidingObjects);
}

}  // namespace Vantorel
