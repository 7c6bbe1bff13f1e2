#pragma once
// DesktopWindow: the game's window: an SDL window with an OpenGL context, the
// renderer the runtime's drawing phase uses, and the event pump that feeds
// mouse, fingers, wheel and keys to the input module and keeps the screen
// size following the window. Offscreen, the window stays hidden and frames are
// only drawn (for screenshots, tests and benchmarks). One window at a time.
#include <string>

#include "platform/desktop/DesktopOptions.h"
#include "platform/desktop/GlRenderer.h"
#include "platform/desktop/SdlInput.h"

struct SDL_Window;

namespace plat {

class PixelImage;
class Runtime;

class DesktopWindow {
 public:
  DesktopWindow() = default;
  ~DesktopWindow();
  DesktopWindow(const DesktopWindow&) = delete;
  DesktopWindow& operator=(const DesktopWindow&) = delete;

  /// Opens the window and its context, sets the screen size and attaches drawing; false with a one-line reason.
  bool open(Runtime& rt, const DesktopOptions& opts, std::string& error);
  bool isOpen() const { return window_ != nullptr; }
  /// Handles waiting window events; false once the window was asked to close.
  bool pumpEvents();
  /// Shows the last drawn frame (a no-op offscreen); waits for the display when vsync is on.
  void present();
  void capture(PixelImage& out) const;          ///< pixels of the last drawn frame
  void finish() const;                          ///< waits until the drawing issued so far is done
  GlRenderer& renderer() { return renderer_; }
  bool vsync() const { return vsync_; }         ///< the display paces swaps
  float refreshRate() const { return refresh_; }///< the display's rate in Hz (60 when unknown)
  const std::string& driver() const { return driver_; }  ///< video driver in use
  SDL_Window* sdlWindow() const { return window_; }
  static bool hasDisplay();                     ///< a display is named in the environment
  void close();                                 ///< detaches drawing and closes everything

 private:
  void syncScreenSize();

  Runtime* rt_ = nullptr;       // the runtime the window feeds; it outlives the window
  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  GlRenderer renderer_;
  SdlInput input_;
  bool offscreen_ = false;
  bool vsync_ = false;
  float refresh_ = 60;
  bool video_ = false;
  std::string driver_;
};

}  // namespace plat
