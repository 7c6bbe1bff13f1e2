#pragma once
// Collision: what a collision callback learns about the other side of a
// contact. Valid for the duration of the callback.
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/ContactPoint.h"

namespace plat {

class Collider;
class Rigidbody;
class GameObject;
class Transform;

class Collision {
 public:
  Collision() = default;
  Collision(Collider* other, Collider* self, Vec3 relativeVelocity, std::vector<ContactPoint> contacts);

  Collider* collider() const { return collider_.get(); }        ///< the other collider
  Collider* thisCollider() const { return self_.get(); }        ///< the collider of the receiving side
  Rigidbody* rigidbody() const;                                  ///< the other collider's rigid body, or null
  GameObject* gameObject() const;                                ///< the other collider's object
  Transform* transform() const;                                  ///< the other rigid body's transform, else the collider's
  Vec3 relativeVelocity() const { return relativeVelocity_; }   ///< this side's velocity minus the other's at contact
  const std::vector<ContactPoint>& contacts() const { return contacts_; }  ///< empty on exit
  int contactCount() const { return static_cast<int>(contacts_.size()); }  ///< number of contact points
  ContactPoint getContact(int i) const;                          ///< a contact point (bad index logged, zero point)

 private:
  Ref<Collider> collider_;
  Ref<Collider> self_;
  Vec3 relativeVelocity_;
  std::vector<ContactPoint> contacts_;
};

}  // namespace plat
