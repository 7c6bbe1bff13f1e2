/*
 * Writes a log line for each permission request, default vibration and share chooser, and does
 * nothing else.
 */
#include "platform/services/LocalRuntimeBridge.h"

#include "platform/base/Log.h"

namespace plat {

void LocalRuntimeBridge::requestPermission(const std::string& permission) {
  Log::info("runtime bridge: permission '", permission, "' requested (granted here)");
}

void LocalRuntimeBridge::defaultVibrate() { Log::info("runtime bridge: default vibration"); }

void LocalRuntimeBridge::deviceShareChooser(const ShareIntent& intent, const std::string& chooserTitle) {
  std::string extras;
  // Each pair brings its own leading space: key a with value b adds " a='b'", and no extras add
  // nothing.
  for (const auto& [k, v] : intent.extras) extras += " " + k + "='" + v + "'";
  Log::info("runtime bridge: share chooser '", chooserTitle, "' (", intent.action, ", ", intent.type, ")", extras);
}

}  // namespace plat
