#pragma once
// CanBottle: a can that jumps into a box (its jump comes with the box-and-conveyor mechanics).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class CanBottle : public plat::Behaviour {
  PLAT_COMPONENT(CanBottle, plat::Behaviour)

 public:
  bool isJumpingToBox = false;  ///< the can is flying into a box
};

}  // namespace Vantorel
