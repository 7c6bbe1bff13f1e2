// The game executable: builds the runtime, registers the game's content and
// runs it in a window when a display exists, else headless at 60 Hz, until the
// game quits or --frames is reached.
#include <iostream>

#include "app/AppOptions.h"
#include "app/InputScript.h"
#include "app/LevelStart.h"
#include "app/RunReport.h"
#include "content/GameContent.h"
#include "framework/DisableDebuggingInBuilds.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/services/DeviceServices.h"

int main(int argc, char** argv) {
  std::string error;
  auto opts = AppOptions::parse(std::vector<std::string>(argv + 1, argv + argc), error);
  if (!opts) {
    std::cerr << "screwjam: " << error << "\n";
    return 2;
  }
  if (opts->help) {
    std::cout << AppOptions::usage();
    return 0;
  }
  plat::RuntimeConfig cfg;
  cfg.dataDir = opts->dataDir;
  cfg.seed = opts->seed;
  plat::Runtime rt(cfg);
  rt.module<plat::DeviceServices>();  // local device services and the address opener
  GameContent::registerAll(rt);
  // The game's log goes quiet once the first scene has loaded, unless asked to keep it.
  Vantorel::DisableDebuggingInBuilds::install(rt, opts->verbose);

  plat::SceneManager& scenes = rt.scenes();
  std::string first = opts->scene.empty() ? scenes.nameOf(0) : opts->scene;
  if (!first.empty() && scenes.buildIndexOf(first) < 0) {
    std::cerr << "screwjam: unknown scene '" << first << "'; scenes:";
    for (int i = 0; i < scenes.sceneCount(); ++i) std::cerr << " " << scenes.nameOf(i);
    std::cerr << "\n";
    return 2;
  }
  std::optional<InputScript> script;
  if (!opts->input.empty()) {
    script = InputScript::load(opts->input, error);
    if (!script) {
      std::cerr << "screwjam: " << error << "\n";
      return 2;
    }
  }
  if (!LevelStart::prepare(first, opts->level, error)) {
    std::cerr << "screwjam: " << error << "\n";
    return 2;
  }
  RunReport report;
  report.begin(rt);
  if (!first.empty()) LevelStart::load(rt, first);
  plat::DesktopOptions desktop;
  desktop.frames = opts->frames;
  desktop.verbose = opts->verbose;
  std::string why;
  if (!opts->screenshot.empty()) {
    const bool ok = plat::DesktopApp::screenshot(rt, opts->screenshot, static_cast<int>(opts->frames), desktop, &why);
    if (!why.empty()) std::cerr << "screwjam: " << why << "\n";
    rt.quit();
    return ok ? 0 : 1;
  }
  // A window when a display exists (scripted runs stay headless), else the headless loop.
  if (!opts->headless && !script && !first.empty()) {
    const bool ran = plat::DesktopApp::run(rt, desktop, &why);
    if (!why.empty()) std::cerr << "screwjam: " << why << "\n";
    if (ran) {
      rt.quit();
      return 0;
    }
  }
  long frames = opts->frames;
  if (frames < 0 && !script && !first.empty()) {
    // Headless without a script: a short run that shows the game runs, then what was stored.
    std::cerr << "screwjam: headless run of 600 frames; play a level from the command line with --input FILE "
                 "(see --help), or run with a display for the window\n";
    frames = 600;
  }
  const float frame = 1.0f / 60.0f;
  // With a script and no frame count, the run ends a few seconds after the script, or 2 s after a
  // level's result once the script has no step left (a script may play on into the next level).
  const double scriptEnd = script ? script->endTime() + 5.0 : 0.0;
  double resultAt = -1;
  for (long n = 0; (frames < 0 || n < frames) && !rt.app().quitRequested; ++n) {
    if (script) script->update(rt);
    rt.step(frame);
    if (frames >= 0) continue;
    if (first.empty()) break;  // nothing to run
    if (!script) continue;
    report.observe();
    const std::string result = RunReport::result();
    const bool shown = result == "cleared" || result == "failed";
    if (!shown) resultAt = -1;
    else if (resultAt < 0) resultAt = rt.time().unscaledTime;
    if (rt.time().unscaledTime > scriptEnd ||
        (resultAt >= 0 && script->finished() && rt.time().unscaledTime > resultAt + 2))
      break;
  }
  rt.quit();
  if (script || opts->frames < 0) std::cout << report.text(rt);
  if (opts->verbose) std::cerr << "screwjam: ran " << rt.time().frameCount << " frames\n";
  return 0;
}
