/*
 * Turns a configured local direction into a world ray, then reduces the physics hits to a list of
 * distinct objects. CastRay chains the three static helpers and keeps the result as references,
 * handing the caller plain pointers made from them.
 */
#include "framework/RayCaster.h"

#include <algorithm>

#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Vantorel {

namespace {
constexpr float kZeroLength = 1e-5f;
}

plat::Vec3 RayCaster::WorldDirection(const plat::Transform& caster, const plat::Vec3& local) {
  const float len = local.magnitude();
  if (len <= kZeroLength) return plat::Vec3::zero();
  return caster.transformDirection(local / len);
}

std::vector<plat::Ref<plat::GameObject>> RayCaster::ObjectsHit(const std::vector<plat::RaycastHit>& hits,
                                                               const plat::Transform& self) {
  std::vector<plat::Ref<plat::GameObject>> out;
  for (const plat::RaycastHit& hit : hits) {
    plat::Collider* c = hit.collider.get();
    if (!c) continue;
    // The body comes from the hit when it names one, else from the collider, so the self test
    // works either way.
    const plat::Transform* body = hit.transform ? hit.transform.get() : &c->bodyObject().transform();
    if (body == &self) continue;
    plat::GameObject* go = &c->gameObject();
    // A linear search instead of a set keeps the hit order; an object hit through two colliders is
    // listed at its first hit.
    if (std::none_of(out.begin(), out.end(), [&](const auto& r) { return r.get() == go; })) out.emplace_back(go);
  }
  return out;
}

std::vector<plat::GameObject*> RayCaster::Live(const std::vector<plat::Ref<plat::GameObject>>& objects) {
  std::vector<plat::GameObject*> out;
  for (const auto& r : objects)
    if (r) out.push_back(r.get());
  return out;
}

std::vector<plat::GameObject*> RayCaster::CastRay(const plat::Vec3& posToCastAt) {
  // Cleared first, so the early return below leaves no objects from the previous cast.
  collidingObjects.clear();
  const plat::Vec3 dir = WorldDirection(transform(), rayDirection);
  if (dir == plat::Vec3::zero()) return {};  // a ray without a direction meets nothing
  collidingObjects = ObjectsHit(plat::Physics::raycastAll(posToCastAt, dir, rayLength, layerMask), transform());
  return Live(collidingObjects);
}

}  // namespace Vantorel
