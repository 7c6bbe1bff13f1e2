#pragma once
// SelectableAfterPlaced: a piece of a stack that can be lifted and placed (its motion comes with the stack mechanics).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class SelectableAfterPlaced : public plat::Behaviour {
  PLAT_COMPONENT(SelectableAfterPlaced, plat::Behaviour)

 public:
  bool isLevitating = false;  ///< the piece is lifted (selected)
};

}  // namespace Vantorel
