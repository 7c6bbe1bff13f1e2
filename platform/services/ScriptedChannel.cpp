/*
 * Relays main-thread work through the worker, which then queues it on the dispatcher for a later
 * drain.
 */
#include "platform/services/ScriptedChannel.h"

namespace plat {

ScriptedChannel::ScriptedChannel(std::shared_ptr<MainThreadDispatcher> dispatcher, std::string name)
    : dispatcher_(std::move(dispatcher)), worker_(std::move(name)) {}

void ScriptedChannel::onMain(std::function<void()> fn) {
  // The copied pointer lets the task run without touching the channel.
  auto d = dispatcher_;
  worker_.post([d, fn = std::move(fn)]() mutable { d->enqueue(std::move(fn)); });
}

}  // namespace plat
