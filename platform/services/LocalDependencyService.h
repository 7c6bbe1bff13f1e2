#pragma once
// LocalDependencyService: everything is available; the answer comes from a
// worker thread like the real check's.
#include "platform/services/DependencyService.h"
#include "platform/services/WorkerThread.h"

namespace plat {

class LocalDependencyService : public DependencyService {
 public:
  LocalDependencyService() : worker_("local dependency check") {}
  void checkAndFix(std::function<void(DependencyStatus)> done) override;

 private:
  WorkerThread worker_;
};

}  // namespace plat
