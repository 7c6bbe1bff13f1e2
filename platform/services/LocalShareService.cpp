/*
 * Logs link shares and reports every outcome through the dispatcher, failures included. initialize
 * must have been called and its queued action run before a share with an address can succeed.
 */
#include "platform/services/LocalShareService.h"

#include "platform/base/Log.h"

namespace plat {

void LocalShareService::initialize(std::function<void()> onInitialized, std::function<void(bool)>) {
  dispatcher_->enqueue([flag = initialized_, done = std::move(onInitialized)] {
    *flag = true;
    if (done) done();
  });
}

void LocalShareService::activateApp() { Log::info("share: app activated (local)"); }

void LocalShareService::shareLink(const std::string& url, const std::string& title, const std::string& description,
                                  std::function<void(const ShareResult&)> done) {
  ShareResult r;
  if (url.empty()) {
    Log::error("share: a link share needs an address");
    r.error = "empty address";
  } else if (!*initialized_) {
    Log::error("share: the library is not initialised");
    r.error = "not initialised";
  } else {
    Log::info("share: link '", url, "' titled '", title, "': ", description);
  }
  if (done) dispatcher_->enqueue([done = std::move(done), r] { done(r); });
}

}  // namespace plat
