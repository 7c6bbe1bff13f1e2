#pragma once
// DesktopOptions: how the desktop backend opens its window and runs.
#include <string>

namespace plat {

struct DesktopOptions {
  int width = 540;            ///< window width in pixels (portrait, half the 1080 x 2340 reference)
  int height = 1170;          ///< window height in pixels
  long frames = -1;           ///< frames to run (-1 = until the game quits or the window closes)
  bool verbose = false;       ///< a frame-time log line every second
  bool vsync = true;          ///< wait for the display; frames are paced to its rate (60 Hz without one)
  bool offscreen = false;     ///< hidden window: frames are drawn but not shown
  bool sound = true;          ///< open an audio device for the mixer
  bool mouseAsTouch = true;   ///< the left mouse button also shows as a touch
  std::string title;          ///< window title ("" = the product name)
  std::string fontPath = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";  ///< font of every text
  std::string textureFolder = "content/textures";  ///< where sprites' texture names are looked up
};

}  // namespace plat
