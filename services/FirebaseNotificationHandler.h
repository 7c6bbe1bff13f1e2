#pragma once
// FirebaseNotificationHandler: push messages. On its first frame it asks for
// the notification permission on OS levels above 32, registers the game's
// notification channel and, once the cloud library's dependencies are
// available, listens for tokens and messages and subscribes to the topic
// "all". Every library callback comes on another thread and is re-queued to
// the main thread; a data-only message becomes a local notification there.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/services/MessagingService.h"

namespace plat {
enum class DependencyStatus;
class MainThreadDispatcher;
}  // namespace plat

class FirebaseNotificationHandler : public plat::Behaviour {
  PLAT_COMPONENT(FirebaseNotificationHandler, plat::Behaviour)

 public:
  static constexpr const char* NotificationPermission = "android.permission.POST_NOTIFICATIONS";
  static constexpr const char* ChannelId = "default_channel";
  static constexpr const char* Topic = "all";
  /// The live handler (main-thread steps of library callbacks act through it).
  static inline plat::Ref<FirebaseNotificationHandler> instance;

  void awake() override;                     ///< first copy only: `instance`; a later copy removes itself
  void start() override;                     ///< permission, channel, dependency check
  void onDestroy() override;                 ///< stops listening
  std::optional<int> GetAndroidSDKInt();     ///< the OS level; none (logged) when it cannot be read
  void SetupNotificationChannel();           ///< registers "default_channel"
  /// Any thread: queues step for the main thread's next frame, where it runs on the live handler while the
  /// game is playing (dropped otherwise, or when step is empty).
  static void RunOnMainThread(const std::shared_ptr<plat::MainThreadDispatcher>& dispatcher,
                              std::function<void(FirebaseNotificationHandler&)> step);
  void OnTokenReceived(const std::string& token);           ///< main thread: notes the arrival
  void OnMessageReceived(const plat::PushMessage& message);  ///< main thread: logs, data-only -> notification

 private:
  void dependenciesChecked(plat::DependencyStatus status);  // main thread
  int tokenListener_ = 0;
  int messageListener_ = 0;
  bool duplicate_ = false;  // a later copy: does nothing and removes itself
};
