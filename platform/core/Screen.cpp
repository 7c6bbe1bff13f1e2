/*
 * Reads and writes the screen state of the current runtime; nothing is stored here, so a runtime
 * must be current before any call.
 */
#include "platform/core/Screen.h"

#include "platform/core/Runtime.h"

namespace plat {

int Screen::width() { return Runtime::current().screen().width; }
int Screen::height() { return Runtime::current().screen().height; }
float Screen::dpi() { return Runtime::current().screen().dpi; }
void Screen::setSize(int w, int h) {
  if (w <= 0 || h <= 0) {
    Log::error("screen size must be positive (", w, " x ", h, ")");
    // Neither side changes, so a bad height cannot leave a new width behind.
    return;
  }
  Runtime::current().screen().width = w;
  Runtime::current().screen().height = h;
}
int Screen::sleepTimeout() { return Runtime::current().screen().sleepTimeout; }
void Screen::setSleepTimeout(int v) { Runtime::current().screen().sleepTimeout = v; }

}  // namespace plat
