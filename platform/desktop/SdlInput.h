#pragma once
// SdlInput: turns window events (mouse, wheel, fingers, keys) into the input
// module's injected events, in screen pixels with the origin at the
// bottom-left. The mouse is also a touch, so touch-driven game code works
// with it.
#include <cstdint>
#include <map>

#include "platform/input/KeyCode.h"
#include "platform/math/Vec2.h"

union SDL_Event;

namespace plat {

class InputModule;

class SdlInput {
 public:
  /// Applies one event. pixelsPerPoint converts window coordinates to pixels; screenW/H is the pixel size.
  void apply(const SDL_Event& e, InputModule& in, Vec2 pixelsPerPoint, int screenW, int screenH);
  /// The key of an SDL key code (KeyCode::None for keys the game does not know).
  static KeyCode keyFor(int32_t sdlKey);

 private:
  int fingerFor(int64_t sdlFinger, bool create);  // small finger ids in the order fingers went down
  std::map<int64_t, int> fingers_;
};

}  // namespace plat
