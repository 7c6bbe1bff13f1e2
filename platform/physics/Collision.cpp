/*
 * Stores one side's view of a contact and looks up the other side's body, object and transform
 * from its collider on request, giving null when that collider is gone.
 */
#include "platform/physics/Collision.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"

namespace plat {

Collision::Collision(Collider* other, Collider* self, Vec3 relativeVelocity, std::vector<ContactPoint> contacts)
    : collider_(other), self_(self), relativeVelocity_(relativeVelocity), contacts_(std::move(contacts)) {}

Rigidbody* Collision::rigidbody() const { return collider_ ? collider_->attachedRigidbody() : nullptr; }

GameObject* Collision::gameObject() const { return collider_ ? &collider_->gameObject() : nullptr; }

// For a collider on a child of a rigid body this gives the body's transform, while gameObject
// gives the child.
Transform* Collision::transform() const { return collider_ ? &collider_->bodyObject().transform() : nullptr; }

ContactPoint Collision::getContact(int i) const {
  if (i < 0 || i >= contactCount()) {
    Log::error("Collision.getContact: index ", i, " is out of range (", contactCount(), " contacts)");
    return {};
  }
  return contacts_[static_cast<size_t>(i)];
}

}  // namespace plat
