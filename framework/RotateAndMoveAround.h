#pragma once
// RotateAndMoveAround: a random wobble around a recorded pose. While it runs
// the object eases towards a randomly drawn turn and offset from the pose and
// draws new ones when it gets there, or at the latest every 0.6 to 2 seconds.
#include "platform/core/Behaviour.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class RotateAndMoveAround : public plat::Behaviour {
  PLAT_COMPONENT(RotateAndMoveAround, plat::Behaviour)

 public:
  plat::Quat rotationAtStart;       ///< world rotation recorded by StartToRotateAndMove
  plat::Vec3 positionAtStart;       ///< world position recorded by StartToRotateAndMove
  bool canRotateAtStart = false;    ///< start wobbling on the first frame
  bool isRotating = false;          ///< wobbling around the recorded pose
  bool canMove = true;
  bool canRotate = true;
  plat::Vec3 minRot, maxRot;        ///< Euler degree ranges of the drawn turn
  plat::Vec3 minPos, maxPos;        ///< ranges of the drawn offset
  plat::Quat targetRotation;
  plat::Vec3 targetPosition;
  float rotationSpeed = 0.5f;       ///< interpolation factor per second towards the target turn
  float movementSpeed = 3;          ///< interpolation factor per second towards the target offset

  void start() override;
  void lateUpdate() override;
  /// Records the present pose, starts wobbling and draws the first targets.
  void StartToRotateAndMove();
  /// Stops wobbling and puts the object back on the recorded pose.
  void StopRotatingAndMoving();
  /// Draws a turn (x, y, z) and an offset (x, y, z) from the ranges, and reschedules itself in 0.6 to 2 s.
  void SelectNewTargets();
  static void registerOps(plat::OpTable<RotateAndMoveAround>& t);
};

}  // namespace Vantorel
