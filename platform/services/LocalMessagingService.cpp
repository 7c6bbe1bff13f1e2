/*
 * Accepts every subscription with a log line and gives its answers on the worker thread.
 */
#include "platform/services/LocalMessagingService.h"

#include "platform/base/Log.h"

namespace plat {

LocalMessagingService::~LocalMessagingService() { worker_.flush(); }  // jobs use this object

void LocalMessagingService::subscribe(const std::string& topic, SubscribeCallback done) {
  Log::info("messaging: subscribed to topic '", topic, "' (local)");
  if (done) worker_.post([done = std::move(done)] { done(std::nullopt); });
}

void LocalMessagingService::tokenListenerAdded() {
  // Posted, so adding a listener returns without waiting for the token to be raised.
  worker_.post([this] { raiseToken("local-token"); });
}

}  // namespace plat
