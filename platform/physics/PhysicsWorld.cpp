/*
 * Keeps a Bullet dynamics world in step with the engine's colliders, rigid bodies and hinge
 * joints, and answers casts and overlap queries against it. Changes to a component just mark it
 * dirty; prepare() later rebuilds the Bullet objects in the order colliders, bodies, joints,
 * because each stage needs the results of the one before. fixedStep() pushes moved transforms in,
 * applies joint springs, runs one Bullet step, writes dynamic poses back and then compares
 * touching pairs with the previous set to report enters and exits. Queries push moved transforms
 * in too, collect candidates from the broad phase and test each against its own shape. The Bullet
 * state lives in a Scene made on first need, so steps and queries return early while there is
 * none.
 */
#include "platform/physics/PhysicsWorld.h"

#include <btBulletDynamicsCommon.h>
#include <BulletCollision/CollisionShapes/btEmptyShape.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkConvexCast.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkEpaPenetrationDepthSolver.h>
#include <BulletCollision/NarrowPhaseCollision/btGjkPairDetector.h>
#include <BulletCollision/NarrowPhaseCollision/btPointCollector.h>
#include <BulletCollision/NarrowPhaseCollision/btVoronoiSimplexSolver.h>

#include <algorithm>
#include <cmath>
#include <unordered_map>
#include <type_traits>
#include <unordered_set>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Collision.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

namespace plat {

using bt::fromBt;
using bt::toBt;

namespace {

constexpr int kColliderObject = 1;  // user index of a collider's own collision object
constexpr int kBodyObject = 2;      // user index of a rigid body
// An infinite distance would give the broad phase an infinite end point, so casts use
// min(maxDistance, 1e5) there. A collider lying wholly beyond 100000 units is therefore not found,
// even by an unlimited cast.
constexpr float kMaxCast = 1e5f;    // reach of the broad phase for unlimited casts
constexpr float kPi = 3.14159265358979f;

/// Unordered pair of collider instance ids, lower first.
struct PairKey {
  int64_t a = 0, b = 0;
  bool operator==(const PairKey& o) const { return a == o.a && b == o.b; }
  bool operator<(const PairKey& o) const { return a != o.a ? a < o.a : b < o.b; }
};
struct PairKeyHash {
  size_t operator()(const PairKey& k) const {
    // Multiplying the first id keeps pairs apart that a plain xor would merge: with an identity
    // hash, {1, 2} and {4, 7} would both give 3.
    return std::hash<int64_t>()(k.a) * 1000003u ^ std::hash<int64_t>()(k.b);
  }
};
// Ordering the ids makes the key the same whichever way round the colliders come: ids 9 and 4 give
// {4, 9} both times. Lookups in the touching and ignored sets depend on this.
PairKey keyOf(const Collider& x, const Collider& y) {
  const int64_t i = x.instanceId(), j = y.instanceId();
  return i < j ? PairKey{i, j} : PairKey{j, i};
}

/// One touching pair; `a` has the lower instance id.
struct PairState {
  Ref<Collider> a, b;
  // Remembered so that a pair whose kind changes while it touches ends as the old kind and begins
  // again as the new one.
  bool trigger = false;
  bool entered = false;  // its enter was delivered (an exit is only reported after one)
};

bool sameVec(const Vec3& p, const Vec3& q, float eps) {
  return std::fabs(p.x - q.x) <= eps && std::fabs(p.y - q.y) <= eps && std::fabs(p.z - q.z) <= eps;
}

/// Bullet's damping factor that gives v / (1 + drag * dt) per step of dt.
float dampingFor(float drag, float dt) {
  if (drag <= 0 || dt <= 0) return 0;
  // Bullet multiplies velocity by (1 - damping)^dt each step, so the wanted factor 1 / (1 + drag *
  // dt) is raised to 1 / dt first. With drag 1 and dt 0.02 the factor is 0.9804, its 50th power is
  // about 0.37 and the damping is about 0.63. The result depends on dt, so fixedStep() recomputes
  // it when the step length changes.
  return std::clamp(1.0f - std::pow(1.0f / (1.0f + drag * dt), 1.0f / dt), 0.0f, 1.0f);
}

/// Closest-distance test between two convex shapes (negative when they penetrate).
struct DistanceResult : btDiscreteCollisionDetectorInterface::Result {
  bool has = false;
  btScalar distance = BT_LARGE_FLOAT;
  void setShapeIdentifiersA(int, int) override {}
  void setShapeIdentifiersB(int, int) override {}
  void addContactPoint(const btVector3&, const btVector3&, btScalar depth) override {
    has = true;
    // The value passed in is a signed separation, so the smallest one is the deepest contact.
    distance = std::min(distance, depth);
  }
};

// GJK measures the gap between separate shapes, and the EPA solver supplies the depth once they
// penetrate, reported as a negative distance. Exact touching (distance 0) counts as overlap; if
// the detector reports no point, the answer is false.
bool convexOverlap(const btConvexShape* a, const btTransform& ta, const btConvexShape* b, const btTransform& tb) {
  btVoronoiSimplexSolver simplex;
  btGjkEpaPenetrationDepthSolver epa;
  btGjkPairDetector gjk(a, b, &simplex, &epa);
  btDiscreteCollisionDetectorInterface::ClosestPointInput in;
  in.m_transformA = ta;
  in.m_transformB = tb;
  DistanceResult r;
  gjk.getClosestPoints(in, r, nullptr);
  return r.has && r.distance <= 0;
}

/// Clips the segment origin + dir * [0, reach] to a box; false when it misses.
bool clipToBox(const Vec3& o, const Vec3& d, float reach, const Vec3& mn, const Vec3& mx, float& t0, float& t1) {
  // Narrows [t0, t1] by the entry and exit distances of each axis in turn. From the origin along
  // +x with reach 10, a box spanning x 3 to 5 gives t0 = 3 and t1 = 5; with reach 2 the range
  // becomes 3 to 2, which is a miss. A start inside the box keeps t0 = 0.
  t0 = 0;
  t1 = reach;
  for (int i = 0; i < 3; ++i) {
    // A direction with almost no component on this axis can't be divided by. The segment then
    // stays at one coordinate, so it is enough that the origin lies between the two faces.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < mn[i] || o[i] > mx[i]) return false;
      continue;
    }
    float a = (mn[i] - o[i]) / d[i];
    float b = (mx[i] - o[i]) / d[i];
    // Travelling in the negative direction meets the max face first, so the two distances come out
    // reversed.
    if (a > b) std::swap(a, b);
    t0 = std::max(t0, a);
    t1 = std::min(t1, b);
    if (t0 > t1) return false;
  }
  return true;
}

bool validVec(const Vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Equal distances fall back to the instance id, so the order doesn't depend on how the broad phase
// visited the colliders. raycast() relies on the front element being the closest hit.
void sortHits(std::vector<RaycastHit>& hits) {
  std::sort(hits.begin(), hits.end(), [](const RaycastHit& x, const RaycastHit& y) {
    if (x.distance != y.distance) return x.distance < y.distance;
    return x.collider->instanceId() < y.collider->instanceId();
  });
}

RaycastHit makeHit(Collider& c, const Vec3& point, const Vec3& normal, float distance) {
  RaycastHit h;
  h.point = point;
  h.normal = normal;
  h.distance = distance;
  h.collider = Ref<Collider>(&c);
  Rigidbody* rb = c.attachedRigidbody();
  h.rigidbody = Ref<Rigidbody>(rb);
  // For a collider held by a body, the hit's transform is the body's and not the collider's own.
  h.transform = Ref<Transform>(rb ? &rb->transform() : &c.transform());
  return h;
}

}  // namespace

// ---------------------------------------------------------------- scene

struct PhysicsWorld::Scene {
  /// Decides which broad-phase pairs are examined: at least one side has a
  /// rigid body, the layers collide, the pair is not ignored, not one body.
  struct PairFilter : btOverlapFilterCallback {
    PhysicsWorld* owner = nullptr;
    bool needBroadphaseCollision(btBroadphaseProxy* p0, btBroadphaseProxy* p1) const override {
      return owner->allowPair(static_cast<const btCollisionObject*>(p0->m_clientObject),
                              static_cast<const btCollisionObject*>(p1->m_clientObject));
    }
  };

  explicit Scene(PhysicsWorld& w) {
    filter.owner = &w;
    // Installing a filter callback replaces Bullet's own group and mask test, so allowPair() alone
    // decides. The owner must be set first, because the callback reads it for each new overlap.
    world.getPairCache()->setOverlapFilterCallback(&filter);
    // With this off, Bullet refreshes the boxes of active objects by itself. Code that moves an
    // object from outside therefore has to call updateSingleAabb(), as teleport(), updatePose()
    // and syncTransforms() do.
    world.setForceUpdateAllAabbs(false);  // static objects are updated when moved
  }
  // Constraints go first because they refer to bodies, then the objects, then the shapes those
  // objects used. Both loops run backwards, so removing an entry doesn't disturb the indices still
  // to come.
  ~Scene() {
    for (int i = world.getNumConstraints() - 1; i >= 0; --i) {
      btTypedConstraint* c = world.getConstraint(i);
      world.removeConstraint(c);
      delete c;
    }
    btCollisionObjectArray& objs = world.getCollisionObjectArray();
    for (int i = objs.size() - 1; i >= 0; --i) {
      btCollisionObject* o = objs[i];
      world.removeCollisionObject(o);
      // The shared empty shape is a member of the scene and must not reach the delete loop.
      if (o->getCollisionShape() != &empty) graveyard.push_back(o->getCollisionShape());
      delete o;
    }
    // The same shape can be listed more than once; sorting and removing duplicates prevents a
    // double delete.
    std::sort(graveyard.begin(), graveyard.end());
    graveyard.erase(std::unique(graveyard.begin(), graveyard.end()), graveyard.end());
    for (btCollisionShape* s : graveyard) delete s;
  }

