/*
 * Keeps a collider's settings in step with the physics world and answers bounds and ray queries
 * from the pose of the last sync. The setters report through shapeChanged, which does nothing
 * while the collider is unregistered; enabling registers it and disabling removes it. Both queries
 * run syncTransforms before they use the cached pose.
 */
#include "platform/physics/Collider.h"

#include <btBulletCollisionCommon.h>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace plat {

Collider::Collider(const Collider& o) : Behaviour(o), isTrigger_(o.isTrigger_), center_(o.center_) {}

void Collider::setIsTrigger(bool on) {
  if (isTrigger_ == on) return;
  isTrigger_ = on;
  shapeChanged();
}

void Collider::setCenter(const Vec3& c) {
  center_ = c;
  shapeChanged();
}

void Collider::shapeChanged() {
  if (world_) world_->colliderChanged(*this);
}

Rigidbody* Collider::attachedRigidbody() const {
  // The cached body counts only while the collider is registered and not dirty; otherwise the
  // hierarchy is searched, so a pending rebuild cannot hand out an outdated body.
  if (world_ && !dirty_) return body_;
  return gameObject().getComponentInParent<Rigidbody>();
}

GameObject& Collider::bodyObject() const {
  Rigidbody* rb = attachedRigidbody();
  return rb ? rb->gameObject() : gameObject();
}

Bounds Collider::bounds() const {
  if (!world_ || !shape_) return Bounds(transform().position(), Vec3());
  world_->syncTransforms();
  // Tested again because the sync works on this collider's private state and may have changed
  // shape_.
  if (!shape_) return Bounds(transform().position(), Vec3());
  btVector3 mn, mx;
  shape_->getAabb(bt::transform(worldCenter_, worldRot_), mn, mx);
  return Bounds::fromMinMax(bt::fromBt(mn), bt::fromBt(mx));
}

bool Collider::raycast(const Ray& ray, RaycastHit& hit, float maxDistance) const {
  hit = RaycastHit{};
  if (!alive() || pendingDestroy()) {
    Log::error("Collider.raycast: the collider is destroyed");
    return false;
  }
  // The negated comparison also refuses a NaN distance, which a plain maxDistance < 0 would let
  // through.
  if (ray.direction.sqrMagnitude() == 0 || !(maxDistance >= 0)) {
    Log::error("Collider.raycast on '", name(), "': zero direction or negative distance");
    return false;
  }
  if (!world_) return false;
  world_->syncTransforms();
  if (!world_) return false;
  float d = 0;
  Vec3 n;
  if (!intersectRay(ray.origin, ray.direction, maxDistance, d, n)) return false;
  hit.point = ray.origin + ray.direction * d;
  hit.normal = n;
  hit.distance = d;
  hit.collider = Ref<Collider>(const_cast<Collider*>(this));
  hit.rigidbody = Ref<Rigidbody>(attachedRigidbody());
  hit.transform = Ref<Transform>(&bodyObject().transform());
  return true;
}

void Collider::onEnable() { gameObject().runtime().module<PhysicsWorld>().addCollider(*this); }

void Collider::onDisable() {
  if (world_) world_->removeCollider(*this);
}

}  // namespace plat
