#pragma once
// Touch: one finger on the screen in the current frame.
#include "platform/math/Vec2.h"

namespace plat {

/// Where a touch is in its life this frame.
enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
  int fingerId = 0;                     ///< stable for the life of the touch
  Vec2 position;                        ///< screen pixels, origin bottom-left
  Vec2 deltaPosition;                   ///< movement since the previous frame
  Vec2 rawPosition;                     ///< where the touch began
  TouchPhase phase = TouchPhase::Began;
  int tapCount = 1;
};

}  // namespace plat
