/*
 * Keeps channels and sent notifications in memory under one mutex, and accepts a notification only
 * for a channel registered before it.
 */
#include "platform/services/ScriptedNotificationService.h"

#include "platform/base/Log.h"

namespace plat {

void ScriptedNotificationService::registerChannel(const NotificationChannel& c) {
  calls_.record("registerChannel", {c.id, c.name, c.description, std::to_string(c.importance)});
  std::lock_guard<std::mutex> lock(mutex_);
  // Registering an id again replaces the earlier channel.
  channels_[c.id] = c;
}

int ScriptedNotificationService::send(const LocalNotification& n, const std::string& channelId) {
  calls_.record("send", {n.title, n.text, n.smallIcon, n.largeIcon, channelId});
  std::lock_guard<std::mutex> lock(mutex_);
  if (!channels_.count(channelId)) {
    Log::error("notifications: unknown channel '", channelId, "'");
    // A refused notification stays in the call log but is not added to sent_.
    return -1;
  }
  sent_.push_back({n, channelId});
  // The id is the count after the append: 1, then 2, with refusals using no number.
  return static_cast<int>(sent_.size());
}

std::map<std::string, NotificationChannel> ScriptedNotificationService::channels() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return channels_;
}

std::vector<ScriptedNotificationService::Sent> ScriptedNotificationService::sent() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return sent_;
}

}  // namespace plat
