#pragma once
// LocalNotificationService: keeps the channels and logs each notification.
#include <map>

#include "platform/services/NotificationService.h"

namespace plat {

class LocalNotificationService : public NotificationService {
 public:
  void registerChannel(const NotificationChannel& channel) override;
  int send(const LocalNotification& notification, const std::string& channelId) override;

 private:
  std::map<std::string, NotificationChannel> channels_;
  int nextId_ = 1;
};

}  // namespace plat
