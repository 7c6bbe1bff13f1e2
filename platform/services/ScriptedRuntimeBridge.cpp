/*
 * Answers device calls from settings held in memory. A call is logged before its setting is
 * applied, so one that throws still appears in the log. The share chooser also keeps state:
 * opening it can send a focus loss to the main thread, and closeChooser() sends the matching
 * return.
 */
#include "platform/services/ScriptedRuntimeBridge.h"

#include <stdexcept>

#include "platform/base/Log.h"
#include "platform/core/Runtime.h"

namespace plat {

ScriptedRuntimeBridge::ScriptedRuntimeBridge(std::shared_ptr<MainThreadDispatcher> dispatcher)
    : channel_(std::move(dispatcher), "scripted runtime bridge") {}

bool ScriptedRuntimeBridge::hasPermission(const std::string& permission) {
  calls().record("hasPermission", {permission});
  std::lock_guard<std::mutex> lock(mutex_);
  return granted_.count(permission) > 0;
}

void ScriptedRuntimeBridge::requestPermission(const std::string& permission) {
  // Only logged: hasPermission() keeps its answer until setPermission() changes the set.
  calls().record("requestPermission", {permission});
}

void ScriptedRuntimeBridge::setPermission(const std::string& permission, bool granted) {
  std::lock_guard<std::mutex> lock(mutex_);
  if (granted) granted_.insert(permission);
  else granted_.erase(permission);
}

void ScriptedRuntimeBridge::setChooser(bool takesFocus, bool throws) {
  chooserTakesFocus_ = takesFocus;
  chooserThrows_ = throws;
}

int ScriptedRuntimeBridge::readOsLevel() {
  calls().record("readOsLevel");
  if (!osLevel_) throw std::runtime_error("the OS version class is not reachable");
  return *osLevel_;
}

void ScriptedRuntimeBridge::throwIfBroken(const char* what) {
  if (vibrator_ == VibratorMode::Throws) throw std::runtime_error(std::string("vibrator threw during ") + what);
}

bool ScriptedRuntimeBridge::findVibrator() {
  calls().record("findVibrator");
  // The Throws mode leaves here by exception, while Missing is an ordinary false, so callers meet
  // two different failures.
  throwIfBroken("lookup");
  return vibrator_ != VibratorMode::Missing;
}

void ScriptedRuntimeBridge::deviceVibrate(int64_t ms) {
  calls().record("vibrate", {std::to_string(ms)});
  throwIfBroken("vibrate");
}

void ScriptedRuntimeBridge::deviceVibrateEffect(int64_t ms, int amplitude) {
  calls().record("vibrateOneShot", {std::to_string(ms), std::to_string(amplitude)});
  throwIfBroken("one-shot");
}

void ScriptedRuntimeBridge::deviceShareChooser(const ShareIntent& intent, const std::string& chooserTitle) {
  std::vector<std::string> args = {intent.action, intent.type};
  // Extras are flattened between the type and the title, so the argument count varies: two extras
  // give five arguments.
  for (const auto& [k, v] : intent.extras) args.push_back(k + "=" + v);
  args.push_back(chooserTitle);
  calls().record("shareChooser", std::move(args));
  // Throwing takes precedence over taking the focus and happens before any state changes, so no
  // chooser is left open.
  if (chooserThrows_) throw std::runtime_error("no activity to start the chooser from");
  // A chooser that leaves the focus alone is not counted as open, so closeChooser() has nothing to
  // close.
  if (!chooserTakesFocus_) return;
  chooserOpen_ = true;
  focus(false);
}

bool ScriptedRuntimeBridge::closeChooser() {
  // The exchange clears the flag as it tests it, so one opened chooser gives the focus back once.
  if (!chooserOpen_.exchange(false)) {
    Log::error("scripted runtime bridge: no chooser is open");
    return false;
  }
  focus(true);
  return true;
}

void ScriptedRuntimeBridge::focus(bool on) {
  channel_.onMain([on] {
    // The runtime is looked up when the job runs, not when it is queued; with no current runtime
    // the change is dropped.
    if (Runtime* rt = Runtime::tryCurrent()) rt->injectFocus(on);
  });
}

}  // namespace plat