  // Members are destroyed in reverse order, so the world goes before the solver, broad phase,
  // dispatcher and configuration it points to. Keep these five declarations in this order.
  btDefaultCollisionConfiguration config;
  btCollisionDispatcher dispatcher{&config};
  btDbvtBroadphase broadphase;
  btSequentialImpulseConstraintSolver solver;
  btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &config};
  PairFilter filter;
  btEmptyShape empty;                        // shape of a body without solid colliders
  std::vector<btCollisionShape*> graveyard;  // replaced shapes, freed once nothing refers to them
  std::unordered_map<PairKey, PairState, PairKeyHash> pairs;  // touching pairs already reported
  // Holds ids and not pointers, and removeCollider() leaves it alone, so an ignored pair stays
  // ignored when one of its colliders is removed and added again.
  std::unordered_set<PairKey, PairKeyHash> ignored;
  // Step length for which the bodies' current damping values were computed.
  float dampingDt = 0.02f;
  struct Followers {
    std::vector<Rigidbody*> bodies;
    std::vector<Collider*> colliders;
  };
  // The bodies and colliders in the world on each transform, found when it moves.
  std::unordered_map<const Transform*, Followers> followers;
};

PhysicsWorld::PhysicsWorld(Runtime& rt) : RuntimeModule(rt) {
  // One row per layer and one bit per other layer; all bits set means that at the start each layer
  // collides with each other one and with itself.
  for (uint32_t& row : layerMatrix_) row = ~0u;
}

PhysicsWorld::~PhysicsWorld() {
  for (Collider* c : colliders_) c->world_ = nullptr;
  for (Rigidbody* b : bodies_) {
    b->world_ = nullptr;
    b->rb_ = nullptr;
  }
  for (HingeJoint* j : joints_) {
    j->world_ = nullptr;
    j->constraint_ = nullptr;
  }
  // The scene goes last: its destructor deletes the rigid bodies and constraints that the loops
  // above have just cut loose from their components.
  scene_.reset();
}

// Creates the Bullet world on first use. Gravity set before that moment was just stored in
// gravity_, so it is handed over here.
PhysicsWorld::Scene& PhysicsWorld::scene() {
  if (!scene_) {
    scene_ = std::make_unique<Scene>(*this);
    scene_->world.setGravity(toBt(gravity_));
    scene_->dampingDt = runtime().time().fixedDeltaTime;
  }
  return *scene_;
}

// Trigger pairs count as well as collisions. The number changes with each contact update and drops
// when removeCollider() ends pairs.
size_t PhysicsWorld::contactPairCount() const { return scene_ ? scene_->pairs.size() : 0; }

// ---------------------------------------------------------------- pair rules

PhysicsWorld::Side PhysicsWorld::sideOf(const btCollisionObject* o) {
  // Turns a Bullet object back into engine terms. `single` is the one collider the object stands
  // for; a body with several parts leaves it null, because which part touches is known only from
  // the contact points.
  Side s;
  if (o->getUserIndex() == kColliderObject) {
    auto* c = static_cast<Collider*>(o->getUserPointer());
    s.single = c;
    s.body = c->body_;
    s.layer = c->gameObject().layer();
  } else if (o->getUserIndex() == kBodyObject) {
    auto* b = static_cast<Rigidbody*>(o->getUserPointer());
    s.body = b;
    s.single = b->parts_.size() == 1 ? b->parts_[0] : nullptr;
    s.layer = b->gameObject().layer();
  }
  return s;
}

bool PhysicsWorld::allowPair(const btCollisionObject* o0, const btCollisionObject* o1) const {
  const Side s0 = sideOf(o0), s1 = sideOf(o1);
  if (!s0.body && !s1.body) return false;  // static against static never reports
  if (s0.body == s1.body) return false;    // parts of one body
  // A body with no solid parts carries the empty shape and has nothing to touch with. Its triggers
  // have collision objects of their own and are judged separately.
  if (s0.body && !s0.single && s0.body->parts_.empty() && o0->getUserIndex() == kBodyObject) return false;
  if (s1.body && !s1.single && s1.body->parts_.empty() && o1->getUserIndex() == kBodyObject) return false;
  if (!layerCollision(s0.layer, s1.layer)) return false;
  // The ignored set can be consulted here only when each side stands for exactly one collider. For
  // bodies of several parts, updateContacts() looks again once the touching part is known.
  if (s0.single && s1.single && scene_ && scene_->ignored.count(keyOf(*s0.single, *s1.single))) return false;
  return true;
}

bool PhysicsWorld::layerCollision(int a, int b) const {
  // An index outside the matrix counts as not colliding, which also keeps the shift below within
  // the width of a row.
  if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) return false;
  return (layerMatrix_[a] >> b) & 1u;
}

void PhysicsWorld::setLayerCollision(int a, int b, bool collide) {
  if (a < 0 || a >= LayerMask::kLayerCount || b < 0 || b >= LayerMask::kLayerCount) {
    Log::error("PhysicsWorld.setLayerCollision: layers ", a, " and ", b, " must be 0..31");
    return;
  }
  // Without a change there is nothing to re-examine, and the removal and re-adding done by
  // refilterLayers() is saved.
  if (layerCollision(a, b) == collide) return;
  if (collide) {
    // Both bits are written so the matrix stays symmetric: for layers 3 and 8, bit 8 of row 3 and
    // bit 3 of row 8. layerCollision() can then read either row.
    layerMatrix_[a] |= 1u << b;
    layerMatrix_[b] |= 1u << a;
  } else {
    layerMatrix_[a] &= ~(1u << b);
    layerMatrix_[b] &= ~(1u << a);
  }
  refilterLayers(a, b);
}

void PhysicsWorld::ignoreCollision(Collider& a, Collider& b, bool ignore) {
  if (!a.alive() || !b.alive() || a.pendingDestroy() || b.pendingDestroy()) {
    Log::error("Physics.ignoreCollision: a collider is destroyed");
    return;
  }
  if (&a == &b) return;
  // Creates the scene if needed, so a pair can be ignored before anything is simulated.
  Scene& s = scene();
  const PairKey k = keyOf(a, b);
  if (ignore) {
    if (!s.ignored.insert(k).second) return;
  } else {
    if (!s.ignored.erase(k)) return;
  }
  // Re-examine the pair: re-adding one side makes the broad phase ask the filter again.
  prepare();
  if (a.world_ == this) readdObject(a);
  else if (b.world_ == this) readdObject(b);
}

bool PhysicsWorld::isIgnoring(const Collider& a, const Collider& b) const {
  return scene_ && scene_->ignored.count(keyOf(a, b)) > 0;
}

void PhysicsWorld::refilterLayers(int a, int b) {
  if (!scene_) return;
  prepare();
  // Solid parts of a body have no object of their own and aren't collected here. They are covered
  // by re-adding the body, whose own layer is the one sideOf() reports.
  std::vector<Collider*> own;
  std::vector<Rigidbody*> bodies;
  for (Collider* c : colliders_) {
    const int l = c->gameObject().layer();
    if (c->object_ && (l == a || l == b)) own.push_back(c);
  }
  for (Rigidbody* rb : bodies_) {
    const int l = rb->gameObject().layer();
    if (rb->rb_ && (l == a || l == b)) bodies.push_back(rb);
  }
  for (Collider* c : own) readdObject(*c);
  for (Rigidbody* rb : bodies) {
    scene_->world.removeRigidBody(rb->rb_);
    scene_->world.addRigidBody(rb->rb_);
    if (!rb->kinematic_) rb->rb_->activate(true);
  }
}

void PhysicsWorld::readdObject(Collider& c) {
  Scene& s = scene();
  if (c.object_) {
    // Removing an object drops its broad-phase pairs along with their cached contacts. Adding it
    // again makes Bullet find the overlaps afresh and ask the filter about each one.
    s.world.removeCollisionObject(c.object_);
    s.world.addCollisionObject(c.object_);
    wakeAround(c.object_);
  } else if (c.body_ && c.body_->rb_) {
    btRigidBody* rb = c.body_->rb_;
    s.world.removeRigidBody(rb);
    s.world.addRigidBody(rb);
    if (!c.body_->kinematic_) rb->activate(true);
  }
}

