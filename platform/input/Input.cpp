/*
 * Forwards static reads from game code to the input module of the current runtime. The module is
 * looked up on every call and nothing is kept here, so a change of runtime takes effect at once.
 */
#include "platform/input/Input.h"

#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/input/InputModule.h"

namespace plat {

namespace {
// Reading never creates the module: reads may happen inside another module's phase.
const InputModule* mod() {
  // The result is null without a runtime or without the module, so each caller has to test it
  // before use.
  Runtime* rt = Runtime::tryCurrent();
  return rt ? rt->findModule<InputModule>() : nullptr;
}
}  // namespace

bool Input::getMouseButton(int b) { return mod() && mod()->mouseButton(b); }
bool Input::getMouseButtonDown(int b) { return mod() && mod()->mouseButtonDown(b); }
bool Input::getMouseButtonUp(int b) { return mod() && mod()->mouseButtonUp(b); }
Vec3 Input::mousePosition() { return mod() ? mod()->mousePosition() : Vec3(); }
Vec2 Input::mouseScrollDelta() { return mod() ? mod()->mouseScrollDelta() : Vec2(); }
bool Input::mousePresent() { return mod() && mod()->mousePresent(); }
float Input::getAxis(const std::string& n) { return mod() ? mod()->axis(n) : 0.0f; }
float Input::getAxisRaw(const std::string& n) { return mod() ? mod()->axisRaw(n) : 0.0f; }
int Input::touchCount() { return mod() ? mod()->touchCount() : 0; }
Touch Input::getTouch(int i) {
  // With no module to do the range check, the error is logged here, as every index is out of
  // range.
  if (!mod()) {
    Log::error("Input: touch index ", i, " out of range (0 touches)");
    return Touch{};
  }
  return mod()->touch(i);
}
std::vector<Touch> Input::touches() { return mod() ? mod()->touches() : std::vector<Touch>{}; }
bool Input::getKey(KeyCode k) { return mod() && mod()->key(k); }
bool Input::getKeyDown(KeyCode k) { return mod() && mod()->keyDown(k); }
bool Input::getKeyUp(KeyCode k) { return mod() && mod()->keyUp(k); }
bool Input::anyKey() { return mod() && mod()->anyKey(); }
bool Input::anyKeyDown() { return mod() && mod()->anyKeyDown(); }
// Without a module this reads true, while the button and key reads give false.
bool Input::simulateMouseWithTouches() { return !mod() || mod()->simulateMouseWithTouches(); }
// The one call here that may create the module; it goes through current(), not tryCurrent().
void Input::setSimulateMouseWithTouches(bool on) {
  Runtime::current().module<InputModule>().setSimulateMouseWithTouches(on);
}

}  // namespace plat
