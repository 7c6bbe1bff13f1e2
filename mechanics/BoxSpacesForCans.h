#pragma once
// BoxSpacesForCans: the can positions of a box (filling comes with the box-and-conveyor mechanics).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class BoxSpacesForCans : public plat::Behaviour {
  PLAT_COMPONENT(BoxSpacesForCans, plat::Behaviour)

 public:
  bool isBeingFilled = false;  ///< the box is full and its filled animation runs
};

}  // namespace Vantorel
