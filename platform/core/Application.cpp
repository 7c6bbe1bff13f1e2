/*
 * Static accessors over the AppState of the current Runtime: nothing is stored here, so each call
 * reads or writes whichever runtime is current at that moment. Quit callbacks are only queued
 * here; running the quit is left to the runtime.
 */
#include "platform/core/Application.h"

#include "platform/core/Runtime.h"

namespace plat {

static AppState& app() { return Runtime::current().app(); }

bool Application::isPlaying() { return app().isPlaying; }
void Application::setPlaying(bool on) { app().isPlaying = on; }
PlatformKind Application::platform() { return app().platform; }
void Application::setPlatform(PlatformKind k) { app().platform = k; }
const std::string& Application::version() { return app().version; }
const std::string& Application::identifier() { return app().identifier; }
const std::string& Application::productName() { return app().productName; }
void Application::openUrl(const std::string& url) {
  // Calling an empty std::function would throw, so without an opener the address only goes to the
  // log.
  if (app().openUrl) app().openUrl(url);
  else Log::info("open address: ", url);
}
void Application::quit() { Runtime::current().quit(); }
void Application::addQuitCallback(std::function<void()> cb) { app().quitCallbacks.push_back(std::move(cb)); }
bool Application::isFocused() { return app().focused; }
bool Application::isPaused() { return app().paused; }

}  // namespace plat
