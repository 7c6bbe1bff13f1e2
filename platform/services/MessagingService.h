#pragma once
// MessagingService: push messaging: the registration token and received
// messages are raised to listeners on the library's worker thread (callers
// re-queue to the main thread themselves); topic subscription with a result.
#include <functional>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

namespace plat {

/// The notification part of a push message.
struct PushNotification {
  std::string title;  ///< notification title
  std::string body;   ///< notification text
};

/// One received push message.
struct PushMessage {
  std::string from;                             ///< sender
  std::optional<PushNotification> notification;  ///< present when the system shows it itself
  std::map<std::string, std::string> data;       ///< data entries
};

class MessagingService {
 public:
  using TokenListener = std::function<void(const std::string& token)>;
  using MessageListener = std::function<void(const PushMessage& message)>;
  /// Result of a subscription: an error message, or nothing on success.
  using SubscribeCallback = std::function<void(const std::optional<std::string>& error)>;

  virtual ~MessagingService() = default;
  /// Adds a listener for registration tokens; returns its id.
  int addTokenListener(TokenListener listener);
  /// Adds a listener for received messages; returns its id.
  int addMessageListener(MessageListener listener);
  /// Removes a listener of either kind; it is not called after this returns.
  void removeListener(int id);
  /// Subscribes to a topic; done runs on the worker thread.
  virtual void subscribe(const std::string& topic, SubscribeCallback done) = 0;

 protected:
  /// Delivers a token to every listener on the calling thread.
  void raiseToken(const std::string& token);
  /// Delivers a message to every listener on the calling thread.
  void raiseMessage(const PushMessage& message);
  /// Called after a token listener was added (the local library hands out its token then).
  virtual void tokenListenerAdded() {}

 private:
  std::recursive_mutex mutex_;
  int nextId_ = 1;
  std::vector<std::pair<int, TokenListener>> tokenListeners_;
  std::vector<std::pair<int, MessageListener>> messageListeners_;
};

}  // namespace plat
