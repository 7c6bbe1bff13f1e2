#pragma once
// Clickable: a tap-to-match card or domino. Here only the component itself
// (subtrees can be stripped of it); the matching comes with the stack mechanics.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class Clickable : public plat::Behaviour {
  PLAT_COMPONENT(Clickable, plat::Behaviour)
};

}  // namespace Vantorel
