#pragma once
// Screw: a screw that pins hinged plates to a board. A tap lifts it out of its
// place (the plate keeps a dummy pin there); it is lowered back into its own
// place or screwed into a hole elsewhere, which takes its hinge from the plate.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace plat {
class Collider;
class Transform;
}  // namespace plat

namespace Vantorel {

class ScrewManager;
class ShowcaseParent;

class Screw : public plat::Behaviour {
  PLAT_COMPONENT(Screw, plat::Behaviour)

 public:
  static constexpr float kMoveSpeed = 1.8f;   ///< units per second up and down
  static constexpr float kArrive = 0.001f;    ///< distance at which a move is placed exactly

  plat::Vec3 targetPosLevitate{0, 0.13f, -0.4f};  ///< world offset of the lifted position
  plat::Vec3 startPos;                        ///< where it goes down to again
  plat::Quat startRot;
  float rotSpeed1 = 630;                      ///< degrees per second about its own up axis
  float rotSpeed2 = 165;                      ///< degrees per second about the world right axis
  bool isScrewLevitating = false;
  plat::Ref<ScrewManager> currentScrewManager;  ///< the plate it pins, or none
  plat::Ref<ShowcaseParent> showcaseParent;
  plat::Ref<plat::GameObject> currentDummyScrewObject;  ///< its own dummy while it pins no plate

  void start() override;
  /// Lowers a lifted screw (true: back into its own place) or lifts a resting one; true when it lowered.
  bool ChangeLevitation(bool isReturningToSamePosition);
  /// Moves the lifted screw above a hole and screws it in there.
  void MoveAboveHole(plat::Transform* holeTransform);
  void SetScrewManager(ScrewManager* manager);
  ScrewManager* GetCurrentScrewManager() const;
  bool IsMoving() const { return moving_; }

 private:
  plat::Collider* collider() const;
  void spawnDummyScrew();
  void destroyOwnDummy();
  plat::Routine Lift();
  plat::Routine Lower(bool isReturningToSamePosition);
  bool moving_ = false;
};

}  // namespace Vantorel
