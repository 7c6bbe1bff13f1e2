/*
 * Turns test calls into worker jobs that raise tokens and messages, and keeps subscription
 * callbacks in arrival order until they are answered.
 */
#include "platform/services/ScriptedMessagingService.h"

#include "platform/base/Log.h"

namespace plat {

ScriptedMessagingService::ScriptedMessagingService(std::shared_ptr<MainThreadDispatcher> dispatcher)
    : channel_(std::move(dispatcher), "scripted messaging") {}

ScriptedMessagingService::~ScriptedMessagingService() { channel_.flush(); }  // jobs use this object

void ScriptedMessagingService::subscribe(const std::string& topic, SubscribeCallback done) {
  calls().record("subscribe", {topic});
  // The topic is only logged, so answers match by order: after subscribing to "a" and then "b",
  // the first completeSubscribe() answers "a".
  pending_.push_back(std::move(done));
}

void ScriptedMessagingService::sendToken(const std::string& token) {
  channel_.onWorker([this, token] { raiseToken(token); });
}

void ScriptedMessagingService::sendMessage(const PushMessage& message) {
  channel_.onWorker([this, message] { raiseMessage(message); });
}

bool ScriptedMessagingService::completeSubscribe(std::optional<std::string> error) {
  if (pending_.empty()) {
    Log::error("scripted messaging: no pending subscription");
    return false;
  }
  auto done = std::move(pending_.front());
  pending_.pop_front();
  // A null callback still takes its turn in the queue and counts as answered.
  if (done) channel_.onWorker([done = std::move(done), error] { done(error); });
  return true;
}

}  // namespace plat
