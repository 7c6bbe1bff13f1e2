#pragma once
// PhysicsWorld: the runtime's physics (Bullet), a module stepped once per
// fixed step. Each step it syncs transforms moved by code (static colliders
// and kinematic bodies follow them, moved dynamic bodies are teleported),
// runs one simulation step, writes dynamic poses back to their transforms,
// and reports contact and trigger enter / exit by comparing the touching
// pairs with the previous step's. A trigger exit tells a collider moving out
// from one leaving the world (disabled, deactivated, destroyed). A pair reports only when at least one side
// has a rigid body (kinematic counts). The Bullet world is created by the
// first collider or body. Get it with rt.module<PhysicsWorld>().
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/RuntimeModule.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/QueryTriggers.h"
#include "platform/physics/RaycastHit.h"

class btCollisionObject;
class btConvexShape;
class btTransform;

namespace plat {

struct ContactPoint;

class Collider;
class Rigidbody;
class HingeJoint;
class Transform;

class PhysicsWorld : public RuntimeModule {
 public:
  static constexpr float kInfinity = 1e30f;        ///< "no limit" for query distances
  static constexpr float kContactOffset = 0.01f;   ///< surfaces this close count as touching

  explicit PhysicsWorld(Runtime& rt);
  ~PhysicsWorld() override;

  void fixedStep(float dt) override;

  // Settings.
  Vec3 gravity() const { return gravity_; }                         ///< default (0, -9.81, 0)
  void setGravity(const Vec3& g);                                   ///< applies to every body
  bool queriesHitTriggers() const { return queriesHitTriggers_; }   ///< default true
  void setQueriesHitTriggers(bool on) { queriesHitTriggers_ = on; }
  void setLayerCollision(int a, int b, bool collide);               ///< collision matrix entry (both ways)
  bool layerCollision(int a, int b) const;                          ///< whether layers a and b collide
  void ignoreCollision(Collider& a, Collider& b, bool ignore = true);  ///< per-pair switch
  bool isIgnoring(const Collider& a, const Collider& b) const;      ///< the pair is ignored

  // Queries (hits sorted by distance, then collider instance id). Bad input logs and gives no hits.
  std::vector<RaycastHit> raycastAll(const Vec3& origin, const Vec3& dir, float maxDistance = kInfinity,
                                     LayerMask mask = kDefaultQueryMask, QueryTriggers q = QueryTriggers::UseGlobal);
  bool raycast(const Vec3& origin, const Vec3& dir, RaycastHit& hit, float maxDistance = kInfinity,
               LayerMask mask = kDefaultQueryMask, QueryTriggers q = QueryTriggers::UseGlobal);
  /// Every collider the swept sphere meets; those overlapping it at the start come first at distance 0.
  std::vector<RaycastHit> sphereCastAll(const Vec3& origin, float radius, const Vec3& dir,
                                        float maxDistance = kInfinity, LayerMask mask = kDefaultQueryMask,
                                        QueryTriggers q = QueryTriggers::UseGlobal);
  std::vector<Collider*> overlapSphere(const Vec3& center, float radius, LayerMask mask = kDefaultQueryMask,
                                       QueryTriggers q = QueryTriggers::UseGlobal);  ///< sorted by instance id
  std::vector<Collider*> overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation = Quat::identity(),
                                    LayerMask mask = kDefaultQueryMask,
                                    QueryTriggers q = QueryTriggers::UseGlobal);     ///< sorted by instance id
  bool checkSphere(const Vec3& center, float radius, LayerMask mask = kDefaultQueryMask,
                   QueryTriggers q = QueryTriggers::UseGlobal);                      ///< any overlap

  void syncTransforms();                  ///< pushes transforms moved by code into the simulation
  void prepare();                         ///< builds colliders, bodies and joints changed since the last sync
  bool hasSimulation() const { return scene_ != nullptr; }  ///< the Bullet world exists
  size_t colliderCount() const { return colliders_.size(); }  ///< colliders in the world
  size_t bodyCount() const { return bodies_.size(); }         ///< rigid bodies in the world
  size_t contactPairCount() const;        ///< touching pairs reported as entered

  // Membership, called by the components.
  void addCollider(Collider& c);
  void removeCollider(Collider& c);
  void colliderChanged(Collider& c);
  void addBody(Rigidbody& b);
  void removeBody(Rigidbody& b);
  void bodyChanged(Rigidbody& b);
  void teleport(Rigidbody& b);            ///< the body's transform was set on purpose: move it now
  void addJoint(HingeJoint& j);
  void removeJoint(HingeJoint& j);
  void jointChanged(HingeJoint& j);
  void applyLimits(HingeJoint& j);        ///< pushes a joint's limits into its built constraint

  struct Scene;  // Bullet objects and contact state (defined in the implementation)

 private:
  struct Side {  // one side of a broad-phase pair
    Collider* single = nullptr;  // the collider when the side has exactly one
    Rigidbody* body = nullptr;   // the rigid body it belongs to, if any
    int layer = 0;
  };
  static Side sideOf(const btCollisionObject* o);
  template <class T> static void removeSlot(std::vector<T*>& v, T& x);
  template <class T> void unfollow(const Transform& t, T& x);  ///< forgets x among the followers of t
  bool allowPair(const btCollisionObject* o0, const btCollisionObject* o1) const;
  Scene& scene();
  void markDirty(Collider& c);
  void markDirty(Rigidbody& b);
  void markDirty(HingeJoint& j);
  Rigidbody* findBody(const Collider& c) const;
  void buildCollider(Collider& c);
  void detachCollider(Collider& c);
  void buildBody(Rigidbody& b);
  void buildJoint(HingeJoint& j);
  void dropJoint(HingeJoint& j);
  void updatePose(Collider& c);
  void readdObject(Collider& c);
  void wakeAround(const btCollisionObject* o);
  void refilterLayers(int a, int b);
  void applySprings();
  Collider* colliderOf(const btCollisionObject* o, int index) const;
  void updateContacts();
  void deliverPair(Collider& a, Collider& b, bool trigger, bool enter, const std::vector<ContactPoint>* pointsFromA,
                   TriggerExitReason why = TriggerExitReason::Left);
  bool wantsTrigger(QueryTriggers q) const;
  bool passes(const Collider& c, LayerMask mask, QueryTriggers q) const;
  void addCandidates(const btCollisionObject* o, std::vector<Collider*>& out) const;
  void candidates(const Vec3& from, const Vec3& to, const Vec3& pad, std::vector<Collider*>& out);
  void candidatesInBox(const Vec3& mn, const Vec3& mx, std::vector<Collider*>& out);
  std::vector<Collider*> overlapShape(const btConvexShape& shape, const btTransform& pose, LayerMask mask,
                                      QueryTriggers q, bool firstOnly);

  std::unique_ptr<Scene> scene_;
  Vec3 gravity_{0, -9.81f, 0};
  bool queriesHitTriggers_ = true;
  uint32_t layerMatrix_[LayerMask::kLayerCount];
  std::vector<Collider*> colliders_;
  std::vector<Rigidbody*> bodies_;
  std::vector<HingeJoint*> joints_;
  std::vector<Collider*> dirtyColliders_;
  std::vector<Rigidbody*> dirtyBodies_;
  std::vector<HingeJoint*> dirtyJoints_;
  std::vector<Transform*> moved_;           // transforms that moved since the last sync
  std::vector<Rigidbody*> movedBodies_;     // and their bodies and colliders
  std::vector<Collider*> movedColliders_;
  uint64_t seenParentChange_ = ~0ull;
  bool preparing_ = false;
};

}  // namespace plat
