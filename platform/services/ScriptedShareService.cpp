/*
 * Holds initialisation and share callbacks in separate queues, and the complete calls take the
 * oldest entry and post it to the main thread through the channel. The hide-game handler is kept
 * apart, since it can be raised repeatedly.
 */
#include "platform/services/ScriptedShareService.h"

#include "platform/base/Log.h"

namespace plat {

void ScriptedShareService::initialize(std::function<void()> onInitialized, std::function<void(bool)> onHideGame) {
  calls().record("initialize");
  inits_.push_back(std::move(onInitialized));
  // A second initialize() replaces this handler, while its onInitialized callback joins the queue
  // behind the first.
  onHideGame_ = std::move(onHideGame);
}

void ScriptedShareService::shareLink(const std::string& url, const std::string& title, const std::string& description,
                                     std::function<void(const ShareResult&)> done) {
  calls().record("shareLink", {url, title, description});
  if (url.empty()) {
    Log::error("share: a link share needs an address");
    ShareResult r;
    r.error = "empty address";
    // Answered at once but still through the channel, and not queued, so completeShare() does not
    // have to account for it.
    if (done) channel_.onMain([done = std::move(done), r] { done(r); });
    return;
  }
  shares_.push_back(std::move(done));
}

bool ScriptedShareService::completeInitialize(bool ok) {
  if (inits_.empty()) {
    Log::error("scripted share: no pending initialisation");
    return false;
  }
  auto done = std::move(inits_.front());
  inits_.pop_front();
  // The job shares ownership of the flag instead of using this object. It sets the flag before
  // calling back, so the callback sees the new isInitialized(); with ok false the callback still
  // runs.
  channel_.onMain([flag = initialized_, ok, done = std::move(done)] {
    *flag = ok;
    if (done) done();
  });
  return true;
}

bool ScriptedShareService::hideGame(bool isGameShown) {
  if (!onHideGame_) {
    Log::error("scripted share: no hide-game handler registered");
    return false;
  }
  // Copied rather than moved, so the handler remains for the next call.
  channel_.onMain([cb = onHideGame_, isGameShown] { cb(isGameShown); });
  return true;
}

bool ScriptedShareService::completeShare(ShareResult result) {
  if (shares_.empty()) {
    Log::error("scripted share: no pending share");
    return false;
  }
  auto done = std::move(shares_.front());
  shares_.pop_front();
  if (done) channel_.onMain([done = std::move(done), result = std::move(result)] { done(result); });
  return true;
}

}  // namespace plat
