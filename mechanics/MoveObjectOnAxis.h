#pragma once
// MoveObjectOnAxis: moves its object by a fixed amount along a world axis, at
// once or at a speed.
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class MoveObjectOnAxis : public plat::Behaviour {
  PLAT_COMPONENT(MoveObjectOnAxis, plat::Behaviour)

 public:
  enum class MoveAxis : int { X = 0, Y = 1, Z = 2 };

  MoveAxis moveAxis = MoveAxis::X;
  float moveAmount = 1;
  float moveSpeed = 0;  ///< units per second; 0 = at once

  /// Adds moveAmount along the axis; with two or more children, hides every sprite renderer
  /// at and below the second-to-last child.
  void MoveInstantly();
  /// Steps toward position + moveAmount along the axis at moveSpeed (at once when 0).
  void StartMoveBySpeed();
  plat::Vec3 AxisVector() const;  ///< the world axis
  static void registerOps(plat::OpTable<MoveObjectOnAxis>& t);

 private:
  plat::Routine MoveBySpeed();
};

}  // namespace Vantorel
