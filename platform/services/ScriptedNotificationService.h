#pragma once
// ScriptedNotificationService: records channels and notifications for tests.
#include <map>
#include <mutex>
#include <vector>

#include "platform/services/CallLog.h"
#include "platform/services/NotificationService.h"

namespace plat {

class ScriptedNotificationService : public NotificationService {
 public:
  /// A sent notification with its channel.
  struct Sent {
    LocalNotification notification;  ///< what was sent
    std::string channelId;           ///< on which channel
  };
  void registerChannel(const NotificationChannel& channel) override;
  int send(const LocalNotification& notification, const std::string& channelId) override;

  /// The registered channels by id.
  std::map<std::string, NotificationChannel> channels() const;
  /// Every notification sent, in order.
  std::vector<Sent> sent() const;
  /// The calls recorded so far.
  CallLog& calls() { return calls_; }

 private:
  mutable std::mutex mutex_;
  CallLog calls_;
  std::map<std::string, NotificationChannel> channels_;
  std::vector<Sent> sent_;
};

}  // namespace plat