// Activates the dynamic bodies whose boxes meet this object's box. The box is widened by
// kContactOffset so that bodies resting against it with a tiny gap are found too. The object must
// be in the world at the time of the call, since the box comes from its broad-phase handle.
void PhysicsWorld::wakeAround(const btCollisionObject* o) {
  if (!scene_ || !o->getBroadphaseHandle()) return;
  struct Waker : btBroadphaseAabbCallback {
    bool process(const btBroadphaseProxy* p) override {
      auto* obj = static_cast<btCollisionObject*>(p->m_clientObject);
      if (obj->getUserIndex() == kBodyObject && !obj->isStaticOrKinematicObject()) obj->activate(true);
      return true;
    }
  } waker;
  const btVector3 pad(kContactOffset, kContactOffset, kContactOffset);
  scene_->broadphase.aabbTest(o->getBroadphaseHandle()->m_aabbMin - pad, o->getBroadphaseHandle()->m_aabbMax + pad,
                              waker);
}

// ---------------------------------------------------------------- membership

void PhysicsWorld::markDirty(Collider& c) {
  // The flag mirrors membership of the dirty list, so an item is queued once however often it
  // changes. Code that takes an item out of the list has to clear the flag as well.
  if (c.dirty_) return;
  c.dirty_ = true;
  dirtyColliders_.push_back(&c);
}

void PhysicsWorld::markDirty(Rigidbody& b) {
  if (b.dirty_) return;
  b.dirty_ = true;
  dirtyBodies_.push_back(&b);
}

void PhysicsWorld::markDirty(HingeJoint& j) {
  if (j.dirty_) return;
  j.dirty_ = true;
  dirtyJoints_.push_back(&j);
}

template <class T>
static void eraseValue(std::vector<T*>& v, T* x) {
  v.erase(std::remove(v.begin(), v.end(), x), v.end());
}

template <class T>
void PhysicsWorld::removeSlot(std::vector<T*>& v, T& x) {
  // Constant-time removal: the last element takes the freed slot. Removing A from [A, B, C] leaves
  // [C, B] with C's slot_ now 0. The vectors therefore keep no stable order, and code that needs
  // one sorts by instance id. If x is itself the last element it is written onto itself, which is
  // why its slot_ is reset at the very end.
  if (x.slot_ < 0 || x.slot_ >= static_cast<int>(v.size()) || v[x.slot_] != &x) return;
  v[x.slot_] = v.back();
  v[x.slot_]->slot_ = x.slot_;
  v.pop_back();
  x.slot_ = -1;
}

template <class T>
void PhysicsWorld::unfollow(const Transform& t, T& x) {
  auto f = scene_->followers.find(&t);
  if (f == scene_->followers.end()) return;
  if constexpr (std::is_same_v<T, Rigidbody>) eraseValue(f->second.bodies, &x);
  else eraseValue(f->second.colliders, &x);
  // The map is keyed by the transform's address, so an entry without followers is dropped and
  // doesn't linger after that transform is gone.
  if (f->second.bodies.empty() && f->second.colliders.empty()) scene_->followers.erase(f);
}

void PhysicsWorld::addCollider(Collider& c) {
  if (c.world_ == this) return;
  // The scene must exist before the followers map is touched. No Bullet object is made here: the
  // collider is queued, and prepare() builds it before the next step or query.
  scene();
  c.world_ = this;
  c.body_ = nullptr;
  c.part_ = -1;
  c.slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&c);
  scene_->followers[&c.transform()].colliders.push_back(&c);
  c.transform().watchMoves(true);
  markDirty(c);
}

void PhysicsWorld::colliderChanged(Collider& c) {
  if (c.world_ == this) markDirty(c);
}

void PhysicsWorld::removeCollider(Collider& c) {
  if (c.world_ != this) return;
  Scene& s = *scene_;
  // The pairs it was part of end now, while both colliders still exist.
  std::vector<PairState> ended;
  for (auto it = s.pairs.begin(); it != s.pairs.end();) {
    if (it->second.a.get() == &c || it->second.b.get() == &c) {
      // Pairs are copied out and erased before any callback runs, so a callback that looks at or
      // changes the world finds them already ended.
      ended.push_back(it->second);
      it = s.pairs.erase(it);
    } else {
      ++it;
    }
  }
  std::sort(ended.begin(), ended.end(), [](const PairState& x, const PairState& y) {
    return keyOf(*x.a, *x.b) < keyOf(*y.a, *y.b);
  });
  detachCollider(c);
  // A body's compound may still point to this shape, so it isn't deleted here. prepare() rebuilds
  // the body, which detachCollider() marked dirty, and empties the graveyard after that.
  if (c.shape_) s.graveyard.push_back(c.shape_);
  c.shape_ = nullptr;
  removeSlot(colliders_, c);
  unfollow(c.transform(), c);
  c.transform().watchMoves(false);
  if (c.dirty_) eraseValue(dirtyColliders_, &c);
  c.dirty_ = false;
  c.world_ = nullptr;
  c.body_ = nullptr;
  // Exits are delivered last, when the collider is fully out of the world. Both references are
  // tested each time because an earlier callback may have destroyed a collider.
  for (PairState& p : ended)
    if (p.entered && p.a && p.b) deliverPair(*p.a, *p.b, p.trigger, false, nullptr, TriggerExitReason::Removed);
}

void PhysicsWorld::detachCollider(Collider& c) {
  Scene& s = *scene_;
  // A collider is held in one of two ways: as a part of a body's compound, or with a collision
  // object of its own. Leaving a compound needs the body to be rebuilt; an own object is simply
  // removed and deleted below.
  if (c.body_ && !c.object_) {
    auto& parts = c.body_->parts_;
    if (std::find(parts.begin(), parts.end(), &c) != parts.end()) {
      eraseValue(parts, &c);
      markDirty(*c.body_);
    }
  }
  c.part_ = -1;
  if (c.object_) {
    wakeAround(c.object_);  // bodies resting on it must notice it is gone
    s.world.removeCollisionObject(c.object_);
    delete c.object_;
    c.object_ = nullptr;
  }
}

Rigidbody* PhysicsWorld::findBody(const Collider& c) const {
  // Finds the nearest body at or above the collider. A body that isn't in this world is passed
  // over and the search goes on upwards.
  for (Transform* t = &c.transform(); t; t = t->parent())
    if (Rigidbody* rb = t->gameObject().getComponent<Rigidbody>())
      if (rb->world_ == this) return rb;
  return nullptr;
}

void PhysicsWorld::buildCollider(Collider& c) {
  // Cleared before the work starts, so a change made during the build can queue the collider
  // again.
  c.dirty_ = false;
  if (c.world_ != this) return;
  Scene& s = scene();
  detachCollider(c);
  if (c.shape_) s.graveyard.push_back(c.shape_);
  c.shape_ = nullptr;
  c.body_ = findBody(c);
  Transform& t = c.transform();
  // The scale is built into the shape, so the value used is kept. updatePose() compares against it
  // to tell whether a move needs a new shape or just a new pose.
  c.worldScale_ = t.lossyScale();
  c.worldCenter_ = t.transformPoint(c.center_);
  c.worldRot_ = t.rotation();
  c.seenChange_ = t.changeCount();
  c.shape_ = c.createShape(c.worldScale_);
  c.shape_->setUserPointer(&c);
  // A solid collider under a body becomes a part of that body's compound and gets no object of its
  // own. A trigger keeps its own object even under a body, and so does any collider without a
  // body.
  if (c.body_ && !c.isTrigger_) {
    c.body_->parts_.push_back(&c);
    markDirty(*c.body_);
    return;
  }
  auto* o = new btCollisionObject();
  o->setCollisionShape(c.shape_);
  o->setWorldTransform(bt::transform(c.worldCenter_, c.worldRot_));
  // A trigger under a body moves along with it, hence kinematic; a collider without a body is
  // static.
  int flags = c.body_ ? btCollisionObject::CF_KINEMATIC_OBJECT : btCollisionObject::CF_STATIC_OBJECT;
  if (c.isTrigger_) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
  o->setCollisionFlags(flags);
  o->setUserIndex(kColliderObject);
  o->setUserPointer(&c);
  c.object_ = o;
  s.world.addCollisionObject(o);
  // Static objects rest until something active meets them; triggers of a body always look.
  o->forceActivationState(c.body_ ? DISABLE_DEACTIVATION : ISLAND_SLEEPING);
  wakeAround(o);
}

void PhysicsWorld::addBody(Rigidbody& b) {
  if (b.world_ == this) return;
  scene();
  b.world_ = this;
  b.slot_ = static_cast<int>(bodies_.size());
  bodies_.push_back(&b);
  scene_->followers[&b.transform()].bodies.push_back(&b);
  b.transform().watchMoves(true);
  markDirty(b);
  // Colliders at and below it now belong to it (unless a nearer body holds them).
  for (Collider* c : b.gameObject().getComponentsInChildren<Collider>(true))
    if (c->world_ == this) markDirty(*c);
  // buildJoint() gives up without an error when a body it needs isn't ready, and leaves the joint
  // clean. Joints still lacking a constraint get another try now that a new body has arrived.
  for (HingeJoint* j : joints_)
    if (j->world_ == this && !j->constraint_) markDirty(*j);
}

void PhysicsWorld::bodyChanged(Rigidbody& b) {
  if (b.world_ == this) markDirty(b);
}

