/*
 * Drives a Runtime frame by frame through a DesktopWindow, either shown and paced in real time or
 * offscreen for a picture. available() only probes: it opens a tiny hidden window and the sound
 * device and lets go of both. run() and screenshot() each open a window of their own and then
 * alternate between pumping events and stepping the runtime.
 */
#include "platform/desktop/DesktopApp.h"

#include <SDL.h>

#include <chrono>
#include <thread>

#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/FrameTimeLog.h"
#include "platform/desktop/PixelImage.h"
#include "platform/desktop/SdlAudioOutput.h"

namespace plat {

namespace {
using Clock = std::chrono::steady_clock;

void fill(std::string* why, const std::string& s) {
  if (why) *why = s;
}
}  // namespace

bool DesktopApp::available(std::string& why) {
  why.clear();
  // A driver named in the environment skips the display check, since it may need no display.
  if (!SDL_getenv("SDL_VIDEODRIVER") && !DesktopWindow::hasDisplay()) {
    why = "no display (DISPLAY is not set)";
    return false;
  }
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
    why = std::string("no display: ") + SDL_GetError();
    return false;
  }
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_Window* w = SDL_CreateWindow("probe", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  SDL_GLContext ctx = w ? SDL_GL_CreateContext(w) : nullptr;
  // The error text is read before the clean-up calls below, which could replace it.
  if (!w) why = std::string("no window: ") + SDL_GetError();
  else if (!ctx) why = std::string("no OpenGL 3.3 context: ") + SDL_GetError();
  if (ctx) SDL_GL_DeleteContext(ctx);
  if (w) SDL_DestroyWindow(w);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
  if (!ctx) return false;
  std::string audio;
  if (!SdlAudioOutput::startAudio(audio)) {
    why = audio + "; running silent";
  } else {
    SDL_AudioSpec want{}, have{};
    want.freq = 44100;
    want.format = AUDIO_F32SYS;
    want.channels = 2;
    want.samples = 1024;
    SDL_AudioDeviceID dev = SDL_OpenAudioDevice(nullptr, 0, &want, &have, 0);
    if (dev) SDL_CloseAudioDevice(dev);
    else why = std::string("no audio device: ") + SDL_GetError() + "; running silent";
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  return true;
}

bool DesktopApp::run(Runtime& rt, const DesktopOptions& opts, std::string* why) {
  DesktopWindow win;
  std::string error;
  if (!win.open(rt, opts, error)) {
    fill(why, error + "; running headless");
    return false;
  }
  AudioMixer& mixer = rt.module<AudioMixer>();
  if (opts.sound) {
    auto out = std::make_unique<SdlAudioOutput>();
    SdlAudioOutput* raw = out.get();
    if (!raw->open(mixer)) {
      std::string line = raw->lastError() + "; running silent";
      Log::warning(line);
      fill(why, line);
    } else {
      // Opening only proved that a device is there; the mixer receives the output closed.
      raw->close();
      mixer.setOutput(std::move(out));
    }
  }
  // One steady step per frame: the display's period with vsync, else 1/60 s paced by sleeping.
  const double period = 1.0 / static_cast<double>(win.vsync() ? win.refreshRate() : 60.0f);
  // Each step gets this same length, however long the frame really took.
  const float step = static_cast<float>(period);
  FrameTimeLog timeLog;
  auto next = Clock::now();
  for (long n = 0; (opts.frames < 0 || n < opts.frames) && !rt.app().quitRequested; ++n) {
    auto t0 = Clock::now();
    if (!win.pumpEvents()) {
      rt.quit();  // closing the window quits like the game's own quit: callbacks run, stores flush
      break;
    }
    rt.step(step);
    win.present();
    // The game may ask the screen never to dim while it plays.
    bool keepAwake = rt.screen().sleepTimeout == -1;
    // Equal values mean SDL's state contradicts the wish (awake wanted, screen saver enabled), so
    // SDL is called only on a change.
    if (keepAwake == static_cast<bool>(SDL_IsScreenSaverEnabled())) {
      if (keepAwake) SDL_DisableScreenSaver();
      else SDL_EnableScreenSaver();
    }
    // The deadline moves by one period from the last deadline, not from now, so small delays are
    // made up. At 60 Hz a 20 ms frame ends about 3.3 ms late, and the next one sleeps that much
    // less.
    next += std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(period));
    auto now = Clock::now();
    if (next > now) std::this_thread::sleep_until(next);
    else if (now - next > std::chrono::milliseconds(100)) next = now;  // fell far behind: do not rush to catch up
    if (opts.verbose) {
      // Measured after the sleep, so this is the whole frame interval, not just the work.
      double ms = std::chrono::duration<double, std::milli>(Clock::now() - t0).count();
      const auto& st = win.renderer().stats();
      std::string line;
      if (timeLog.add(ms, st.cpuMs, st.drawCalls, rt.screen().width, rt.screen().height, line)) Log::info(line);
    }
  }
  // The mixer belongs to rt, which outlives this call, so it must not keep the output made here.
  mixer.setOutput(nullptr);
  win.close();
  return true;
}

bool DesktopApp::screenshot(Runtime& rt, const std::string& path, int frames, const DesktopOptions& opts,
                            std::string* why) {
  DesktopOptions o = opts;
  o.offscreen = true;
  o.sound = false;
  DesktopWindow win;
  std::string error;
  if (!win.open(rt, o, error)) {
    fill(why, error);
    return false;
  }
  // Zero or negative counts still draw one frame, unless a quit was already requested.
  for (int i = 0; i < (frames > 0 ? frames : 1) && !rt.app().quitRequested; ++i) {
    win.pumpEvents();
    rt.step(1.0f / 60.0f);
  }
  PixelImage img;
  // The pixels are read while the context exists; close() releases the renderer.
  win.capture(img);
  win.close();
  if (img.empty() || !img.savePng(path)) {
    fill(why, "the screenshot '" + path + "' could not be written");
    return false;
  }
  return true;
}

}  // namespace plat
