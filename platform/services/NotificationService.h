#pragma once
// NotificationService: local notifications: channels (id, name, description,
// importance) and notifications sent on a channel at a fire time.
#include <chrono>
#include <string>

namespace plat {

/// A notification channel.
struct NotificationChannel {
  std::string id;           ///< channel id notifications name
  std::string name;         ///< name shown to the user
  std::string description;  ///< description shown to the user
  int importance = 3;       ///< 0 none .. 4 high; 3 is the default
};

/// One local notification.
struct LocalNotification {
  std::string title;                               ///< title
  std::string text;                                ///< text
  std::string smallIcon;                           ///< small icon resource name
  std::string largeIcon;                           ///< large icon resource name
  std::chrono::system_clock::time_point fireTime;  ///< when it shows (now or earlier: at once)
};

class NotificationService {
 public:
  virtual ~NotificationService() = default;
  /// Registers (or replaces) a channel.
  virtual void registerChannel(const NotificationChannel& channel) = 0;
  /// Sends a notification on a registered channel; returns its id, or -1 (logged) for an unknown channel.
  virtual int send(const LocalNotification& notification, const std::string& channelId) = 0;
};

}  // namespace plat
