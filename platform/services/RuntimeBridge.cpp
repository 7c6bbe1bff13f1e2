/*
 * Wraps the device calls that may throw, turning an exception into a log line and a failure value.
 * Both vibration calls first go through a vibrator lookup whose answer is kept for the life of the
 * bridge.
 */
#include "platform/services/RuntimeBridge.h"

#include <exception>

#include "platform/base/Log.h"

namespace plat {

// True means only that f returned; results such as the OS level travel through captured variables.
template <class F>
bool RuntimeBridge::guarded(const char* what, F&& f) {
  try {
    f();
    return true;
  } catch (const std::exception& e) {
    Log::error("runtime bridge: ", what, " failed: ", e.what());
  } catch (...) {
    Log::error("runtime bridge: ", what, " failed");
  }
  return false;
}

std::optional<int> RuntimeBridge::osLevel() {
  int level = 0;
  if (!guarded("reading the OS level", [&] { level = readOsLevel(); })) return std::nullopt;
  return level;
}

bool RuntimeBridge::acquireVibrator() {
  if (vibrator_) return *vibrator_;
  bool found = false;
  // A lookup that throws is stored as false just like a missing vibrator, so neither is tried
  // again.
  if (!guarded("looking up the vibrator", [&] { found = findVibrator(); })) found = false;
  else if (!found) Log::warning("runtime bridge: this device has no vibrator");
  vibrator_ = found;
  return found;
}

bool RuntimeBridge::vibrate(int64_t ms) {
  if (!acquireVibrator()) return false;
  return guarded("vibrate", [&] { deviceVibrate(ms); });
}

bool RuntimeBridge::vibrateOneShot(int64_t ms, int amplitude) {
  if (!acquireVibrator()) return false;
  // Negative values collapse, so -7 is sent as -1; 0 and 256 are refused before the device is
  // called.
  if (amplitude < 0) amplitude = -1;  // the device's default strength
  else if (amplitude == 0 || amplitude > 255) {
    Log::error("runtime bridge: vibration amplitude ", amplitude, " is outside 1..255");
    return false;
  }
  return guarded("one-shot vibration", [&] { deviceVibrateEffect(ms, amplitude); });
}

bool RuntimeBridge::startShareChooser(const ShareIntent& intent, const std::string& chooserTitle) {
  return guarded("starting the share chooser", [&] { deviceShareChooser(intent, chooserTitle); });
}

}  // namespace plat
