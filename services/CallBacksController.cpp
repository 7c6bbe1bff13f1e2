/*
 * Reads the facade's reward tag when the hook runs, not when the ad was requested, so the value
 * held at that moment picks the log line.
 */
#include "services/CallBacksController.h"

#include "platform/base/Log.h"
#include "services/AdController.h"

void CallBacksController::CallBackVideoWatched() {
  if (!AdController::instance) return;
  switch (AdController::instance->rewardType) {
    case 1: plat::Log::info("rewarded video watched: reward 1"); break;
    case 2: plat::Log::info("rewarded video watched: reward 2"); break;
    case 3: plat::Log::info("rewarded video watched: reward 3"); break;
    default: break;
  }
}
