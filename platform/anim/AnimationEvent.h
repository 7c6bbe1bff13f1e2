#pragma once
// AnimationEvent: at `time` seconds into a clip, the operation `op` is called
// by name on every component of the animated object that has it.
#include <string>

#include "platform/core/OpArg.h"

namespace plat {

struct AnimationEvent {
  float time = 0;   ///< seconds from the clip start
  std::string op;   ///< operation name (see registerOps)
  OpArg arg;        ///< argument passed to the operation (none by default)
};

}  // namespace plat
