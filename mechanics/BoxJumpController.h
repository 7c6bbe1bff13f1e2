#pragma once
// BoxJumpController: the box board (its box moves come with the box-and-conveyor mechanics).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class BoxJumpController : public plat::Behaviour {
  PLAT_COMPONENT(BoxJumpController, plat::Behaviour)

 public:
  int countOfCurrentlyJumpingBoxesToFirstLine = 0;
  bool IsAnyBoxJumpingToFirstRow() const { return countOfCurrentlyJumpingBoxesToFirstLine > 0; }
};

}  // namespace Vantorel