void PhysicsWorld::removeBody(Rigidbody& b) {
  if (b.world_ != this) return;
  Scene& s = *scene_;
  // Constraints refer to the btRigidBody deleted further down, so the joints are dropped first.
  // They are marked dirty so that prepare() decides what becomes of them.
  for (HingeJoint* j : joints_)
    if (j->builtA_ == &b || j->builtB_ == &b) {
      dropJoint(*j);
      markDirty(*j);
    }
  for (Collider* c : b.parts_) {
    c->body_ = nullptr;
    c->part_ = -1;
    markDirty(*c);
  }
  b.parts_.clear();
  // Triggers of the body aren't in parts_, so they are found through the hierarchy. Once rebuilt,
  // a collider belongs to a body further up or stands alone.
  for (Collider* c : b.gameObject().getComponentsInChildren<Collider>(true))
    if (c->world_ == this && c->body_ == &b) {
      c->body_ = nullptr;
      markDirty(*c);
    }
  if (b.rb_) {
    // Velocities are saved before the Bullet body is deleted; buildBody() starts from them if the
    // component joins a world again.
    b.velocity_ = fromBt(b.rb_->getLinearVelocity());
    b.angularVelocity_ = fromBt(b.rb_->getAngularVelocity());
    wakeAround(b.rb_);
    s.world.removeRigidBody(b.rb_);
    delete b.rb_;
    b.rb_ = nullptr;
  }
  if (b.shape_ && b.shape_ != &s.empty) s.graveyard.push_back(b.shape_);
  b.shape_ = nullptr;
  removeSlot(bodies_, b);
  unfollow(b.transform(), b);
  b.transform().watchMoves(false);
  if (b.dirty_) eraseValue(dirtyBodies_, &b);
  b.dirty_ = false;
  b.world_ = nullptr;
}

