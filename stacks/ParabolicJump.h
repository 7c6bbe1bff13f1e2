#pragma once
// ParabolicJump: the motion of a stack piece: a timed jump along a sine arc
// onto a target (or a straight move), turning along its path, and the
// landing hooks that drive the merge engine (the full-run check of the cell
// it joined, then neighbour-check requests for the cell it left and the cell
// it joined).
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class ParabolicJump : public plat::Behaviour {
  PLAT_COMPONENT(ParabolicJump, plat::Behaviour)

 public:
  bool canSpawnParabolicJumpEndPrefab = true;  ///< read by no operation
  bool simplyMovingWithoutJump = false;        ///< SimpleJump moves straight, without arc or turning
  bool yMovementIsFixed = false;               ///< the jump ends at the piece's levitation height
  bool simulatingLevitateDownAtEnd = false;    ///< at the landing the piece is lowered into its slot
  float simpleMovementSpeed = 5;               ///< units per second of straight moves
  float minJumpHeight = 1;                     ///< arc height at zero horizontal distance
  float maxJumpHeight = 4;                     ///< arc height at 10 units or more
  float jumpDuration = 0.4f;                   ///< seconds of one jump or move
  plat::Vec3 startPosition;
  plat::Vec3 previousPosition;
  float startTime = 0;
  bool isJumping = false;                      ///< true from the start of a jump until its landing
  plat::Vec3 currentTarget;
  plat::Quat currentRotationAtStart;
  bool currentIsLocalPos = false;
  plat::Ref<plat::Transform> parentAtStartOfJump;  ///< the cell the piece left, set by the caller
  plat::Vec3 applyRotationOffsetAtDealing;         ///< turn while jumping from other parents, and at the landing
  plat::Vec3 applyRotationOffsetAtStackChanging;   ///< turn while jumping from a cell with OccupiedGrid
  plat::Vec3 localRotationForced;                  ///< when non-zero, the local rotation given at the landing
  plat::Vec3 targetPositionOffset;                 ///< added to every target of SimpleJump and SimpleMove
  bool changeRotationAtFinishedJump = false;
  plat::Vec3 applyRotationAtFinishedJump;
  plat::Event<> OnFinishedJump;                    ///< raised at every landing

  /// Jump (arc and turning, unless simplyMovingWithoutJump) to a local or world target plus the offset.
  void SimpleJump(const plat::Vec3& targetPos, bool isLocalPos);
  /// Straight move without turning to a local or world target plus the offset.
  void SimpleMove(const plat::Vec3& targetPos, bool isLocalPos);
  /// The routine behind both: one step per frame on game time, landing at the end.
  plat::Routine JumpToTarget(plat::Vec3 target, bool isLocalPos, bool canJump, bool canRotate);
  /// The landing: stops every jump of the piece, places it and runs the hooks.
  void FinishJumping();
  /// Landing hook: the full-run check of the cell when the piece is its top.
  void CheckIfStackHasMatchingColors();
  /// Landing hook: neighbour-check requests of the cell left, then of the cell joined, when the piece is the top.
  void ReCheckNeighbours();
  bool IsJumping() const { return isJumping; }
  /// start + (target - start) * clamp01(time) + up * sin(pi * time) * height.
  static plat::Vec3 CalculateJumpArc(const plat::Vec3& start, const plat::Vec3& target, float height, float time);
  /// Arc height of a jump between two points: min + min(h / 10, 1) * (max - min), at least half the drop.
  static float ArcHeight(const plat::Vec3& start, const plat::Vec3& target, float minHeight, float maxHeight);
  static bool IsZero(const plat::Vec3& v) { return v.sqrMagnitude() < 1e-10f; }

  static void registerOps(plat::OpTable<ParabolicJump>& t);

 private:
  bool isTopOfParent() const;
};

}  // namespace Vantorel
