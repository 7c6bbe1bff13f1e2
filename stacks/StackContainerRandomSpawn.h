#pragma once
// StackContainerRandomSpawn: an offered-stack spawner; setting `spawn` asks
// it to re-roll its stack in its next frame (the rolling comes with stack
// spawning).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class StackContainerRandomSpawn : public plat::Behaviour {
  PLAT_COMPONENT(StackContainerRandomSpawn, plat::Behaviour)

 public:
  bool spawn = false;  ///< one-shot request, served and cleared in the next frame
};

}  // namespace Vantorel
