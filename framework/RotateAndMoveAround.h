#pragma once
// RotateAndMoveAround: a random wobble around a recorded pose (its motion comes with the transform helpers).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class RotateAndMoveAround : public plat::Behaviour {
  PLAT_COMPONENT(RotateAndMoveAround, plat::Behaviour)

 public:
  bool isRotating = false;  ///< wobbling around the recorded pose
};

}  // namespace Vantorel
