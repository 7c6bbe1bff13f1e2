#pragma once
// NutMoveOnBolt: a nut on a bolt. It attaches itself to the first bolt it
// touches; a tap runs it toward the bolt's "BoltEnd", where it falls off. A
// nut that meets another bolt, a block or a nut of its own bolt slides back to
// where it rested; a resting nut carried into an obstacle by its bolt sends
// the bolt back.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"

namespace plat {
class Animation;
class AudioSource;
}  // namespace plat

namespace Vantorel {

class RotateConstantly;
class ShowcaseParent;

class NutMoveOnBolt : public plat::Behaviour {
  PLAT_COMPONENT(NutMoveOnBolt, plat::Behaviour)

 public:
  static constexpr float kArrive = 0.05f;          ///< distance at which a slide back is placed exactly
  static constexpr float kNutGap = 0.4f;           ///< a nut stops this far short of a nut it ran into
  static constexpr float kFallLifetime = 3;        ///< seconds a fallen nut lives
  static constexpr float kFragmentsLifetime = 2;   ///< seconds the fragments of an exploded nut live

  plat::Ref<plat::AudioSource> nutFallSound, nutRotateSound;
  bool canMove = false;                 ///< runs toward currentTarget
  bool canMoveBack = false;             ///< slides back to fallBackPos
  plat::Vec3 directionToMove;           ///< unit direction of the last run
  plat::Ref<plat::Transform> boltEnd, boltStart, currentTarget;
  plat::Ref<RotateConstantly> rotator;  ///< the spin while it moves
  float movementSpeed = 1.8f;           ///< units per second of a run; a slide back is twice as fast
  plat::Vec3 fallBackPos;               ///< where a blocked nut returns to
  plat::Ref<plat::Animation> outlineBadAnim;  ///< the red outline of child "Outline_Bad"
  plat::Ref<ShowcaseParent> showcaseParent;
  bool setParent = false;               ///< attached to its bolt

  void start() override;
  void update() override;
  void onTriggerEnter(plat::Collider& other) override;

  /// Tap entry: with the remove-nuts skill the nut explodes; else it runs toward "BoltEnd".
  void Unscrew();
  void Screw();    ///< runs toward "BoltStart", spinning the other way
  /// Leaves the resource "NutFragments" 0.2 above it for 2 s and is destroyed at once.
  void Explode();
  bool IsMoving() const { return canMove || canMoveBack; }
  static void registerOps(plat::OpTable<NutMoveOnBolt>& t);

 private:
  void attachTo(plat::Transform& bolt);
  void run(plat::Transform* target);
  void blocked();
  void fall();
  void spin(bool on);
  bool onOwnBolt(const plat::GameObject& other) const;
};

}  // namespace Vantorel
