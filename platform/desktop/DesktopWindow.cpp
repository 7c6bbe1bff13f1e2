/*
 * Owns a window, its OpenGL context and a renderer, and ties them to a Runtime. open() builds them
 * step by step and close() undoes them in reverse, testing each part, so open() can fail midway
 * and simply call close(). In between, pumpEvents() turns SDL events into input, focus, pause and
 * screen size for the runtime, and present() copies the finished picture to the window.
 */
#include "platform/desktop/DesktopWindow.h"

#include <SDL.h>

#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/desktop/GlApi.h"
#include "platform/desktop/GlDrawModule.h"
#include "platform/desktop/PixelImage.h"
#include "platform/input/InputModule.h"

namespace plat {

DesktopWindow::~DesktopWindow() { close(); }

bool DesktopWindow::hasDisplay() {
  const char* x = SDL_getenv("DISPLAY");
  const char* w = SDL_getenv("WAYLAND_DISPLAY");
  // A variable that is set but empty counts as no display.
  return (x && *x) || (w && *w);
}

bool DesktopWindow::open(Runtime& rt, const DesktopOptions& opts, std::string& error) {
  // Reopening starts from nothing, whatever an earlier open() left.
  close();
  if (opts.width <= 0 || opts.height <= 0) {
    error = "window size " + std::to_string(opts.width) + " x " + std::to_string(opts.height) + " is not drawable";
    return false;
  }
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");   // fingers arrive as touches only
  SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  // Without a display only offscreen drawing is possible, through the display-less driver.
  const bool forced = SDL_getenv("SDL_VIDEODRIVER") != nullptr;
  if (!forced && !hasDisplay()) {
    if (!opts.offscreen) {
      error = "no display (DISPLAY is not set)";
      return false;
    }
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  }
  int failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  // A display may be named yet unreachable; offscreen drawing can still work, so it gets a second
  // try without one.
  if (failed && opts.offscreen && !forced) {
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
    failed = SDL_InitSubSystem(SDL_INIT_VIDEO);
  }
  // Hints last for the whole process, so this one is cleared before it can steer a later start of
  // the video subsystem.
  if (!forced) SDL_SetHint(SDL_HINT_VIDEODRIVER, nullptr);
  if (failed) {
    error = std::string("no display: ") + SDL_GetError();
    return false;
  }
  video_ = true;
  driver_ = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
  // SDL can start with a driver that shows nothing; a window meant to be seen is refused then.
  if (!opts.offscreen && (driver_ == "offscreen" || driver_ == "dummy")) {
    error = "no display (only the " + driver_ + " video driver)";
    close();
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // frames are drawn offscreen with their own depth
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 0);

  offscreen_ = opts.offscreen;
  Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
  flags |= offscreen_ ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
  std::string title = opts.title.empty() ? rt.app().productName : opts.title;
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, opts.width, opts.height,
                             flags);
  if (!window_) {
    error = std::string("no window: ") + SDL_GetError();
    close();
    return false;
  }
  context_ = SDL_GL_CreateContext(window_);
  if (!context_) {
    error = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
    close();
    return false;
  }
  SDL_GL_MakeCurrent(window_, context_);
  // SDL returns 0 when it accepts the interval. On refusal vsync_ stays false, which tells the
  // caller to pace the frames itself.
  vsync_ = !offscreen_ && opts.vsync && SDL_GL_SetSwapInterval(1) == 0;
  if (!vsync_) SDL_GL_SetSwapInterval(0);
  SDL_DisplayMode mode;
  refresh_ = 60;
  // SDL reports a rate of 0 when it does not know it; 60 then stays.
  if (vsync_ && SDL_GetWindowDisplayMode(window_, &mode) == 0 && mode.refresh_rate > 0)
    refresh_ = static_cast<float>(mode.refresh_rate);

