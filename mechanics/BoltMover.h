#pragma once
// BoltMover: a bolt that can be pulled out. Here only the component itself
// (exit sensors recognise bolts by it); the pull comes with the bolt mechanics.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class BoltMover : public plat::Behaviour {
  PLAT_COMPONENT(BoltMover, plat::Behaviour)
};

}  // namespace Vantorel
