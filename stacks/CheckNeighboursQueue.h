#pragma once
// CheckNeighboursQueue: the neighbour-check queue of one stack template. Here
// only the component itself: the camera rig switches it on for the focused
// template and input handlers look for it; the queue, its watchdog and the
// board-full poll come with the stack mechanics.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class CheckNeighboursQueue : public plat::Behaviour {
  PLAT_COMPONENT(CheckNeighboursQueue, plat::Behaviour)
};

}  // namespace Vantorel
