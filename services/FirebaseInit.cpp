#include "services/FirebaseInit.h"

#include "platform/services/AnalyticsService.h"
#include "platform/services/DeviceServices.h"

void FirebaseInit::LevelStart(int level) {
  plat::DeviceServices::current().analytics().logEventInt("level_start", "level", level);
}

void FirebaseInit::LvelUp(int level) { plat::DeviceServices::current().analytics().logEventInt("level_up", "level", level); }
