/*
 * Static front to the physics world of the current runtime. Calls fetch the world through world
 * and forward to it, and the overloads taking a Ray unpack it and call the vector form. With no
 * runtime, world logs an error, queries return false or an empty list, setters do nothing and the
 * settings read back as fixed defaults.
 */
#include "platform/physics/Physics.h"

#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"

namespace plat {

// The pointer is looked up on each call and not stored, so a later runtime's world is picked up
// without any reset. Callers must test for null, which here means that no runtime exists.
PhysicsWorld* Physics::world() {
  Runtime* rt = Runtime::tryCurrent();
  if (!rt) {
    Log::error("Physics: no runtime exists");
    return nullptr;
  }
  return &rt->module<PhysicsWorld>();
}

bool Physics::raycast(const Vec3& origin, const Vec3& dir, RaycastHit& hit, float maxDistance, LayerMask mask,
                      QueryTriggers q) {
  // Cleared before the lookup, so a cast that fails for lack of a runtime does not leave an
  // earlier hit in the caller's variable.
  hit = RaycastHit{};
  PhysicsWorld* w = world();
  return w && w->raycast(origin, dir, hit, maxDistance, mask, q);
}

bool Physics::raycast(const Ray& ray, RaycastHit& hit, float maxDistance, LayerMask mask, QueryTriggers q) {
  return raycast(ray.origin, ray.direction, hit, maxDistance, mask, q);
}

// Does the same work as raycast and drops the hit record, so it saves the caller a variable but no
// time.
bool Physics::raycastAny(const Vec3& origin, const Vec3& dir, float maxDistance, LayerMask mask, QueryTriggers q) {
  RaycastHit hit;
  return raycast(origin, dir, hit, maxDistance, mask, q);
}

std::vector<RaycastHit> Physics::raycastAll(const Vec3& origin, const Vec3& dir, float maxDistance, LayerMask mask,
                                            QueryTriggers q) {
  PhysicsWorld* w = world();
  return w ? w->raycastAll(origin, dir, maxDistance, mask, q) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::raycastAll(const Ray& ray, float maxDistance, LayerMask mask, QueryTriggers q) {
  return raycastAll(ray.origin, ray.direction, maxDistance, mask, q);
}

bool Physics::sphereCast(const Vec3& origin, float radius, const Vec3& dir, RaycastHit& hit, float maxDistance,
                         LayerMask mask, QueryTriggers q) {
  std::vector<RaycastHit> hits = sphereCastAll(origin, radius, dir, maxDistance, mask, q);
  // Reports the first entry, so the result depends on the order in which sphereCastAll returns its
  // hits. All hits are gathered even though one is kept.
  hit = hits.empty() ? RaycastHit{} : hits.front();
  return !hits.empty();
}

std::vector<RaycastHit> Physics::sphereCastAll(const Vec3& origin, float radius, const Vec3& dir, float maxDistance,
                                               LayerMask mask, QueryTriggers q) {
  PhysicsWorld* w = world();
  return w ? w->sphereCastAll(origin, radius, dir, maxDistance, mask, q) : std::vector<RaycastHit>{};
}

std::vector<RaycastHit> Physics::sphereCastAll(const Ray& ray, float radius, float maxDistance, LayerMask mask,
                                               QueryTriggers q) {
  return sphereCastAll(ray.origin, radius, ray.direction, maxDistance, mask, q);
}

// The result holds plain pointers, not Ref, so an entry does not turn null when its collider is
// destroyed later.
std::vector<Collider*> Physics::overlapSphere(const Vec3& center, float radius, LayerMask mask, QueryTriggers q) {
  PhysicsWorld* w = world();
  return w ? w->overlapSphere(center, radius, mask, q) : std::vector<Collider*>{};
}

std::vector<Collider*> Physics::overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                           LayerMask mask, QueryTriggers q) {
  PhysicsWorld* w = world();
  return w ? w->overlapBox(center, halfExtents, rotation, mask, q) : std::vector<Collider*>{};
}

bool Physics::checkSphere(const Vec3& center, float radius, LayerMask mask, QueryTriggers q) {
  PhysicsWorld* w = world();
  return w && w->checkSphere(center, radius, mask, q);
}

Vec3 Physics::gravity() {
  PhysicsWorld* w = world();
  return w ? w->gravity() : Vec3(0, -9.81f, 0);
}

void Physics::setGravity(const Vec3& g) {
  if (PhysicsWorld* w = world()) w->setGravity(g);
}

bool Physics::queriesHitTriggers() {
  PhysicsWorld* w = world();
  // Answers true when there is no world, unlike the other yes or no queries here.
  return !w || w->queriesHitTriggers();
}

void Physics::setQueriesHitTriggers(bool on) {
  if (PhysicsWorld* w = world()) w->setQueriesHitTriggers(on);
}

void Physics::ignoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore) {
  // Both references are dereferenced below, so this has to come first. getIgnoreCollision makes
  // the same test but answers false without logging.
  if (!a || !b) {
    Log::error("Physics.ignoreCollision: a collider is null or destroyed");
    return;
  }
  if (PhysicsWorld* w = world()) w->ignoreCollision(*a, *b, ignore);
}

bool Physics::getIgnoreCollision(Ref<Collider> a, Ref<Collider> b) {
  if (!a || !b) return false;
  PhysicsWorld* w = world();
  return w && w->isIgnoring(*a, *b);
}

void Physics::ignoreLayerCollision(int a, int b, bool ignore) {
  // The world stores whether layers collide, the opposite sense, so ignore = true is passed on as
  // false. getIgnoreLayerCollision turns it back.
  if (PhysicsWorld* w = world()) w->setLayerCollision(a, b, !ignore);
}

bool Physics::getIgnoreLayerCollision(int a, int b) {
  PhysicsWorld* w = world();
  // Without a world the answer is false, meaning the pair is not ignored.
  return w && !w->layerCollision(a, b);
}

void Physics::syncTransforms() {
  // Collider::bounds and Collider::raycast run this sync themselves, so they need no call here
  // beforehand.
  if (PhysicsWorld* w = world()) w->syncTransforms();
}

}  // namespace plat
