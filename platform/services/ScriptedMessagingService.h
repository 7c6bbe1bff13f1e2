#pragma once
// ScriptedMessagingService: push messaging under test control: the test sends
// tokens and messages and answers subscriptions; all arrive on the worker thread.
#include <deque>
#include <memory>

#include "platform/services/MessagingService.h"
#include "platform/services/ScriptedChannel.h"

namespace plat {

class ScriptedMessagingService : public MessagingService {
 public:
  /// A scripted messaging library (answers stay on its worker thread).
  explicit ScriptedMessagingService(std::shared_ptr<MainThreadDispatcher> dispatcher);
  ~ScriptedMessagingService() override;
  void subscribe(const std::string& topic, SubscribeCallback done) override;

  /// Raises a token on the worker thread.
  void sendToken(const std::string& token);
  /// Raises a message on the worker thread.
  void sendMessage(const PushMessage& message);
  /// Answers the oldest pending subscription; false when none pends.
  bool completeSubscribe(std::optional<std::string> error = std::nullopt);
  /// The calls recorded so far.
  CallLog& calls() { return channel_.calls(); }
  /// Waits until the worker delivered everything.
  void flush() { channel_.flush(); }
  /// The worker thread deliveries run on.
  std::thread::id workerId() const { return channel_.workerId(); }

 private:
  ScriptedChannel channel_;
  std::deque<SubscribeCallback> pending_;
};

}  // namespace plat
