/*
 * Posts the fixed Available answer to the worker; an empty callback posts nothing.
 */
#include "platform/services/LocalDependencyService.h"

namespace plat {

void LocalDependencyService::checkAndFix(std::function<void(DependencyStatus)> done) {
  if (done) worker_.post([done = std::move(done)] { done(DependencyStatus::Available); });
}

}  // namespace plat
