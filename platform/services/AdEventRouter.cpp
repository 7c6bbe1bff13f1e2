/*
 * Drops empty callbacks and, on the direct path, keeps handler exceptions from reaching the
 * raising thread.
 */
#include "platform/services/AdEventRouter.h"

#include "platform/base/Log.h"

namespace plat {

void AdEventRouter::raise(std::function<void()> fn) {
  if (!fn) return;
  if (mainThread_) {
    dispatcher_->enqueue(std::move(fn));
    return;
  }
  try {
    fn();
  } catch (...) {
    Log::error("ads: an event handler threw");
  }
}

}  // namespace plat
