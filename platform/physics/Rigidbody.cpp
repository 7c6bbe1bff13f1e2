/*
 * Forwards a body component's settings, velocities and forces to the Bullet rigid body that
 * PhysicsWorld builds for it. Enabling registers the component with the world and disabling
 * removes it. Setters store the value in the component and report the change, and calls that need
 * the Bullet body go through ready(), which has pending changes built first. Without a Bullet
 * body, velocities are kept in the component's own fields. Pose is read from and written to the
 * Transform, and deliberate jumps also teleport the body.
 */
#include "platform/physics/Rigidbody.h"

#include <btBulletDynamicsCommon.h>

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/physics/BulletConvert.h"
#include "platform/physics/PhysicsWorld.h"

namespace plat {

using bt::fromBt;
using bt::toBt;

// Velocities come from the Bullet body when there is one, because velocity_ and angularVelocity_
// hold what code last set, not what the simulation has since produced. rb_ itself is not copied.
Rigidbody::Rigidbody(const Rigidbody& o)
    : Component(o),
      kinematic_(o.kinematic_),
      mass_(o.mass_),
      drag_(o.drag_),
      angularDrag_(o.angularDrag_),
      useGravity_(o.useGravity_),
      maxAngVel_(o.maxAngVel_),
      constraints_(o.constraints_),
      velocity_(o.rb_ ? fromBt(o.rb_->getLinearVelocity()) : o.velocity_),
      angularVelocity_(o.rb_ ? fromBt(o.rb_->getAngularVelocity()) : o.angularVelocity_) {}

void Rigidbody::onEnable() { gameObject().runtime().module<PhysicsWorld>().addBody(*this); }

void Rigidbody::onDisable() {
  if (world_) world_->removeBody(*this);
}

// Fetch the pointer anew in each call: prepare() runs pending builds, so rb_ is read only after
// it. Null means callers must fall back to the stored fields.
btRigidBody* Rigidbody::ready() const {
  if (!world_) return nullptr;
  world_->prepare();
  return rb_;
}

void Rigidbody::changed() {
  if (world_) world_->bodyChanged(*this);
}

void Rigidbody::setIsKinematic(bool on) {
  if (kinematic_ == on) return;
  kinematic_ = on;
  changed();
}

void Rigidbody::setMass(float m) {
  // Written as a negation so that NaN is rejected along with zero and negatives; the old mass then
  // stays.
  if (!(m > 0)) {
    Log::error("Rigidbody.setMass on '", name(), "': mass must be positive, got ", m);
    return;
  }
  mass_ = m;
  changed();
}

void Rigidbody::setDrag(float d) {
  // With 0.0f as the first argument, NaN also ends up as 0.
  drag_ = std::max(0.0f, d);
  changed();
}

void Rigidbody::setAngularDrag(float d) {
  angularDrag_ = std::max(0.0f, d);
  changed();
}

void Rigidbody::setUseGravity(bool on) {
  if (useGravity_ == on) return;
  useGravity_ = on;
  changed();
}

void Rigidbody::setMaxAngularVelocity(float w) { maxAngVel_ = std::max(0.0f, w); }

void Rigidbody::setConstraints(uint32_t c) {
  constraints_ = c & kFreezeAll;
  changed();
}

Vec3 Rigidbody::velocity() const {
  if (btRigidBody* rb = ready(); rb && !kinematic_) return fromBt(rb->getLinearVelocity());
  // ready() has already run in the condition above, so rb_ is current here.
  return rb_ && kinematic_ ? fromBt(rb_->getLinearVelocity()) : velocity_;
}

void Rigidbody::setVelocity(const Vec3& v) {
  velocity_ = v;
  if (btRigidBody* rb = ready(); rb && !kinematic_) {
    // setLinearVelocity does not apply the linear factor itself, so it is multiplied in; an axis
    // with factor 0 gets no velocity.
    rb->setLinearVelocity(toBt(v) * rb->getLinearFactor());
    rb->activate(true);
  }
}

Vec3 Rigidbody::angularVelocity() const {
  if (btRigidBody* rb = ready()) return fromBt(rb->getAngularVelocity());
  return angularVelocity_;
}

void Rigidbody::setAngularVelocity(const Vec3& w) {
  Vec3 v = w;
  // Keeps the direction and cuts the length: with a limit of 7, (0, 14, 0) becomes (0, 7, 0). A
  // zero vector never reaches normalized().
  if (v.magnitude() > maxAngVel_) v = v.normalized() * maxAngVel_;
  angularVelocity_ = v;
  if (btRigidBody* rb = ready(); rb && !kinematic_) {
    rb->setAngularVelocity(toBt(v) * rb->getAngularFactor());
    rb->activate(true);
  }
}

Vec3 Rigidbody::position() const { return transform().position(); }

void Rigidbody::setPosition(const Vec3& p) {
  transform().setPosition(p);
  // The transform must be written first, since teleport takes only the body and no pose.
  if (world_) world_->teleport(*this);
}

Quat Rigidbody::rotation() const { return transform().rotation(); }

void Rigidbody::setRotation(const Quat& q) {
  transform().setRotation(q);
  if (world_) world_->teleport(*this);
}

void Rigidbody::movePosition(const Vec3& p) {
  if (!kinematic_) {
    setPosition(p);
    return;
  }
  transform().setPosition(p);  // the next sync turns the move into the body's velocity
}

void Rigidbody::moveRotation(const Quat& q) {
  if (!kinematic_) {
    setRotation(q);
    return;
  }
  transform().setRotation(q);
}

Vec3 Rigidbody::centerOfMass() const {
  ready();
  return com_;
}

Vec3 Rigidbody::worldCenterOfMass() const {
  ready();
  return transform().position() + transform().rotation() * com_;
}

Vec3 Rigidbody::pointVelocity(const Vec3& worldPoint) const {
  btRigidBody* rb = ready();
  if (!rb) return velocity_;
  // Linear velocity plus spin cross offset from the center of mass: spin (0, 2, 0) at offset (1,
  // 0, 0) adds (0, 0, -2).
  return fromBt(rb->getVelocityInLocalPoint(toBt(worldPoint) - rb->getCenterOfMassPosition()));
}

// With mass 2 and f of length 10, Impulse changes speed by 5 and VelocityChange by 10. Force and
// Acceleration accumulate until the simulation steps, and have no effect without a Bullet body.
void Rigidbody::addForce(const Vec3& f, ForceMode mode) {
  btRigidBody* rb = ready();
  if (!rb) {
    if (mode == ForceMode::VelocityChange) velocity_ = velocity_ + f;
    else if (mode == ForceMode::Impulse) velocity_ = velocity_ + f / mass_;
    return;
  }
  if (kinematic_) return;
  const btVector3 v = toBt(f);
  switch (mode) {
    case ForceMode::Force: rb->applyCentralForce(v); break;
    case ForceMode::Acceleration: rb->applyCentralForce(v * mass_); break;
    case ForceMode::Impulse: rb->applyCentralImpulse(v); break;
    case ForceMode::VelocityChange:
      rb->setLinearVelocity(rb->getLinearVelocity() + v * rb->getLinearFactor());
      break;
  }
  // Bullet does not wake a sleeping body when a force is applied, so it is done here.
  rb->activate(true);
}

void Rigidbody::addRelativeForce(const Vec3& f, ForceMode mode) { addForce(transform().rotation() * f, mode); }

void Rigidbody::addTorque(const Vec3& t, ForceMode mode) {
  btRigidBody* rb = ready();
  if (!rb) {
    if (mode == ForceMode::VelocityChange) angularVelocity_ = angularVelocity_ + t;
    return;
  }
  if (kinematic_) return;
  const btVector3 v = toBt(t);
  switch (mode) {
    case ForceMode::Force: rb->applyTorque(v); break;
    case ForceMode::Impulse: rb->applyTorqueImpulse(v); break;
    case ForceMode::Acceleration: {
      const btMatrix3x3& invI = rb->getInvInertiaTensorWorld();
      // Torque is inertia times angular acceleration, so the inverse tensor is inverted back. A
      // zero determinant has no inverse, and no torque is applied.
      if (invI.determinant() != 0) rb->applyTorque(invI.inverse() * v);
      break;
    }
    case ForceMode::VelocityChange:
      rb->setAngularVelocity(rb->getAngularVelocity() + v * rb->getAngularFactor());
      break;
  }
  rb->activate(true);
}

void Rigidbody::addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode) {
  btRigidBody* rb = ready();
  if (!rb) {
    addForce(f, mode);
    return;
  }
  if (kinematic_) return;
  const btVector3 rel = toBt(worldPoint) - rb->getCenterOfMassPosition();
  const btVector3 v = toBt(f);
  switch (mode) {
    case ForceMode::Force: rb->applyForce(v, rel); break;
    case ForceMode::Acceleration: rb->applyForce(v * mass_, rel); break;
    case ForceMode::Impulse: rb->applyImpulse(v, rel); break;
    // Scaling by mass cancels Bullet's division: mass 2 and f of 3 give an impulse of 6 and a
    // linear change of 3, plus spin from the offset.
    case ForceMode::VelocityChange: rb->applyImpulse(v * mass_, rel); break;
  }
  rb->activate(true);
}

void Rigidbody::sleep() {
  btRigidBody* rb = ready();
  if (!rb || kinematic_) return;
  rb->setLinearVelocity(btVector3(0, 0, 0));
  rb->setAngularVelocity(btVector3(0, 0, 0));
  // Forced because setActivationState ignores bodies whose deactivation is disabled.
  rb->forceActivationState(ISLAND_SLEEPING);
}

void Rigidbody::wakeUp() {
  if (btRigidBody* rb = ready(); rb && !kinematic_) rb->activate(true);
}

bool Rigidbody::isSleeping() const {
  btRigidBody* rb = ready();
  if (!rb || kinematic_) return false;
  return rb->getActivationState() == ISLAND_SLEEPING;
}

}  // namespace plat
