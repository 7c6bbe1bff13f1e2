#pragma once
// Rigidbody: makes its object move under physics (dynamic) or follow its
// transform and push others (kinematic). The colliders of its object and of
// its children (down to a nested body) form its shape.
#include <cstdint>
#include <vector>

#include "platform/core/Component.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

class btRigidBody;
class btCollisionShape;

namespace plat {

class Collider;
class PhysicsWorld;

/// How a force argument is applied.
enum class ForceMode {
  Force,           ///< continuous force (mass-scaled, over the step)
  Impulse,         ///< instant momentum change (mass-scaled)
  VelocityChange,  ///< instant velocity change (ignores mass)
  Acceleration,    ///< continuous acceleration (ignores mass)
};

/// Axes a body may not move or turn along (world axes); combine with |.
enum RigidbodyConstraints : uint32_t {
  kConstraintsNone = 0,
  kFreezePositionX = 1u << 1,
  kFreezePositionY = 1u << 2,
  kFreezePositionZ = 1u << 3,
  kFreezeRotationX = 1u << 4,
  kFreezeRotationY = 1u << 5,
  kFreezeRotationZ = 1u << 6,
  kFreezePosition = kFreezePositionX | kFreezePositionY | kFreezePositionZ,
  kFreezeRotation = kFreezeRotationX | kFreezeRotationY | kFreezeRotationZ,
  kFreezeAll = kFreezePosition | kFreezeRotation,
};

class Rigidbody : public Component {
  PLAT_COMPONENT(Rigidbody, Component)

 public:
  Rigidbody() = default;
  Rigidbody(const Rigidbody& o);  ///< copies the settings and velocities, not the world membership

  bool isKinematic() const { return kinematic_; }           ///< follows its transform instead of simulating
  void setIsKinematic(bool on);                             ///< switches at run time
  float mass() const { return mass_; }                      ///< mass (> 0)
  void setMass(float m);                                    ///< non-positive masses are logged and refused
  float drag() const { return drag_; }                      ///< linear damping per second
  void setDrag(float d);                                    ///< negative is clamped to 0
  float angularDrag() const { return angularDrag_; }        ///< angular damping per second
  void setAngularDrag(float d);                             ///< negative is clamped to 0
  bool useGravity() const { return useGravity_; }           ///< gravity applies to it
  void setUseGravity(bool on);                              ///< switches gravity
  float maxAngularVelocity() const { return maxAngVel_; }   ///< cap of the angular speed (rad/s)
  void setMaxAngularVelocity(float w);                      ///< changes the cap
  uint32_t constraints() const { return constraints_; }     ///< frozen axes (RigidbodyConstraints bits)
  void setConstraints(uint32_t c);                          ///< freezes axes (kConstraintsNone clears)

  Vec3 velocity() const;                                    ///< linear velocity (world, units/s)
  void setVelocity(const Vec3& v);                          ///< sets it and wakes the body
  Vec3 angularVelocity() const;                             ///< angular velocity (world, rad/s)
  void setAngularVelocity(const Vec3& w);                   ///< sets it (capped) and wakes the body
  Vec3 position() const;                                    ///< body position (its transform's)
  void setPosition(const Vec3& p);                          ///< teleports the body and wakes it
  Quat rotation() const;                                    ///< body rotation
  void setRotation(const Quat& q);                          ///< turns the body at once and wakes it
  void movePosition(const Vec3& p);                         ///< kinematic: moves there during the next step, pushing others
  void moveRotation(const Quat& q);                         ///< kinematic: turns there during the next step
  Vec3 centerOfMass() const;                                ///< local centre of mass
  Vec3 worldCenterOfMass() const;                           ///< world centre of mass
  Vec3 pointVelocity(const Vec3& worldPoint) const;         ///< velocity of a world point moving with the body

  void addForce(const Vec3& f, ForceMode mode = ForceMode::Force);           ///< at the centre of mass
  void addRelativeForce(const Vec3& f, ForceMode mode = ForceMode::Force);   ///< in the body's local axes
  void addTorque(const Vec3& t, ForceMode mode = ForceMode::Force);          ///< world torque
  void addForceAtPosition(const Vec3& f, const Vec3& worldPoint, ForceMode mode = ForceMode::Force);
  void sleep();                                             ///< puts the body to sleep
  void wakeUp();                                            ///< wakes the body
  bool isSleeping() const;                                  ///< asleep (a kinematic body never sleeps)
  bool inWorld() const { return world_ != nullptr; }       ///< currently part of the physics world

  void onEnable() override;
  void onDisable() override;

 private:
  friend class PhysicsWorld;
  btRigidBody* ready() const;  // the built body (pending changes applied), or null
  void changed();              // shape, mass or mode must be rebuilt

  bool kinematic_ = false;
  float mass_ = 1;
  float drag_ = 0;
  float angularDrag_ = 0.05f;
  bool useGravity_ = true;
  float maxAngVel_ = 7;
  uint32_t constraints_ = kConstraintsNone;
  Vec3 velocity_;          // kept while not in the world
  Vec3 angularVelocity_;
  // World membership (not copied).
  PhysicsWorld* world_ = nullptr;
  btRigidBody* rb_ = nullptr;
  btCollisionShape* shape_ = nullptr;  // compound of the parts, or an empty shape
  std::vector<Collider*> parts_;       // solid colliders, in compound child order
  Vec3 com_;                           // centre of mass in the body frame
  int slot_ = -1;
  bool dirty_ = false;
  uint64_t seenChange_ = ~0ull;
  Vec3 preStepVelocity_;
};

}  // namespace plat
