#pragma once
// HingeJoint: pins its object's rigid body to a connected body (or to the
// world) at an anchor so that it only turns about one axis, optionally within
// angle limits and pulled by a spring. Needs a Rigidbody on its object (one
// is added when missing). The angle is measured from the pose at connection.
#include "platform/core/Component.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

class btHingeConstraint;

namespace plat {

class PhysicsWorld;
class Rigidbody;

/// Angle limits of a hinge, in degrees.
struct JointLimits {
  float min = 0;                ///< lowest angle
  float max = 0;                ///< highest angle
  float bounciness = 0;         ///< kept for content; the stop does not bounce
  float bounceMinVelocity = 0;  ///< kept for content
  float contactDistance = 0;    ///< kept for content
};

/// Spring of a hinge: torque = -spring * (angle - target) - damper * angular speed (radians).
struct JointSpring {
  float spring = 0;          ///< torque per radian of error
  float damper = 0;          ///< torque per radian per second
  float targetPosition = 0;  ///< rest angle in degrees
};

class HingeJoint : public Component {
  PLAT_COMPONENT(HingeJoint, Component)

 public:
  HingeJoint() = default;
  HingeJoint(const HingeJoint& o);  ///< copies the configuration, not the built constraint

  Vec3 axis() const { return axis_; }                              ///< hinge axis in the object's local space
  void setAxis(const Vec3& a);                                     ///< changes the axis (zero is refused)
  Vec3 anchor() const { return anchor_; }                          ///< pivot in the object's local space
  void setAnchor(const Vec3& a);                                   ///< moves the pivot
  Vec3 connectedAnchor() const { return connectedAnchor_; }        ///< pivot in the connected body's space (or world)
  void setConnectedAnchor(const Vec3& a);                          ///< moves it (used without auto configuration)
  bool autoConfigureConnectedAnchor() const { return autoAnchor_; }  ///< connected anchor follows the anchor
  void setAutoConfigureConnectedAnchor(bool on);                   ///< switches the automatic connected anchor
  Rigidbody* connectedBody() const { return connected_.get(); }   ///< the other body, or null for the world
  void setConnectedBody(Ref<Rigidbody> rb);                        ///< reconnects (null = the world)
  bool useLimits() const { return useLimits_; }                   ///< angle limits apply
  void setUseLimits(bool on);                                      ///< switches the limits
  JointLimits limits() const { return limits_; }                  ///< the angle range
  void setLimits(const JointLimits& l);                            ///< changes the range
  bool useSpring() const { return useSpring_; }                   ///< the spring applies
  void setUseSpring(bool on);                                      ///< switches the spring
  JointSpring spring() const { return spring_; }                  ///< the spring settings
  void setSpring(const JointSpring& s) { spring_ = s; }            ///< changes the spring
  bool enableCollision() const { return enableCollision_; }       ///< the two bodies still collide
  void setEnableCollision(bool on);                                ///< switches it
  float angle() const;                                             ///< current angle in degrees (0 when not built)
  float velocity() const;                                          ///< angular speed about the axis, degrees/s
  bool isConnected() const { return constraint_ != nullptr; }     ///< the constraint exists in the world

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  void changed();  // the constraint must be rebuilt

  Vec3 axis_{1, 0, 0};
  Vec3 anchor_;
  Vec3 connectedAnchor_;
  bool autoAnchor_ = true;
  Ref<Rigidbody> connected_;
  bool hadConnected_ = false;  // a connected body was set (a null one then means it was destroyed)
  bool useLimits_ = false;
  JointLimits limits_;
  bool useSpring_ = false;
  JointSpring spring_;
  bool enableCollision_ = false;
  // World membership (not copied).
  PhysicsWorld* world_ = nullptr;
  btHingeConstraint* constraint_ = nullptr;
  Rigidbody* builtA_ = nullptr;
  Rigidbody* builtB_ = nullptr;
  int slot_ = -1;
  bool dirty_ = false;
  bool captured_ = false;  // joint frames below are set (kept across body rebuilds)
  Vec3 framePosA_, framePosB_;   // pivot in each body's frame
  Quat frameRotA_, frameRotB_;   // hinge frame (z = axis) in each body's frame
};

}  // namespace plat