  std::string why;
  if (!renderer_.init(opts.fontPath, opts.textureFolder, why)) {
    error = "OpenGL drawing could not start: " + why;
    close();
    return false;
  }
  // Set only after the last step that can fail, so close() on a failed open() leaves the runtime's
  // draw module alone. syncScreenSize() below needs it.
  rt_ = &rt;
  if (offscreen_) {
    rt.screen().width = opts.width;
    rt.screen().height = opts.height;
  } else {
    syncScreenSize();
  }
  InputModule& in = rt.module<InputModule>();
  in.setSimulateTouchWithMouse(opts.mouseAsTouch);
  rt.module<GlDrawModule>().attach(&renderer_);
  return true;
}

void DesktopWindow::syncScreenSize() {
  if (!window_ || !rt_ || offscreen_) return;
  int w = 0, h = 0;
  // The drawable size is in pixels and can exceed the window size on high-density displays. An
  // empty size is ignored, so the screen keeps its last usable one.
  SDL_GL_GetDrawableSize(window_, &w, &h);
  if (w > 0 && h > 0) {
    rt_->screen().width = w;
    rt_->screen().height = h;
  }
}

bool DesktopWindow::pumpEvents() {
  if (!window_) return false;
  bool open = true;
  InputModule& in = rt_->module<InputModule>();
  int ww = 1, wh = 1;
  SDL_GetWindowSize(window_, &ww, &wh);
  SDL_Event e;
  while (SDL_PollEvent(&e)) {
    if (e.type == SDL_QUIT) {
      // The rest of the queue is still handled before the caller learns of the quit.
      open = false;
      continue;
    }
    if (e.type == SDL_WINDOWEVENT) {
      switch (e.window.event) {
        case SDL_WINDOWEVENT_CLOSE: open = false; break;
        case SDL_WINDOWEVENT_SIZE_CHANGED:
          syncScreenSize();
          // Later events in this same loop must be scaled by the new size.
          SDL_GetWindowSize(window_, &ww, &wh);
          break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: rt_->injectFocus(true); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: rt_->injectFocus(false); break;
        case SDL_WINDOWEVENT_MINIMIZED: rt_->injectPause(true); break;
        case SDL_WINDOWEVENT_RESTORED: rt_->injectPause(false); break;
        default: break;
      }
      continue;
    }
    const ScreenState& s = rt_->screen();
    // Pixels per window unit: a window 540 wide with 1080 pixels gives 2. A size of 0 is replaced
    // by 1 to avoid dividing by zero.
    Vec2 ppp(static_cast<float>(s.width) / static_cast<float>(ww > 0 ? ww : 1),
             static_cast<float>(s.height) / static_cast<float>(wh > 0 ? wh : 1));
    input_.apply(e, in, ppp, s.width, s.height);
  }
  return open;
}

void DesktopWindow::present() {
  if (!window_ || offscreen_) return;
  int w = 0, h = 0;
  SDL_GL_GetDrawableSize(window_, &w, &h);
  // A target with no width has nothing to copy, but the swap still takes place; with vsync the
  // swap is what waits for the display.
  if (renderer_.target().width() > 0) renderer_.target().blitToScreen(w, h);
  SDL_GL_SwapWindow(window_);
}

void DesktopWindow::capture(PixelImage& out) const { renderer_.read(out); }

void DesktopWindow::finish() const {
  // Blocks until the GL commands issued so far have completed.
  if (context_) glFinish();
}

void DesktopWindow::close() {
  if (rt_) {
    // Detaches only this window's renderer; another window may have attached its own since.
    if (auto* m = rt_->findModule<GlDrawModule>(); m && m->renderer() == &renderer_) m->attach(nullptr);
  }
  rt_ = nullptr;
  if (context_) {
    // GL deletes objects in the current context, so this one is made current before the renderer
    // lets go of them, and deleted only afterwards.
    SDL_GL_MakeCurrent(window_, context_);
    renderer_.release();
    SDL_GL_DeleteContext(context_);
  }
  context_ = nullptr;
  if (window_) SDL_DestroyWindow(window_);
  window_ = nullptr;
  if (video_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
  // With all handles and flags reset, a second close(), such as the destructor's, does nothing.
  video_ = false;
}

}  // namespace plat
