#pragma once
// DesktopApp: runs a runtime in a window (or draws it offscreen) for the
// game executable. Missing pieces never stop the game: without a display or a
// GL context the caller runs headless, without an audio device it runs
// silent; each is said in one line.
#include <string>

#include "platform/desktop/DesktopOptions.h"

namespace plat {

class Runtime;

class DesktopApp {
 public:
  /// True when a window with an OpenGL context can be opened; why gets a one-line reason when not,
  /// or a note when only the sound device is missing.
  static bool available(std::string& why);
  /// Runs frames in a window, paced to the display (60 Hz without vsync) with a steady step, until the
  /// game quits, the window closes (through Runtime::quit) or opts.frames are done. False (why filled)
  /// when no window could be opened; nothing has run then.
  static bool run(Runtime& rt, const DesktopOptions& opts, std::string* why = nullptr);
  /// Draws `frames` frames offscreen at the options' size (1/60 s each) and writes the last as a PNG.
  static bool screenshot(Runtime& rt, const std::string& path, int frames, const DesktopOptions& opts = {},
                         std::string* why = nullptr);
};

}  // namespace plat
