#pragma once
// LocalMessagingService: no push server here. Subscriptions succeed and a
// local token is handed to token listeners, both from a worker thread.
#include "platform/services/MessagingService.h"
#include "platform/services/WorkerThread.h"

namespace plat {

class LocalMessagingService : public MessagingService {
 public:
  LocalMessagingService() : worker_("local messaging") {}
  ~LocalMessagingService() override;
  void subscribe(const std::string& topic, SubscribeCallback done) override;

 protected:
  void tokenListenerAdded() override;

 private:
  WorkerThread worker_;
};

}  // namespace plat
