/*
 * Sets up push messaging in a fixed order: permission, channel, dependency check, then listeners
 * and topic subscription. Callbacks capture only the shared dispatcher and hand their work to
 * RunOnMainThread, which finds the handler again through the static instance when the step runs. A
 * message without a notification part but with data is turned into a local notification on the
 * channel registered at the start.
 */
#include "services/FirebaseNotificationHandler.h"

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"
#include "platform/services/DeviceServices.h"

namespace {
plat::DeviceServices& services() { return plat::DeviceServices::current(); }
}  // namespace

void FirebaseNotificationHandler::RunOnMainThread(const std::shared_ptr<plat::MainThreadDispatcher>& dispatcher,
                                                  std::function<void(FirebaseNotificationHandler&)> step) {
  // An empty step is refused here because calling an empty std::function later, on the main
  // thread, would throw.
  if (!step || !dispatcher) return;
  dispatcher->enqueue([step = std::move(step)] {
    // Both conditions are tested when the step runs, not when it is queued, so a handler destroyed
    // in between is simply not called. Reading instance here also keeps the engine handle off the
    // library's threads.
    if (plat::Application::isPlaying() && instance) step(*instance);
  });
}

std::optional<int> FirebaseNotificationHandler::GetAndroidSDKInt() { return services().bridge().osLevel(); }

void FirebaseNotificationHandler::awake() {
  if (instance && instance.get() != this) {  // one permission request, channel and subscription per launch
    duplicate_ = true;
    gameObject().runtime().destroy(this);
    return;
  }
  instance = this;
}

void FirebaseNotificationHandler::start() {
  if (duplicate_) return;
  const std::optional<int> level = GetAndroidSDKInt();
  // Without a level the permission rule below cannot be decided, so the method stops before the
  // channel, the check and the subscription.
  if (!level) {
    plat::Log::error("FirebaseNotificationHandler: the OS level cannot be read; push messages stay off");
    return;
  }
  // Level 33 without the permission asks for it; level 32, or a permission already granted, skips
  // the request. The user's answer is not awaited, and the setup goes on at once.
  if (*level > 32 && !services().bridge().hasPermission(NotificationPermission))
    services().bridge().requestPermission(NotificationPermission);
  // The channel comes before the listeners because OnMessageReceived posts its local notifications
  // to this id.
  SetupNotificationChannel();
  // The check completes on another thread: its continuation holds the shared dispatcher, never the registry.
  std::shared_ptr<plat::MainThreadDispatcher> dispatcher = services().sharedDispatcher();
  services().dependencies().checkAndFix([dispatcher](plat::DependencyStatus status) {
    RunOnMainThread(dispatcher, [status](FirebaseNotificationHandler& h) { h.dependenciesChecked(status); });
  });
}

void FirebaseNotificationHandler::SetupNotificationChannel() {
  plat::NotificationChannel channel;
  channel.id = ChannelId;
  channel.name = "Default Notifications";
  channel.description = "General app notifications";
  channel.importance = 3;
  services().notifications().registerChannel(channel);
  plat::Log::info("FirebaseNotificationHandler: channel '", ChannelId, "' registered");
}

void FirebaseNotificationHandler::dependenciesChecked(plat::DependencyStatus status) {
  // A failed check leaves both listener ids at 0 and subscribes to nothing.
  if (status != plat::DependencyStatus::Available) {
    plat::Log::error("FirebaseNotificationHandler: dependencies not available: ", plat::dependencyStatusName(status));
    return;
  }
  plat::Log::info("FirebaseNotificationHandler: messaging ready");
  plat::MessagingService& messaging = services().messaging();
  std::shared_ptr<plat::MainThreadDispatcher> dispatcher = services().sharedDispatcher();
  // Listeners run on the library's thread: they only queue a main-thread step.
  tokenListener_ = messaging.addTokenListener([dispatcher](const std::string& token) {
    // The token is copied into the step, since the step runs after the listener has returned and
    // the reference may no longer be valid. The message below is copied for the same reason.
    RunOnMainThread(dispatcher, [token](FirebaseNotificationHandler& h) { h.OnTokenReceived(token); });
  });
  messageListener_ = messaging.addMessageListener([dispatcher](const plat::PushMessage& message) {
    RunOnMainThread(dispatcher, [message](FirebaseNotificationHandler& h) { h.OnMessageReceived(message); });
  });
  messaging.subscribe(Topic, [dispatcher](const std::optional<std::string>& error) {
    // The handler argument is unused, but the step still needs a live handler, so the outcome goes
    // unlogged once it is gone.
    RunOnMainThread(dispatcher, [error](FirebaseNotificationHandler&) {
      if (error) plat::Log::error("FirebaseNotificationHandler: subscription to '", Topic, "' failed: ", *error);
      else plat::Log::info("FirebaseNotificationHandler: subscribed to '", Topic, "'");
    });
  });
}

void FirebaseNotificationHandler::onDestroy() {
  // The registry is looked up in the runtime and tested, so teardown without one skips the
  // removal. An id of 0 means that no listener was added, as in a duplicate copy.
  if (auto* reg = gameObject().runtime().findModule<plat::DeviceServices>()) {
    if (tokenListener_) reg->messaging().removeListener(tokenListener_);
    if (messageListener_) reg->messaging().removeListener(messageListener_);
  }
  tokenListener_ = messageListener_ = 0;
}

void FirebaseNotificationHandler::OnTokenReceived(const std::string&) {
  plat::Log::info("FirebaseNotificationHandler: registration token received");  // the token itself stays private
}

void FirebaseNotificationHandler::OnMessageReceived(const plat::PushMessage& message) {
  plat::Log::info("FirebaseNotificationHandler: message from ", message.from);
  if (message.notification)
    plat::Log::info("FirebaseNotificationHandler: notification '", message.notification->title, "': ",
                    message.notification->body);
  for (const auto& [key, value] : message.data) plat::Log::info("FirebaseNotificationHandler: data ", key, " = ", value);
  // Returning here avoids showing the same message twice. The data entries above are logged in
  // either case.
  if (message.notification) return;  // the system shows those itself
  if (message.data.empty()) return;
  // Looks up a data entry or takes the fallback: data holding only "body" = "Hi" gives the title
  // "New Message" and the text "Hi".
  auto entry = [&](const char* key, const char* fallback) {
    auto it = message.data.find(key);
    return it == message.data.end() ? std::string(fallback) : it->second;
  };
  plat::LocalNotification n;
  n.title = entry("title", "New Message");
  n.text = entry("body", "");
  n.smallIcon = "default";
  n.largeIcon = "app_icon";
  n.fireTime = plat::WallClock::current().now();
  services().notifications().send(n, ChannelId);
  plat::Log::info("FirebaseNotificationHandler: local notification '", n.title, "' sent");
}
