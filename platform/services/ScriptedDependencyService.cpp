/*
 * Queues each dependency check and answers the oldest one when the test supplies a status, calling
 * back on the worker thread instead of the main thread.
 */
#include "platform/services/ScriptedDependencyService.h"

#include "platform/base/Log.h"

namespace plat {

ScriptedDependencyService::ScriptedDependencyService(std::shared_ptr<MainThreadDispatcher> dispatcher)
    : channel_(std::move(dispatcher), "scripted dependency check") {}

void ScriptedDependencyService::checkAndFix(std::function<void(DependencyStatus)> done) {
  calls().record("checkAndFix");
  pending_.push_back(std::move(done));
}

bool ScriptedDependencyService::complete(DependencyStatus status) {
  if (pending_.empty()) {
    Log::error("scripted dependency check: nothing pending");
    return false;
  }
  auto done = std::move(pending_.front());
  pending_.pop_front();
  // The entry is already removed, so a check with an empty callback also counts as answered.
  if (done) channel_.onWorker([done = std::move(done), status] { done(status); });
  return true;
}

}  // namespace plat
