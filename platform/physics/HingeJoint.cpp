/*
 * Holds a hinge's settings and tells the physics world about changes while the joint is
 * registered. Axis, anchor and connection changes go through changed, which asks for a rebuild
 * with new frames; limits are applied without one, and spring settings are only stored here. Angle
 * and velocity are read from the Bullet constraint after prepare.
 */
#include "platform/physics/HingeJoint.h"

#include <btBulletDynamicsCommon.h>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace plat {

HingeJoint::HingeJoint(const HingeJoint& o)
    : Component(o),
      axis_(o.axis_),
      anchor_(o.anchor_),
      connectedAnchor_(o.connectedAnchor_),
      autoAnchor_(o.autoAnchor_),
      connected_(o.connected_),
      hadConnected_(o.hadConnected_),
      useLimits_(o.useLimits_),
      limits_(o.limits_),
      useSpring_(o.useSpring_),
      spring_(o.spring_),
      enableCollision_(o.enableCollision_) {}

void HingeJoint::onEnable() { gameObject().runtime().module<PhysicsWorld>().addJoint(*this); }

void HingeJoint::onDisable() {
  if (world_) world_->removeJoint(*this);
}

void HingeJoint::changed() {
  // The captured frames describe the old axis and anchors, so they are dropped even while the
  // joint is unregistered.
  captured_ = false;
  if (world_) world_->jointChanged(*this);
}

void HingeJoint::setAxis(const Vec3& a) {
  if (a.sqrMagnitude() < 1e-10f) {
    Log::error("HingeJoint.setAxis on '", name(), "': the axis is zero");
    return;
  }
  axis_ = a;
  changed();
}

void HingeJoint::setAnchor(const Vec3& a) {
  anchor_ = a;
  changed();
}

void HingeJoint::setConnectedAnchor(const Vec3& a) {
  connectedAnchor_ = a;
  changed();
}

void HingeJoint::setAutoConfigureConnectedAnchor(bool on) {
  autoAnchor_ = on;
  changed();
}

void HingeJoint::setConnectedBody(Ref<Rigidbody> rb) {
  connected_ = rb;
  hadConnected_ = static_cast<bool>(rb);
  changed();
}

void HingeJoint::setUseLimits(bool on) {
  useLimits_ = on;
  if (world_) world_->applyLimits(*this);
}

void HingeJoint::setLimits(const JointLimits& l) {
  limits_ = l;
  if (world_) world_->applyLimits(*this);
}

void HingeJoint::setUseSpring(bool on) { useSpring_ = on; }

void HingeJoint::setEnableCollision(bool on) {
  if (enableCollision_ == on) return;
  enableCollision_ = on;
  // Bypasses changed so that captured_ stays set: the joint is rebuilt but keeps its frames.
  if (world_) world_->jointChanged(*this);
}

float HingeJoint::angle() const {
  if (world_) world_->prepare();
  // Checked after prepare, which may change constraint_.
  if (!constraint_) return 0;
  return constraint_->getHingeAngle() * 180.0f / 3.14159265358979f;
}

float HingeJoint::velocity() const {
  if (world_) world_->prepare();
  if (!constraint_) return 0;
  const btRigidBody& a = constraint_->getRigidBodyA();
  const btRigidBody& b = constraint_->getRigidBodyB();
  // Column 2 is the z axis of the hinge frame, the one it turns about, rotated here from body A's
  // space into the world.
  const btVector3 axis = a.getWorldTransform().getBasis() * constraint_->getAFrame().getBasis().getColumn(2);
  // With A turning at 2 rad/s and B at 0.5 rad/s about the axis, the result is 1.5 rad/s, or about
  // 86 degrees/s.
  return axis.dot(a.getAngularVelocity() - b.getAngularVelocity()) * 180.0f / 3.14159265358979f;
}

}  // namespace plat
