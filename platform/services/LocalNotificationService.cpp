/*
 * Keeps channels by id and logs a notification only when its channel was registered before.
 */
#include "platform/services/LocalNotificationService.h"

#include "platform/base/Log.h"

namespace plat {

void LocalNotificationService::registerChannel(const NotificationChannel& channel) {
  if (channel.id.empty()) {
    Log::error("notifications: a channel needs an id");
    return;
  }
  // Registering an id again replaces the earlier channel.
  channels_[channel.id] = channel;
  Log::info("notifications: channel '", channel.id, "' registered");
}

int LocalNotificationService::send(const LocalNotification& n, const std::string& channelId) {
  if (!channels_.count(channelId)) {
    Log::error("notifications: unknown channel '", channelId, "'");
    return -1;
  }
  Log::info("notification on '", channelId, "': ", n.title, " - ", n.text);
  // Ids start at 1 and a refused send uses none up, so -1 stays distinct.
  return nextId_++;
}

}  // namespace plat
