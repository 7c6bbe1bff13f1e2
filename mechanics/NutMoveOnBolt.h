#pragma once
// NutMoveOnBolt: a nut on a bolt. Here only the component itself (exit sensors
// test whether a bolt still carries one); its moves come with the bolt mechanics.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class NutMoveOnBolt : public plat::Behaviour {
  PLAT_COMPONENT(NutMoveOnBolt, plat::Behaviour)
};

}  // namespace Vantorel
