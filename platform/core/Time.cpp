/*
 * Gives game code read access to the current runtime's clock, plus checked setters for the step
 * length and time scale.
 */
#include "platform/core/Time.h"

#include "platform/core/Runtime.h"

namespace plat {

// Looked up on each call, so the values follow a change of the current runtime.
static FrameTime& ft() { return Runtime::current().time(); }

float Time::deltaTime() { return ft().deltaTime; }
float Time::unscaledDeltaTime() { return ft().unscaledDeltaTime; }
float Time::fixedDeltaTime() { return ft().fixedDeltaTime; }
void Time::setFixedDeltaTime(float s) {
  if (s <= 0) {
    Log::error("fixed step must be positive");
    return;
  }
  ft().fixedDeltaTime = s;
}
// Both clocks are doubles and are narrowed to float only on return.
float Time::time() { return static_cast<float>(ft().inFixedStep ? ft().fixedTime : ft().time); }
float Time::unscaledTime() { return static_cast<float>(ft().unscaledTime); }
float Time::timeScale() { return ft().timeScale; }
void Time::setTimeScale(float s) {
  if (s < 0) {
    Log::error("time scale cannot be negative (", s, ")");
    return;
  }
  ft().timeScale = s;
}
long long Time::frameCount() { return ft().frameCount; }
float Time::realtimeSinceStartup() { return static_cast<float>(ft().unscaledTime); }

}  // namespace plat
