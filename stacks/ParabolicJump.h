#pragma once
// ParabolicJump: the arc move of a piece onto a target (the jump itself comes with the stack mechanics).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class ParabolicJump : public plat::Behaviour {
  PLAT_COMPONENT(ParabolicJump, plat::Behaviour)

 public:
  bool isJumping = false;  ///< true from the start of a jump until its landing
  bool IsJumping() const { return isJumping; }
};

}  // namespace Vantorel
