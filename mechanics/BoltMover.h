#pragma once
// BoltMover: a bolt of the pull puzzle. A tap pulls a bolt without nuts out
// along its forward axis until it leaves the board; a bolt that still carries
// a nut jerks forward and back instead. Whatever its leading end ("BoltStart")
// meets on the way (a bolt, nut or block) sends it back to its place. Where
// two bolts cross at level start one of them places a block between them.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Vec3.h"

namespace plat {
class CapsuleCollider;
}

namespace Vantorel {

class BoltMover : public plat::Behaviour {
  PLAT_COMPONENT(BoltMover, plat::Behaviour)

 public:
  static constexpr float kPullSpeed = 8;        ///< units per second of a pull-out
  static constexpr float kRefuseSpeed = 4;      ///< forward part of the refusal
  static constexpr float kReturnSpeed = 6;      ///< way back to the start
  static constexpr float kObstacleRay = 0.28f;  ///< reach of the obstacle ray from "BoltStart"
  static constexpr float kStartupStep = 0.1f;   ///< seconds between the start-up steps of the collider

  plat::Ref<plat::GameObject> boxBlockPrefab;   ///< the crossing block
  bool canClickOnBolt = true;                   ///< at rest; taps are taken
  plat::Vec3 startPos;                          ///< world position on the first frame
  plat::Ref<plat::Transform> boltEnd, boltStart;
  bool canSpawnBoxBlock = false;                ///< this bolt placed a crossing block
  bool canSpawnBoxBlockAfterStart = true;       ///< crossing blocks may still be placed (first 0.3 s)
  bool isMovingBack = false;
  bool canMoveBack = false;                     ///< ends the refusal early
  /// A pull-out that has carried the bolt this far without an exit sensor reporting it
  /// stops there and the bolt counts as gone.
  float maxPullOutDistance = 15;
  bool hasLeftBoard = false;                    ///< reported as gone (by a sensor or the distance)

  void onEnable() override;
  void start() override;
  void lateUpdate() override;
  void onTriggerEnter(plat::Collider& other) override;

  /// Tap entry: pull out, refuse (a nut is still on) or, with the remove-bolts skill, explode the
  /// nuts and pull out through everything. Ignored while the bolt moves.
  void TryToRemoveBolt();
  void MoveBack() { canMoveBack = true; }  ///< a resting nut was carried into an obstacle
  /// The bolt is gone: every bolt box lets it go. Called once by the exit sensor or the pull-out.
  void LeaveBoard();
  bool HasNuts() const;                     ///< an active nut is below the bolt
  bool IsPullingOut() const { return pullingOut_; }

  void ResetCollider();                     ///< start-up step 2: the collider meets crossing bolts
  void ResetCollider2();                    ///< step 3: the collider is solid from now on
  void StopSpawningBoxBlock();              ///< step 4: no more crossing blocks
  /// True when, of a crossing pair, this bolt places the block: its parent comes first (then the
  /// bolt itself when both share a parent).
  bool PlacesBlockFor(const BoltMover& other) const;
  /// Where the crossing block of two axes goes: the middle of their closest points, x and y only.
  static plat::Vec3 CrossingPoint(const plat::Vec3& a, const plat::Vec3& forwardA, const plat::Vec3& b,
                                  const plat::Vec3& forwardB);
  static void registerOps(plat::OpTable<BoltMover>& t);

 private:
  plat::CapsuleCollider* capsule() const;
  plat::Vec3 capsuleCentre() const;
  void findEnds();
  void startPullOut(bool throughObstacles);
  void returnToStart();
  plat::Routine PullOut();
  plat::Routine Refuse();
  plat::Routine Return();

  bool pullingOut_ = false;
  bool throughObstacles_ = false;  // the remove-bolts skill: the obstacle ray does not stop it
  std::vector<plat::Ref<BoltMover>> crossedBolts_;  // pairs this bolt already placed a block for
};

}  // namespace Vantorel
