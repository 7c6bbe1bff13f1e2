/*
 * Switches logging off from a callback on the runtime's scene-loaded list.
 */
#include "framework/DisableDebuggingInBuilds.h"

#include <memory>

#include "platform/base/Log.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace Vantorel {

void DisableDebuggingInBuilds::DisableLoggerOutsideOfEditor() { plat::Log::setEnabled(false); }

void DisableDebuggingInBuilds::install(plat::Runtime& rt, bool keepLogging) {
  if (keepLogging) return;
  // Shared because the stored callback outlives install; later loads find it true and leave the
  // logger alone.
  auto done = std::make_shared<bool>(false);
  rt.scenes().sceneLoaded.push_back([done](const std::string&) {
    if (*done) return;
    *done = true;
    DisableLoggerOutsideOfEditor();
  });
}

}  // namespace Vantorel
