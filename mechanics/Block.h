#pragma once
// Block: a tap-away block on a cubic lattice. A tap spends one move and slides
// the block one step along one of its own axes; it is cleared when nothing of
// its own group lies in its way. A block that runs into another goes back to
// the last free marker it passed and pushes the block it hit, which passes the
// push on down the line.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {
class Animation;
class Collider;
class GameObject;
class Transform;
}  // namespace plat

namespace Vantorel {

class DragRotate;
class GridMovementsController;
class LockBlock;
class MovesConstraint;
class PossibleGridPositions;

class Block : public plat::Behaviour {
  PLAT_COMPONENT(Block, plat::Behaviour)

 public:
  enum class MoveDirection : int { Forward = 0, Back = 1, Up = 2, Down = 3, Right = 4, Left = 5 };
  enum class MovementState : int { None = 0, MovingForward = 1, Bouncing = 2 };

  static constexpr float kClearRayLength = 10;  ///< reach of the clear test
  static constexpr float kArrive = 0.01f;       ///< distance at which a move is placed exactly

  plat::Event<> OnThisCanBeCleared;             ///< a tap whose clear test passed
  plat::Event<> OnHitAnotherBlock;              ///< the sliding block ran into a block
  plat::Ref<plat::Animation> redErrorOutlineAnim;  ///< played when another block runs into this one
  MoveDirection movementDirection = MoveDirection::Forward;
  float moveDistance = 1;                       ///< length of one slide
  float moveSpeed = 5, moveSpeedFastest = 10;   ///< units per second at the start and after the ramp
  float reachFastMoveSpeedInSeconds = 1;
  float bounceSpeed = 5;                        ///< way back, push and settling after a collision
  std::string collidingObjectsName;             ///< name part of the blocks that stop this one
  bool isMoving = false;                        ///< a slide, push or way back runs; taps are refused
  plat::Vec3 moveDirection;                     ///< world direction of the current slide
  MovementState movementState = MovementState::None;
  float bounceAmount = 0;                       ///< length of a push; half the fallback way back
  float rayCheckDistanceForNextBlockOnCollision = 0;  ///< reach of the ray that passes a push on
  plat::Ref<MovesConstraint> movesConstraint;
  plat::Ref<PossibleGridPositions> possibleGridPositions;
  plat::Ref<GridMovementsController> gridController;
  plat::Ref<LockBlock> lockedBlock;             ///< the lock on this block, when it has one
  plat::Ref<DragRotate> dragRotateObj;          ///< the model rotator above, when there is one
  std::vector<plat::Ref<LockBlock>> lockedBlocks;  ///< every active lock of the template
  bool increasedCounter = false;                ///< already counted towards the goal
  bool isCleared = false;                       ///< no longer reacts to collisions
  plat::Ref<plat::Transform> latestCollidingPossiblePosition;  ///< last free marker entered while moving

  void start() override;
  void onPointerTap() override { Tap(); }
  void onTriggerEnter(plat::Collider& other) override;

  /// Refused (no move spent) while locked, busy or out of moves; else spends a move, runs the
  /// clear test (raising OnThisCanBeCleared and counting the block) and starts the slide.
  void Tap();
  /// Counts the block once (by its object's id) on the goal counter above it.
  void IncreaseCollectedCount();
  bool IsMoving() const { return movementState != MovementState::None; }
  void DecreaseAvailableMoves(int decreaseMovesBy);  ///< on the template's moves count, when there is one
  plat::Vec3 GetDirectionVector(MoveDirection dir) const;  ///< the block's own axis with sign
  /// True when a ray hit on that object does not stop a block of this group.
  bool IsClearedBy(const plat::GameObject* hit) const;
  static void StartBounce(plat::GameObject* collidedBlock, const plat::Vec3& direction);
  void Bounce(const plat::Vec3& direction);  ///< starts a push; nothing while moving
  void BounceAfterDelay(const plat::Vec3& direction, float delay);
  /// Straight to a point at bounceSpeed, placed exactly when within 0.01.
  void MoveToPossiblePosition(const plat::Vec3& targetPosition);

  void PlayClearedAnimation();   ///< clip "MovableCubeCleared"; the block is destroyed 3 s later
  void PlayFailedAnimation();    ///< clip "MovableCubeFailed"
  void RemoveColliderAndSetNonClickable();
  void UnParent();               ///< to the parent's parent, world pose kept
  void FixCentralPivotFor3dRotatableObject();
  void ReduceLockedBlockCounter();
  void PlayTappedSoundEffect();  ///< a log line only
  static void registerOps(plat::OpTable<Block>& t);

 private:
  plat::Collider* collider() const;
  plat::Routine Slide();
  plat::Routine WayBack();
  plat::Routine Push(plat::Vec3 direction);
  plat::Routine PushAfterDelay(plat::Vec3 direction, float delay);
  plat::Routine MoveTo(plat::Vec3 target, float speed);
  plat::Routine Settle(float speed);
};

}  // namespace Vantorel
