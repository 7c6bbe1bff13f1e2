#pragma once
// Block: a tap-away block (its moves come with the tap-away mechanics).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class Block : public plat::Behaviour {
  PLAT_COMPONENT(Block, plat::Behaviour)

 public:
  bool isMoving = false;  ///< a slide or push of this block runs; taps are refused
};

}  // namespace Vantorel
