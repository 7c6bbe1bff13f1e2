#pragma once
// Physics: static access to the current runtime's physics world for game
// code: casts and overlaps (hits sorted by distance, then collider instance
// id), gravity, the trigger rule of queries, ignore pairs and the collision
// matrix. Unlimited distances are PhysicsWorld::kInfinity. Bad input (zero
// direction, negative radius or distance, destroyed collider) logs and gives
// no hits.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Ray.h"
#include "platform/math/Vec3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

namespace plat {

class Collider;

class Physics {
 public:
  static constexpr float kInfinity = PhysicsWorld::kInfinity;  ///< no distance limit

  /// Closest hit of a ray.
  static bool raycast(const Vec3& origin, const Vec3& dir, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = kDefaultQueryMask, QueryTriggers q = QueryTriggers::UseGlobal);
  static bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                      LayerMask mask = kDefaultQueryMask, QueryTriggers q = QueryTriggers::UseGlobal);
  /// Whether a ray hits anything.
  static bool raycastAny(const Vec3& origin, const Vec3& dir, float maxDistance = kInfinity,
                         LayerMask mask = kDefaultQueryMask, QueryTriggers q = QueryTriggers::UseGlobal);
  /// Every collider a ray passes into.
  static std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& dir, float maxDistance = kInfinity,
                                            LayerMask mask = kDefaultQueryMask,
                                            QueryTriggers q = QueryTriggers::UseGlobal);
  static std::vector<RaycastHit> raycastAll(const Ray& ray, float maxDistance = kInfinity,
                                            LayerMask mask = kDefaultQueryMask,
                                            QueryTriggers q = QueryTriggers::UseGlobal);
  /// First hit of a swept sphere (a collider overlapped at the start is hit at distance 0).
  static bool sphereCast(const Vec3& origin, float radius, const Vec3& dir, RaycastHit& hit,
                         float maxDistance = kInfinity, LayerMask mask = kDefaultQueryMask,
                         QueryTriggers q = QueryTriggers::UseGlobal);
  /// Every hit of a swept sphere, those overlapped at the start included (distance 0, point = origin).
  static std::vector<RaycastHit> sphereCastAll(const Vec3& origin, float radius, const Vec3& dir,
                                               float maxDistance = kInfinity, LayerMask mask = kDefaultQueryMask,
                                               QueryTriggers q = QueryTriggers::UseGlobal);
  static std::vector<RaycastHit> sphereCastAll(const Ray& ray, float radius, float maxDistance = kInfinity,
                                               LayerMask mask = kDefaultQueryMask,
                                               QueryTriggers q = QueryTriggers::UseGlobal);
  /// Colliders overlapping a sphere, by instance id.
  static std::vector<Collider*> overlapSphere(const Vec3& center, float radius, LayerMask mask = kDefaultQueryMask,
                                              QueryTriggers q = QueryTriggers::UseGlobal);
  /// Colliders overlapping an oriented box, by instance id.
  static std::vector<Collider*> overlapBox(const Vec3& center, const Vec3& halfExtents,
                                           const Quat& rotation = Quat::identity(),
                                           LayerMask mask = kDefaultQueryMask,
                                           QueryTriggers q = QueryTriggers::UseGlobal);
  /// Whether anything overlaps a sphere.
  static bool checkSphere(const Vec3& center, float radius, LayerMask mask = kDefaultQueryMask,
                          QueryTriggers q = QueryTriggers::UseGlobal);

  static Vec3 gravity();                                   ///< default (0, -9.81, 0)
  static void setGravity(const Vec3& g);                   ///< applies to every body
  static bool queriesHitTriggers();                        ///< the UseGlobal rule (default true)
  static void setQueriesHitTriggers(bool on);              ///< changes the UseGlobal rule
  /// Stops (or restores) contacts between two colliders.
  static void ignoreCollision(Ref<Collider> a, Ref<Collider> b, bool ignore = true);
  static bool getIgnoreCollision(Ref<Collider> a, Ref<Collider> b);  ///< the pair is ignored
  /// Stops (or restores) contacts between two layers (collision matrix).
  static void ignoreLayerCollision(int a, int b, bool ignore = true);
  static bool getIgnoreLayerCollision(int a, int b);       ///< the layers do not collide
  static void syncTransforms();                            ///< pushes moved transforms into the simulation

 private:
  static PhysicsWorld* world();  // the current runtime's world (created on use), or null without a runtime
};

}  // namespace plat
