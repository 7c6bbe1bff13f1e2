#pragma once
// Slice: one slice of a cake (its flights come with the cake mechanics).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class Slice : public plat::Behaviour {
  PLAT_COMPONENT(Slice, plat::Behaviour)

 public:
  bool isMoving = false;  ///< a flight of this slice runs
  bool IsMoving() const { return isMoving; }
};

}  // namespace Vantorel