void PhysicsWorld::buildBody(Rigidbody& b) {
  b.dirty_ = false;
  if (b.world_ != this) return;
  Scene& s = scene();
  Transform& t = b.transform();
  const Vec3 pos = t.position();
  const Quat rot = t.rotation();
  const Quat inv = Quat::inverse(rot);
  // Solid parts, in a stable order.
  std::vector<Collider*> parts;
  // Keeps only colliders that still belong to this body as solid parts, since some may have become
  // triggers or moved elsewhere after they were listed.
  for (Collider* c : b.parts_)
    if (c->world_ == this && c->body_ == &b && !c->isTrigger_ && c->shape_ && !c->object_) parts.push_back(c);
  std::sort(parts.begin(), parts.end(),
            [](const Collider* x, const Collider* y) { return x->instanceId() < y->instanceId(); });
  // parts_ must have the same order as the compound's children. Bullet reports contacts by child
  // index, and colliderOf() uses that index directly in this list.
  b.parts_ = parts;
  // Centre of mass: volume-weighted centre of the parts.
  Vec3 com;
  std::vector<Vec3> local(parts.size());
  std::vector<Quat> localRot(parts.size());
  float total = 0;
  for (size_t i = 0; i < parts.size(); ++i) {
    Collider& c = *parts[i];
    local[i] = inv * (c.worldCenter_ - pos);
    localRot[i] = (inv * c.worldRot_).normalized();
    btVector3 mn, mx;
    // The weight is the volume of the part's bounding box in its own frame. Parts with box volumes
    // 1 and 3 at x = 0 and x = 4 give a centre at x = 3. The lower bound of 1e-9 keeps a
    // completely flat part from bringing the total to zero.
    c.shape_->getAabb(btTransform::getIdentity(), mn, mx);
    const btVector3 e = mx - mn;
    const float w = std::max(1e-9f, static_cast<float>(e.x() * e.y() * e.z()));
    com = com + local[i] * w;
    total += w;
  }
  if (total > 0) com = com / total;
  b.com_ = com;
  btCollisionShape* old = b.shape_;
  if (parts.empty()) {
    b.shape_ = &s.empty;
  } else {
    auto* compound = new btCompoundShape(parts.size() > 8, static_cast<int>(parts.size()));
    for (size_t i = 0; i < parts.size(); ++i) {
      // Bullet takes the origin of a body's shape as its centre of mass, so each child is shifted
      // by -com. With the centre at x = 3, parts at 0 and 4 become children at -3 and 1.
      compound->addChildShape(btTransform(toBt(localRot[i]), toBt(local[i] - com)), parts[i]->shape_);
      parts[i]->part_ = static_cast<int>(i);
    }
    b.shape_ = compound;
  }
  btVector3 inertia(0, 0, 0);
  if (!b.kinematic_) {
    // The empty shape can't supply an inertia, and Bullet treats zero inertia as unable to rotate.
    // A body without parts gets 0.1 * mass on each axis instead, so mass 2 gives 0.2.
    if (parts.empty()) inertia = btVector3(1, 1, 1) * (0.1f * b.mass_);
    else b.shape_->calculateLocalInertia(b.mass_, inertia);
  }
  // The Bullet pose sits at the centre of mass, not at the transform's position. fixedStep()
  // undoes this by subtracting rot * com_.
  const btTransform pose(toBt(rot), toBt(pos + rot * com));
  if (!b.rb_) {
    btRigidBody::btRigidBodyConstructionInfo info(b.kinematic_ ? 0 : b.mass_, nullptr, b.shape_, inertia);
    b.rb_ = new btRigidBody(info);
    b.rb_->setUserIndex(kBodyObject);
    b.rb_->setUserPointer(&b);
    b.rb_->setLinearVelocity(toBt(b.velocity_));
    b.rb_->setAngularVelocity(toBt(b.angularVelocity_));
  } else {
    // An existing body leaves the world while its shape, mass and flags change. addRigidBody()
    // below then sets up its box, pairs and filtering from the new values.
    s.world.removeRigidBody(b.rb_);
    b.rb_->setCollisionShape(b.shape_);
  }
  // The replaced compound is freed here rather than earlier, because the Bullet body pointed to it
  // until the new shape was set.
  if (old && old != &s.empty && old != b.shape_) s.graveyard.push_back(old);
  btRigidBody* rb = b.rb_;
  int flags = rb->getCollisionFlags() & ~(btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_STATIC_OBJECT);
  if (b.kinematic_) flags |= btCollisionObject::CF_KINEMATIC_OBJECT;
  rb->setCollisionFlags(flags);
  rb->setWorldTransform(pose);
  rb->setInterpolationWorldTransform(pose);
  if (b.kinematic_) {
    rb->setMassProps(0, btVector3(0, 0, 0));
    rb->setLinearVelocity(btVector3(0, 0, 0));
    rb->setAngularVelocity(btVector3(0, 0, 0));
  } else {
    rb->setMassProps(b.mass_, inertia);
  }
  rb->updateInertiaTensor();
  rb->setDamping(dampingFor(b.drag_, s.dampingDt), dampingFor(b.angularDrag_, s.dampingDt));
  const uint32_t k = b.constraints_;
  // A factor of 0 blocks motion along or about that world axis: freezing just position Y gives (1,
  // 0, 1).
  rb->setLinearFactor(btVector3(k & kFreezePositionX ? 0 : 1, k & kFreezePositionY ? 0 : 1, k & kFreezePositionZ ? 0 : 1));
  rb->setAngularFactor(btVector3(k & kFreezeRotationX ? 0 : 1, k & kFreezeRotationY ? 0 : 1, k & kFreezeRotationZ ? 0 : 1));
  if (b.useGravity_) rb->setFlags(rb->getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
  else rb->setFlags(rb->getFlags() | BT_DISABLE_WORLD_GRAVITY);
  s.world.addRigidBody(rb);
  // addRigidBody() hands the world's gravity to a dynamic body unless the flag above forbids it,
  // so the body's own value has to be set after the call.
  rb->setGravity(b.useGravity_ && !b.kinematic_ ? toBt(gravity_) : btVector3(0, 0, 0));
  if (b.kinematic_) {
    // A body that can't fall asleep keeps its pairs with sleeping bodies under examination, since
    // Bullet skips a pair when both sides are inactive.
    rb->forceActivationState(DISABLE_DEACTIVATION);
  } else {
    rb->forceActivationState(ACTIVE_TAG);
    rb->activate(true);
  }
  wakeAround(rb);
  b.seenChange_ = t.changeCount();
  // Joints hold frames relative to the centre of mass: rebuild them.
  for (HingeJoint* j : joints_)
    if (j->builtA_ == &b || j->builtB_ == &b) {
      dropJoint(*j);
      markDirty(*j);
    }
}

void PhysicsWorld::teleport(Rigidbody& b) {
  // A dirty body is left alone, because buildBody() will read the transform's current pose anyway.
  if (b.world_ != this || !b.rb_ || b.dirty_) return;
  Transform& t = b.transform();
  const Quat rot = t.rotation();
  const btTransform pose(toBt(rot), toBt(t.position() + rot * b.com_));
  b.rb_->setWorldTransform(pose);
  b.rb_->setInterpolationWorldTransform(pose);
  if (!b.kinematic_) b.rb_->activate(true);
  scene_->world.updateSingleAabb(b.rb_);
  // Recording the change count keeps the next syncTransforms() from treating this move as a new
  // one.
  b.seenChange_ = t.changeCount();
}

void PhysicsWorld::addJoint(HingeJoint& j) {
  if (j.world_ == this) return;
  scene();
  // A hinge needs a body on its own object, so one is added if missing. This happens before the
  // joint is listed, so addBody() doesn't meet a half-registered joint.
  if (!j.gameObject().getComponent<Rigidbody>()) j.gameObject().addComponent<Rigidbody>();
  j.world_ = this;
  j.slot_ = static_cast<int>(joints_.size());
  joints_.push_back(&j);
  markDirty(j);
}

void PhysicsWorld::removeJoint(HingeJoint& j) {
  if (j.world_ != this) return;
  dropJoint(j);
  removeSlot(joints_, j);
  if (j.dirty_) eraseValue(dirtyJoints_, &j);
  j.dirty_ = false;
  j.world_ = nullptr;
}

void PhysicsWorld::jointChanged(HingeJoint& j) {
  if (j.world_ == this) markDirty(j);
}

void PhysicsWorld::dropJoint(HingeJoint& j) {
  if (j.constraint_) {
    scene_->world.removeConstraint(j.constraint_);
    // Both bodies are woken because the joint may have been what held them still; a sleeping body
    // would otherwise hang in place.
    if (j.builtA_ && j.builtA_->rb_ && !j.builtA_->kinematic_) j.builtA_->rb_->activate(true);
    if (j.builtB_ && j.builtB_->rb_ && !j.builtB_->kinematic_) j.builtB_->rb_->activate(true);
    delete j.constraint_;
    j.constraint_ = nullptr;
  }
  j.builtA_ = nullptr;
  j.builtB_ = nullptr;
}

void PhysicsWorld::applyLimits(HingeJoint& j) {
  if (!j.constraint_) return;
  const JointLimits& l = j.limits_;
  // Limits given in the wrong order are accepted: 90 and -45 become -45 to 90 degrees, about
  // -0.785 to 1.571 radians. A range of practically a full turn is treated as no limit, and Bullet
  // reads a lower bound above the upper one as a free hinge. A narrower range is cut to -180..180,
  // so -200 to 100 becomes -180 to 100.
  const float lo = std::min(l.min, l.max), hi = std::max(l.min, l.max);
  if (!j.useLimits_ || hi - lo >= 359.999f) j.constraint_->setLimit(1, -1);  // free
  else j.constraint_->setLimit(std::max(lo, -180.0f) * kPi / 180, std::min(hi, 180.0f) * kPi / 180);
}

void PhysicsWorld::buildJoint(HingeJoint& j) {
  j.dirty_ = false;
  if (j.world_ != this || j.pendingDestroy()) return;
  Scene& s = scene();
  dropJoint(j);
  Rigidbody* a = j.gameObject().getComponent<Rigidbody>();
  Rigidbody* b = j.connected_.get();
  // An empty reference can mean a joint attached to the world or a body that has since been
  // destroyed. hadConnected_ tells the two apart; in the second case the joint itself is
  // destroyed.
  if (j.hadConnected_ && !b) {
    Log::error("HingeJoint on '", j.name(), "': its connected body was destroyed; the joint is removed");
    j.hadConnected_ = false;
    runtime().destroy(&j);
    return;
  }
  if (!a) {
    Log::error("HingeJoint on '", j.name(), "' has no Rigidbody on its object");
    return;
  }
  if (a == b) {
    Log::error("HingeJoint on '", j.name(), "' is connected to its own body");
    return;
  }
  // prepare() builds bodies before joints, so a body that still isn't ready here usually isn't in
  // this world. addBody() queues the joint again when one arrives.
  if (a->world_ != this || !a->rb_ || a->dirty_) return;  // waits for the body
  if (b && (b->world_ != this || !b->rb_ || b->dirty_)) return;
  Transform& ta = a->transform();
  // The frames are taken once, at the first successful build. A later rebuild, for example after a
  // part was added to a body, reuses them; capturing anew would make the current angle the zero
  // angle.
  if (!j.captured_) {
    Vec3 axis = ta.transformDirection(j.axis_).normalized();
    if (axis.sqrMagnitude() == 0) axis = ta.right();
    const Vec3 worldAnchor = ta.transformPoint(j.anchor_);
    Vec3 worldAnchorB = worldAnchor;
    if (j.autoAnchor_) j.connectedAnchor_ = b ? b->transform().inverseTransformPoint(worldAnchor) : worldAnchor;
    else worldAnchorB = b ? b->transform().transformPoint(j.connectedAnchor_) : j.connectedAnchor_;
    const Quat rotA = ta.rotation();
    const Quat rotB = b ? b->transform().rotation() : Quat::identity();
    // A Bullet hinge turns about the z axis of its frames, so the frame is rotated to bring that
    // axis onto the joint's axis. applySprings() reads the axis back from column 2.
    const Quat frameWorld = Quat::fromToRotation(Vec3::forward(), axis);
    j.framePosA_ = Quat::inverse(rotA) * (worldAnchor - ta.position());
    j.frameRotA_ = (Quat::inverse(rotA) * frameWorld).normalized();
    j.framePosB_ = b ? Quat::inverse(rotB) * (worldAnchorB - b->transform().position()) : worldAnchorB;
    j.frameRotB_ = (Quat::inverse(rotB) * frameWorld).normalized();
    j.captured_ = true;
  }
  // Stored frames are relative to the transforms, while Bullet wants them relative to the centres
  // of mass. An anchor at local x = 2 with the centre at x = 0.5 gives a pivot at 1.5. Subtracting
  // here lets a rebuilt body with a new centre keep the same anchor.
  const btTransform fa(toBt(j.frameRotA_), toBt(j.framePosA_ - a->com_));
  const btTransform fb(toBt(j.frameRotB_), toBt(j.framePosB_ - (b ? b->com_ : Vec3())));
  // Without a connected body the joint hangs on Bullet's shared fixed body, and its second frame
  // is in world coordinates.
  btRigidBody& rbB = b ? *b->rb_ : btTypedConstraint::getFixedBody();
  j.constraint_ = new btHingeConstraint(*a->rb_, rbB, fa, fb);
  j.builtA_ = a;
  j.builtB_ = b;
  applyLimits(j);
  s.world.addConstraint(j.constraint_, !j.enableCollision_);
  if (!a->kinematic_) a->rb_->activate(true);
  if (b && !b->kinematic_) b->rb_->activate(true);
}

void PhysicsWorld::prepare() {
  // A call made while a build is running returns at once. The outer call keeps looping until all
  // lists are empty, so it also picks up what was queued meanwhile.
  if (!scene_ || preparing_) return;
  preparing_ = true;
  while (!dirtyColliders_.empty() || !dirtyBodies_.empty() || !dirtyJoints_.empty()) {
    while (!dirtyColliders_.empty()) {
      std::vector<Collider*> list;
      // The list is swapped out before it is walked, because building can add entries to the
      // member vector and would upset the loop.
      list.swap(dirtyColliders_);
      for (Collider* c : list)
        if (c->dirty_) buildCollider(*c);
    }
    if (!dirtyBodies_.empty()) {
      std::vector<Rigidbody*> list;
      list.swap(dirtyBodies_);
      for (Rigidbody* b : list)
        if (b->dirty_) buildBody(*b);
      continue;  // bodies may have re-dirtied colliders
    }
    // Joints are reached only when no collider or body is waiting, since they need finished Bullet
    // bodies and final centres of mass.
    std::vector<HingeJoint*> list;
    list.swap(dirtyJoints_);
    for (HingeJoint* j : list)
      if (j->dirty_) buildJoint(*j);
  }
  Scene& s = *scene_;
  // By now the bodies that used replaced shapes have new compounds, so the old shapes can be
  // deleted. Doing this inside the loop could leave a compound with dangling children.
  if (!s.graveyard.empty()) {
    std::sort(s.graveyard.begin(), s.graveyard.end());
    s.graveyard.erase(std::unique(s.graveyard.begin(), s.graveyard.end()), s.graveyard.end());
    for (btCollisionShape* shape : s.graveyard) delete shape;
    s.graveyard.clear();
  }
  preparing_ = false;
}

// ---------------------------------------------------------------- transforms

void PhysicsWorld::updatePose(Collider& c) {
  Transform& t = c.transform();
  c.seenChange_ = t.changeCount();
  const Vec3 scale = t.lossyScale();
  c.worldCenter_ = t.transformPoint(c.center_);
  c.worldRot_ = t.rotation();
  if (!sameVec(scale, c.worldScale_, 1e-6f)) {
    markDirty(c);  // the shape is rebuilt at the new scale
    return;
  }
  Scene& s = *scene_;
  if (c.object_) {
    c.object_->setWorldTransform(bt::transform(c.worldCenter_, c.worldRot_));
    s.world.updateSingleAabb(c.object_);
    return;
  }
  Rigidbody* b = c.body_;
  // Parts of a body waiting for a rebuild are skipped, since buildBody() computes their placement
  // itself.
  if (!b || !b->rb_ || c.part_ < 0 || b->dirty_) return;
  auto* compound = static_cast<btCompoundShape*>(b->shape_);
  if (b->shape_ == &s.empty || c.part_ >= compound->getNumChildShapes()) return;
  Transform& bt = b->transform();
  const Quat inv = Quat::inverse(bt.rotation());
  const Vec3 local = inv * (c.worldCenter_ - bt.position()) - b->com_;
  const Quat lrot = (inv * c.worldRot_).normalized();
  const btTransform& cur = compound->getChildTransform(c.part_);
  // When a body moves as a whole, its parts move in the world but keep their place in the
  // compound. This common case ends here without touching Bullet.
  if (sameVec(fromBt(cur.getOrigin()), local, 1e-5f) && fromBt(cur.getRotation()) == lrot) return;
  compound->updateChildTransform(c.part_, btTransform(toBt(lrot), toBt(local)), true);
  s.world.updateSingleAabb(b->rb_);
}

void PhysicsWorld::syncTransforms() {
  if (!scene_) return;
  prepare();
  // Only transforms that moved since the last sync are looked at: bodies first, then colliders.
  runtime().takeMovedTransforms(moved_);
  if (moved_.empty()) return;
  movedBodies_.clear();
  movedColliders_.clear();
  for (Transform* t : moved_) {
    // Entries can be null, and a moved transform may have no body or collider in this world; both
    // are passed over.
    auto f = t ? scene_->followers.find(t) : scene_->followers.end();
    if (f == scene_->followers.end()) continue;
    movedBodies_.insert(movedBodies_.end(), f->second.bodies.begin(), f->second.bodies.end());
    movedColliders_.insert(movedColliders_.end(), f->second.colliders.begin(), f->second.colliders.end());
  }
  for (Rigidbody* b : movedBodies_) {
    if (!b->rb_) continue;
    Transform& t = b->transform();
    // Poses written by fixedStep() or teleport() have already recorded their count, so the
    // simulation's own results aren't fed back as outside moves.
    if (t.changeCount() == b->seenChange_) continue;
    b->seenChange_ = t.changeCount();
    const Quat rot = t.rotation();
    const btTransform pose(toBt(rot), toBt(t.position() + rot * b->com_));
    const btTransform& cur = b->rb_->getWorldTransform();
    // A change that leaves position and rotation as they were, such as one of scale, must not wake
    // a sleeping body.
    if (sameVec(fromBt(cur.getOrigin()), fromBt(pose.getOrigin()), 1e-6f) && fromBt(cur.getRotation()) == rot) continue;
    b->rb_->setWorldTransform(pose);  // a kinematic body gets its velocity from the move
    if (!b->kinematic_) {
      b->rb_->setInterpolationWorldTransform(pose);
      b->rb_->activate(true);
    }
    scene_->world.updateSingleAabb(b->rb_);
  }
  // A collider knows its body; only a re-parenting somewhere can have moved it under another.
  const bool reparented = Transform::hierarchyChangeCount() != seenParentChange_;
  for (Collider* c : movedColliders_) {
    if (c->dirty_ || c->world_ != this) continue;
    Transform& t = c->transform();
    if (t.changeCount() == c->seenChange_) continue;
    if (reparented && findBody(*c) != c->body_) {
      markDirty(*c);  // moved under another body, or out of one
      continue;
    }
    updatePose(*c);
  }
  // The loops above may have marked colliders dirty because of a new scale or body. Building them
  // now gives the step or query that follows up-to-date objects.
  prepare();
  seenParentChange_ = Transform::hierarchyChangeCount();
}

// ---------------------------------------------------------------- stepping

void PhysicsWorld::setGravity(const Vec3& g) {
  if (!validVec(g)) {
    Log::error("Physics.setGravity: the vector is not finite");
    return;
  }
  gravity_ = g;
  if (!scene_) return;
  scene_->world.setGravity(toBt(g));
  // Bullet's own setGravity() passes over sleeping bodies, so the value is set on each dynamic
  // body that uses gravity and the body is woken. One at rest then reacts to the new direction.
  for (Rigidbody* b : bodies_)
    if (b->rb_ && b->useGravity_ && !b->kinematic_) {
      b->rb_->setGravity(toBt(g));
      b->rb_->activate(true);
    }
}

void PhysicsWorld::fixedStep(float dt) {
  if (!scene_ || dt <= 0) return;
  Scene& s = *scene_;
  syncTransforms();
  if (dt != s.dampingDt) {
    s.dampingDt = dt;
    for (Rigidbody* b : bodies_)
      if (b->rb_) b->rb_->setDamping(dampingFor(b->drag_, dt), dampingFor(b->angularDrag_, dt));
  }
  // Saved before the solver changes them, so the relative velocity in a collision enter is the one
  // from before the impact.
  for (Rigidbody* b : bodies_)
    if (b->rb_) b->preStepVelocity_ = fromBt(b->rb_->getLinearVelocity());
  // Bullet clears applied torques at the end of a step, so the springs have to be applied anew
  // before each one.
  applySprings();
  // Zero substeps makes Bullet advance by exactly dt in one step, with no time accumulator and no
  // interpolated poses.
  s.world.stepSimulation(dt, 0, dt);
  // Dynamic bodies drive their transforms.
  for (Rigidbody* b : bodies_) {
    btRigidBody* rb = b->rb_;
    // A sleeping body hasn't moved, so its transform is left untouched and doesn't show up as
    // changed.
    if (!rb || b->kinematic_ || !rb->isActive()) continue;
    const btVector3 w = rb->getAngularVelocity();
    // Caps the speed and keeps the axis: (0, 10, 0) with a limit of 7 becomes (0, 7, 0). It runs
    // after the step, so the capped value takes effect in the next one.
    if (w.length() > b->maxAngVel_) rb->setAngularVelocity(w.normalized() * b->maxAngVel_);
    const btTransform& pose = rb->getWorldTransform();
    const Quat rot = fromBt(pose.getRotation());
    Transform& t = b->transform();
    t.setPositionAndRotation(fromBt(pose.getOrigin()) - rot * b->com_, rot);
    b->seenChange_ = t.changeCount();
  }
  // Contacts come last, so callbacks see transforms that already match the new poses, and changes
  // they make can't disturb the loops over bodies_.
  updateContacts();
}

void PhysicsWorld::applySprings() {
  for (HingeJoint* j : joints_) {
    btHingeConstraint* c = j->constraint_;
    if (!c || !j->useSpring_) continue;
    btRigidBody& a = c->getRigidBodyA();
    btRigidBody& b = c->getRigidBodyB();
    const btVector3 axis = a.getWorldTransform().getBasis() * c->getAFrame().getBasis().getColumn(2);
    const float angle = c->getHingeAngle();
    const float speed = axis.dot(a.getAngularVelocity() - b.getAngularVelocity());
    const float target = j->spring_.targetPosition * kPi / 180;
    // A damped spring in radians: with spring 10, damper 1, angle 0.5, target 0 and speed 2 the
    // torque is -5 - 2 = -7. Body a receives it along the axis and body b the opposite, so the
    // joint adds no net spin to the pair.
    const float torque = -j->spring_.spring * (angle - target) - j->spring_.damper * speed;
    // Applying a torque also wakes the bodies, so a hinge at rest on its target is left alone and
    // may sleep.
    if (torque == 0) continue;
    if (!a.isStaticOrKinematicObject()) {
      a.applyTorque(axis * torque);
      a.activate(true);
    }
    if (!b.isStaticOrKinematicObject()) {
      b.applyTorque(-axis * torque);
      b.activate(true);
    }
  }
}

// ---------------------------------------------------------------- contacts

Collider* PhysicsWorld::colliderOf(const btCollisionObject* o, int index) const {
  if (o->getUserIndex() == kColliderObject) return static_cast<Collider*>(o->getUserPointer());
  if (o->getUserIndex() != kBodyObject) return nullptr;
  const auto* b = static_cast<const Rigidbody*>(o->getUserPointer());
  // For a compound the index is the child number, which matches the position in parts_. Without a
  // usable index the collider is still certain if the body has just one part.
  if (index >= 0 && index < static_cast<int>(b->parts_.size())) return b->parts_[static_cast<size_t>(index)];
  return b->parts_.size() == 1 ? b->parts_[0] : nullptr;
}

void PhysicsWorld::updateContacts() {
  Scene& s = *scene_;
  struct Found {
    Collider* a;
    Collider* b;
    bool trigger;
    bool isNew;
    std::vector<ContactPoint> points;  // seen from a (new collision pairs only)
  };
  std::unordered_map<PairKey, Found, PairKeyHash> now;
  now.reserve(s.pairs.size() + 16);
  const int n = s.dispatcher.getNumManifolds();
  for (int m = 0; m < n; ++m) {
    const btPersistentManifold* man = s.dispatcher.getManifoldByIndexInternal(m);
    const int np = man->getNumContacts();
    if (np == 0) continue;
    const btCollisionObject* o0 = man->getBody0();
    const btCollisionObject* o1 = man->getBody1();
    for (int p = 0; p < np; ++p) {
      const btManifoldPoint& pt = man->getContactPoint(p);
      Collider* c0 = colliderOf(o0, pt.m_index0);
      Collider* c1 = colliderOf(o1, pt.m_index1);
      if (!c0 || !c1 || c0 == c1) continue;
      const bool trigger = c0->isTrigger_ || c1->isTrigger_;
      // Bullet keeps contact points while shapes are slightly apart. A trigger needs real touching
      // or overlap, whereas a collision also counts within kContactOffset.
      if (pt.getDistance() > (trigger ? 0.0f : kContactOffset)) continue;
      const PairKey k = keyOf(*c0, *c1);
      auto it = now.find(k);
      if (it == now.end()) {
        // Repeats the rules of allowPair() for the actual colliders. Bodies of several parts get
        // here with ignored pairs, or with parts on layers other than the body's own.
        if (s.ignored.count(k)) continue;
        if (!layerCollision(c0->gameObject().layer(), c1->gameObject().layer())) continue;
        const bool swap = c0->instanceId() > c1->instanceId();
        Found f{swap ? c1 : c0, swap ? c0 : c1, trigger, false, {}};
        auto old = s.pairs.find(k);
        // A pair already known but with the other trigger state counts as new, so it gets an exit
        // of the old kind and an enter of the new one.
        f.isNew = old == s.pairs.end() || old->second.trigger != trigger;
        it = now.emplace(k, std::move(f)).first;
      }
      Found& f = it->second;
      if (f.isNew && !f.trigger) {
        // Bullet's normal points from body 1 toward body 0.
        const bool aIs0 = f.a == c0;
        // The normal handed to a must point toward a, so it is turned round when a is Bullet's
        // body 1.
        const btVector3 nrm = aIs0 ? pt.m_normalWorldOnB : -pt.m_normalWorldOnB;
        const btVector3 pos = (pt.getPositionWorldOnA() + pt.getPositionWorldOnB()) * 0.5f;
        f.points.push_back(ContactPoint{fromBt(pos), fromBt(nrm), pt.getDistance()});
      }
    }
  }
  std::vector<PairState> exits;
  for (auto& [k, st] : s.pairs) {
    auto it = now.find(k);
    if (st.entered && (it == now.end() || it->second.trigger != st.trigger)) exits.push_back(st);
  }
  std::vector<std::pair<PairKey, Found*>> enters;
  // Pointers into the map stay valid, because `now` isn't changed any more after this point.
  for (auto& [k, f] : now)
    if (f.isNew) enters.emplace_back(k, &f);
  std::sort(enters.begin(), enters.end(), [](const auto& x, const auto& y) { return x.first < y.first; });
  std::sort(exits.begin(), exits.end(), [](const PairState& x, const PairState& y) {
    const int64_t xa = x.a ? x.a->instanceId() : 0, ya = y.a ? y.a->instanceId() : 0;
    const int64_t xb = x.b ? x.b->instanceId() : 0, yb = y.b ? y.b->instanceId() : 0;
    return xa != ya ? xa < ya : xb < yb;
  });
  // The new set becomes current before any callback runs.
  std::unordered_map<PairKey, PairState, PairKeyHash> next;
  next.reserve(now.size());
  // Continuing pairs carry over as entered. New ones start as not entered, so a pair broken up
  // before its turn gets neither an enter nor an exit.
  for (auto& [k, f] : now) next.emplace(k, PairState{Ref<Collider>(f.a), Ref<Collider>(f.b), f.trigger, !f.isNew});
  s.pairs.swap(next);
  for (PairState& e : exits)
    if (e.a && e.b) deliverPair(*e.a, *e.b, e.trigger, false, nullptr);
  for (auto& [k, f] : enters) {
    if (!scene_) return;
    // Looked up again for each pair, because an earlier callback may have removed a collider and
    // removeCollider() then erased the entry.
    auto cur = scene_->pairs.find(k);
    if (cur == scene_->pairs.end() || !cur->second.a || !cur->second.b) continue;  // ended by a callback
    // Set before the delivery, so that a collider removed inside its own enter callback still gets
    // the matching exit.
    cur->second.entered = true;
    Ref<Collider> a = cur->second.a, b = cur->second.b;
    deliverPair(*a, *b, f->trigger, true, &f->points);
  }
}

void PhysicsWorld::deliverPair(Collider& a, Collider& b, bool trigger, bool enter,
                               const std::vector<ContactPoint>* pointsFromA, TriggerExitReason why) {
  // Callbacks can destroy either collider, so both are held as references and tested again before
  // each use.
  Ref<Collider> ra(&a), rb(&b);
  // Receivers: the collider's object, and its rigid body's object when that differs.
  auto receivers = [](Collider& c) {
    std::vector<Ref<GameObject>> out;
    out.emplace_back(&c.gameObject());
    GameObject& body = c.bodyObject();
    if (&body != &c.gameObject()) out.emplace_back(&body);
    return out;
  };
  auto velocityOf = [](Collider& c) {
    Rigidbody* rb = c.attachedRigidbody();
    return rb ? rb->preStepVelocity_ : Vec3();
  };
  // Exits and triggers carry a zero velocity. For an enter with a moving at (3, 0, 0) and b at (1,
  // 0, 0), a is given (2, 0, 0) and b the reverse, (-2, 0, 0).
  const Vec3 relA = enter && !trigger ? velocityOf(a) - velocityOf(b) : Vec3();
  for (int side = 0; side < 2; ++side) {
    Collider* self = side == 0 ? ra.get() : rb.get();
    Collider* other = side == 0 ? rb.get() : ra.get();
    if (!self || !other) return;
    std::vector<ContactPoint> pts;
    if (pointsFromA) {
      pts = *pointsFromA;
      // The points were recorded as seen from a, so their normals are reversed for b.
      if (side == 1)
        for (ContactPoint& p : pts) p.normal = p.normal * -1.0f;
    }
    const Collision col(other, self, side == 0 ? relA : relA * -1.0f, std::move(pts));
    for (Ref<GameObject>& go : receivers(*self)) {
      if (!go || !go->activeInHierarchy() || go->pendingDestroy()) continue;
      // The components are copied into references first, since a callback may add or remove
      // components on this object.
      std::vector<Ref<Component>> comps;
      for (Component* c : go->components()) comps.emplace_back(c);
      for (Ref<Component>& rc : comps) {
        Component* c = rc.get();
        Collider* o = side == 0 ? rb.get() : ra.get();
        // Checked before each single call: an earlier callback may have destroyed the component or
        // the other collider, or switched the object off.
        if (!c || c->pendingDestroy() || !o || !go || !go->activeInHierarchy()) continue;
        if (trigger) {
          if (enter) runtime().safeCall(*c, "onTriggerEnter", [&] { c->onTriggerEnter(*o); });
          else runtime().safeCall(*c, "onTriggerExit", [&] { c->onTriggerExit(*o, why); });
        } else {
          if (enter) runtime().safeCall(*c, "onCollisionEnter", [&] { c->onCollisionEnter(col); });
          else runtime().safeCall(*c, "onCollisionExit", [&] { c->onCollisionExit(col); });
        }
      }
    }
  }
}

// ---------------------------------------------------------------- queries

bool PhysicsWorld::wantsTrigger(QueryTriggers q) const {
  return q == QueryTriggers::Collide || (q == QueryTriggers::UseGlobal && queriesHitTriggers_);
}

bool PhysicsWorld::passes(const Collider& c, LayerMask mask, QueryTriggers q) const {
  // A dirty collider still has its old shape or pose, or none yet, so it is left out instead of
  // giving an outdated hit.
  if (c.dirty_ || !c.shape_) return false;
  if (!mask.contains(c.gameObject().layer())) return false;
  return !c.isTrigger_ || wantsTrigger(q);
}

void PhysicsWorld::addCandidates(const btCollisionObject* o, std::vector<Collider*>& out) const {
  if (o->getUserIndex() == kColliderObject) {
    out.push_back(static_cast<Collider*>(o->getUserPointer()));
  } else if (o->getUserIndex() == kBodyObject) {
    const auto* b = static_cast<const Rigidbody*>(o->getUserPointer());
    // A body enters the broad phase as one box, so all its parts become candidates and the exact
    // test of the caller sorts them out.
    out.insert(out.end(), b->parts_.begin(), b->parts_.end());
  }
}

void PhysicsWorld::candidates(const Vec3& from, const Vec3& to, const Vec3& pad, std::vector<Collider*>& out) {
  struct RayCb : btBroadphaseRayCallback {
    const PhysicsWorld* w = nullptr;
    std::vector<Collider*>* out = nullptr;
    bool process(const btBroadphaseProxy* p) override {
      w->addCandidates(static_cast<const btCollisionObject*>(p->m_clientObject), *out);
      return true;
    }
  } cb;
  cb.w = this;
  cb.out = &out;
  const btVector3 f = toBt(from), t = toBt(to);
  btVector3 dir = t - f;
  const btScalar len = dir.length();
  // A cast of zero length has no direction, so any unit vector will do; its reach below is 0
  // anyway.
  dir = len > 0 ? dir / len : btVector3(1, 0, 0);
  // These three fields are what Bullet's tree reads to test boxes against the ray. A cast of 10
  // units along +z gives direction (0, 0, 1), a very large inverse on x and y, 1 on z, and a reach
  // of 10. The large value stands in for dividing by zero.
  for (int i = 0; i < 3; ++i) cb.m_rayDirectionInverse[i] = dir[i] == 0 ? BT_LARGE_FLOAT : 1 / dir[i];
  for (int i = 0; i < 3; ++i) cb.m_signs[i] = cb.m_rayDirectionInverse[i] < 0;
  cb.m_lambda_max = dir.dot(t - f);
  // The padding enlarges the tested boxes on all sides, which lets a sphere cast use the ray
  // traversal by passing its radius.
  scene_->broadphase.rayTest(f, t, cb, -toBt(pad), toBt(pad));
}

void PhysicsWorld::candidatesInBox(const Vec3& mn, const Vec3& mx, std::vector<Collider*>& out) {
  struct BoxCb : btBroadphaseAabbCallback {
    const PhysicsWorld* w = nullptr;
    std::vector<Collider*>* out = nullptr;
    bool process(const btBroadphaseProxy* p) override {
      w->addCandidates(static_cast<const btCollisionObject*>(p->m_clientObject), *out);
      return true;
    }
  } cb;
  cb.w = this;
  cb.out = &out;
  scene_->broadphase.aabbTest(toBt(mn), toBt(mx), cb);
}

std::vector<RaycastHit> PhysicsWorld::raycastAll(const Vec3& origin, const Vec3& dir, float maxDistance, LayerMask mask,
                                                 QueryTriggers q) {
  std::vector<RaycastHit> hits;
  const Vec3 d = dir.normalized();
  if (d.sqrMagnitude() == 0 || !validVec(origin) || !validVec(d)) {
    Log::error("Physics.raycast: zero or invalid direction");
    return hits;
  }
  // Written as a negated comparison so that NaN is refused along with negative values.
  if (!(maxDistance >= 0)) {
    Log::error("Physics.raycast: negative distance ", maxDistance);
    return hits;
  }
  if (!scene_) return hits;
  syncTransforms();
  std::vector<Collider*> cand;
  candidates(origin, origin + d * std::min(maxDistance, kMaxCast), Vec3(), cand);
  for (Collider* c : cand) {
    if (!passes(*c, mask, q)) continue;
    float t = 0;
    Vec3 n;
    // The exact test gets the full maxDistance; only the candidate search was cut to kMaxCast.
    if (c->intersectRay(origin, d, maxDistance, t, n)) hits.push_back(makeHit(*c, origin + d * t, n, t));
  }
  sortHits(hits);
  return hits;
}

bool PhysicsWorld::raycast(const Vec3& origin, const Vec3& dir, RaycastHit& hit, float maxDistance, LayerMask mask,
                           QueryTriggers q) {
  // Gathers and sorts all hits and takes the first, so it costs as much as raycastAll(). On a miss
  // the caller's hit is reset and keeps no old data.
  std::vector<RaycastHit> hits = raycastAll(origin, dir, maxDistance, mask, q);
  if (hits.empty()) {
    hit = RaycastHit{};
    return false;
  }
  hit = hits.front();
  return true;
}

std::vector<RaycastHit> PhysicsWorld::sphereCastAll(const Vec3& origin, float radius, const Vec3& dir, float maxDistance,
                                                    LayerMask mask, QueryTriggers q) {
  std::vector<RaycastHit> hits;
  const Vec3 d = dir.normalized();
  if (d.sqrMagnitude() == 0 || !validVec(origin) || !validVec(d)) {
    Log::error("Physics.sphereCast: zero or invalid direction");
    return hits;
  }
  if (!(radius >= 0) || !(maxDistance >= 0)) {
    Log::error("Physics.sphereCast: negative radius ", radius, " or distance ", maxDistance);
    return hits;
  }
  if (!scene_) return hits;
  syncTransforms();
  // Bullet gets a tiny sphere instead of a point, so radius 0 acts as a very thin cast.
  const float r = std::max(radius, 1e-5f);
  const float reach = std::min(maxDistance, kMaxCast);
  std::vector<Collider*> cand;
  candidates(origin, origin + d * reach, Vec3(r, r, r), cand);
  btSphereShape sphere(r);
  const btTransform start(btQuaternion::getIdentity(), toBt(origin));
  for (Collider* c : cand) {
    if (!passes(*c, mask, q)) continue;
    const btTransform ct = bt::transform(c->worldCenter_, c->worldRot_);
    // A sweep that begins in overlap has no moment of first contact, so this case is settled
    // beforehand with distance 0 and a normal facing against the cast.
    if (convexOverlap(&sphere, start, c->shape_, ct)) {
      hits.push_back(makeHit(*c, origin, d * -1.0f, 0));
      continue;
    }
    // Sweep only across the collider's box, so long casts keep their precision.
    btVector3 mn, mx;
    c->shape_->getAabb(ct, mn, mx);
    float t0 = 0, t1 = 0;
    // The box is grown by the radius, since the sphere's centre is what travels. For a box at x
    // 1000 to 1001 and radius 0.5, the sweep covers about 999.5 to 1001.5 instead of up to 100000
    // units, and the fraction found by the solver stays fine enough.
    if (!clipToBox(origin, d, reach, fromBt(mn) - Vec3(r, r, r), fromBt(mx) + Vec3(r, r, r), t0, t1)) continue;
    // A grazing path can clip to a single point; the convex cast needs a start and an end that
    // differ.
    t1 = std::max(t1, t0 + 1e-4f);
    btVoronoiSimplexSolver simplex;
    btGjkConvexCast cast(&sphere, c->shape_, &simplex);
    btConvexCast::CastResult res;
    res.m_fraction = 1;
    const btTransform from(btQuaternion::getIdentity(), toBt(origin + d * t0));
    const btTransform to(btQuaternion::getIdentity(), toBt(origin + d * t1));
    if (!cast.calcTimeOfImpact(from, to, ct, ct, res) || res.m_fraction > 1) continue;
    // Turns the fraction of the clipped sweep into a distance from the origin: t0 = 4, t1 = 8 and
    // a fraction of 0.25 give 5.
    const float dist = t0 + res.m_fraction * (t1 - t0);
    if (dist > maxDistance) continue;
    Vec3 n = fromBt(res.m_normal).normalized();
    // The normal is made to face against the cast whichever way the solver reports it; if it has
    // no length, the reversed direction takes its place.
    if (Vec3::dot(n, d) > 0) n = n * -1.0f;
    if (n.sqrMagnitude() == 0) n = d * -1.0f;
    hits.push_back(makeHit(*c, fromBt(res.m_hitPoint), n, dist));
  }
  sortHits(hits);
  return hits;
}

std::vector<Collider*> PhysicsWorld::overlapShape(const btConvexShape& shape, const btTransform& pose, LayerMask mask,
                                                  QueryTriggers q, bool firstOnly) {
  std::vector<Collider*> out;
  if (!scene_) return out;
  syncTransforms();
  btVector3 mn, mx;
  shape.getAabb(pose, mn, mx);
  std::vector<Collider*> cand;
  candidatesInBox(fromBt(mn), fromBt(mx), cand);
  for (Collider* c : cand) {
    if (!passes(*c, mask, q)) continue;
    // The broad phase compared boxes only, so the shapes themselves are tested here, at the world
    // pose cached in the collider.
    if (!convexOverlap(&shape, pose, c->shape_, bt::transform(c->worldCenter_, c->worldRot_))) continue;
    out.push_back(c);
    // checkSphere() asks only whether the list is empty, so one match is enough. Which collider
    // that is depends on the traversal order.
    if (firstOnly) break;
  }
  std::sort(out.begin(), out.end(), [](const Collider* x, const Collider* y) { return x->instanceId() < y->instanceId(); });
  return out;
}

std::vector<Collider*> PhysicsWorld::overlapSphere(const Vec3& center, float radius, LayerMask mask, QueryTriggers q) {
  if (!(radius >= 0) || !validVec(center)) {
    Log::error("Physics.overlapSphere: negative radius ", radius, " or invalid centre");
    return {};
  }
  btSphereShape sphere(std::max(radius, 1e-5f));
  return overlapShape(sphere, btTransform(btQuaternion::getIdentity(), toBt(center)), mask, q, false);
}

std::vector<Collider*> PhysicsWorld::overlapBox(const Vec3& center, const Vec3& halfExtents, const Quat& rotation,
                                                LayerMask mask, QueryTriggers q) {
  if (!(halfExtents.x >= 0 && halfExtents.y >= 0 && halfExtents.z >= 0) || !validVec(center)) {
    Log::error("Physics.overlapBox: negative half extents ", halfExtents.toString(), " or invalid centre");
    return {};
  }
  const Vec3 h(std::max(halfExtents.x, 1e-5f), std::max(halfExtents.y, 1e-5f), std::max(halfExtents.z, 1e-5f));
  btBoxShape box(toBt(h));
  // The margin shrinks with the thinnest side, so the rounding Bullet applies stays small beside
  // the box: a half extent of 0.05 gives 0.01, while from 0.2 upwards it is 0.04.
  box.setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
  return overlapShape(box, bt::transform(center, rotation.normalized()), mask, q, false);
}

bool PhysicsWorld::checkSphere(const Vec3& center, float radius, LayerMask mask, QueryTriggers q) {
  if (!(radius >= 0) || !validVec(center)) {
    Log::error("Physics.checkSphere: negative radius ", radius, " or invalid centre");
    return false;
  }
  btSphereShape sphere(std::max(radius, 1e-5f));
  return !overlapShape(sphere, btTransform(btQuaternion::getIdentity(), toBt(center)), mask, q, true).empty();
}

}  // namespace plat
