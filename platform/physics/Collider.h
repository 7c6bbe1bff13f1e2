#pragma once
// Collider: the shape of an object for contacts and queries. It joins the
// physics world while it is enabled and its object is active; it belongs to
// the nearest rigid body at or above its object, else it is static. The
// object's world scale applies to the shape.
#include <cstdint>

#include "platform/core/Behaviour.h"
#include "platform/math/Bounds.h"
#include "platform/math/Quat.h"
#include "platform/math/Ray.h"
#include "platform/math/Vec3.h"
#include "platform/physics/RaycastHit.h"

class btCollisionObject;
class btConvexShape;

namespace plat {

class PhysicsWorld;
class Rigidbody;

class Collider : public Behaviour {
  PLAT_ABSTRACT_COMPONENT(Collider, Behaviour)

 public:
  Collider() = default;
  Collider(const Collider& o);  ///< copies the configuration, not the world membership

  bool isTrigger() const { return isTrigger_; }        ///< reports overlaps instead of colliding
  void setIsTrigger(bool on);                          ///< switches between solid and trigger
  Vec3 center() const { return center_; }              ///< shape centre in the object's local space
  void setCenter(const Vec3& c);                       ///< moves the shape centre
  Rigidbody* attachedRigidbody() const;                ///< the rigid body it belongs to, or null
  GameObject& bodyObject() const;                      ///< the rigid body's object, else its own
  Bounds bounds() const;                               ///< world box around the shape (zero size when not in the world)
  bool raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const;  ///< casts against this collider only
  bool inWorld() const { return world_ != nullptr; }  ///< currently part of the physics world

  void onEnable() override;
  void onDisable() override;

  /// A new Bullet shape for the given world scale, centred on the shape centre (owned by the caller).
  virtual btConvexShape* createShape(const Vec3& worldScale) = 0;
  /// Exact ray test against the world pose of the last sync; an origin inside the shape is no hit.
  virtual bool intersectRay(const Vec3& origin, const Vec3& dir, float maxDistance, float& distance,
                            Vec3& normal) const = 0;

 protected:
  void shapeChanged();                                 ///< tells the world to rebuild the shape
  Vec3 worldCenter() const { return worldCenter_; }    ///< shape centre in world space (last sync)
  Quat worldRotation() const { return worldRot_; }     ///< shape rotation in world space (last sync)
  Vec3 worldScale() const { return worldScale_; }      ///< object's world scale (last sync)

 private:
  friend class PhysicsWorld;
  bool isTrigger_ = false;
  Vec3 center_;
  // World membership (not copied).
  PhysicsWorld* world_ = nullptr;        // set while registered
  Rigidbody* body_ = nullptr;            // body it belongs to (solid part or attached trigger)
  btCollisionObject* object_ = nullptr;  // own collision object when static or a trigger
  btConvexShape* shape_ = nullptr;       // built shape
  int slot_ = -1;                        // index in the world's collider list
  int part_ = -1;                        // child index in the body's compound shape
  bool dirty_ = false;                   // shape or membership must be rebuilt
  uint64_t seenChange_ = ~0ull;          // transform change count at the last sync
  Vec3 worldCenter_;
  Quat worldRot_;
  Vec3 worldScale_{1, 1, 1};
};

}  // namespace plat
