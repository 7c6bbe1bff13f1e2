/*
 * Sends the game's analytics events through the device's analytics service. awake keeps the first
 * copy and marks later ones, start sends the launch event once the dependency check succeeds, and
 * the public event methods log at once without waiting for that check.
 */
#include "services/FirebaseInit.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/DeviceServices.h"

namespace {
plat::AnalyticsService& analytics() { return plat::DeviceServices::current().analytics(); }
}  // namespace

void FirebaseInit::awake() {
  if (instance && instance.get() != this) {  // the first copy sends the launch's events
    duplicate_ = true;
    gameObject().runtime().destroy(this);
    return;
  }
  instance = this;
}

void FirebaseInit::start() {
  // Keeps a copy that awake has already given up from running a second check and sending the
  // launch event twice.
  if (duplicate_) return;
  plat::DeviceServices& services = plat::DeviceServices::current();
  // The continuation may run on another thread: it holds the analytics service itself, nothing of the game.
  std::shared_ptr<plat::AnalyticsService> events = services.sharedAnalytics();
  // The shared pointer is captured by value, so the service outlives the wait even if this
  // component is destroyed before the check answers.
  services.dependencies().checkAndFix([events](plat::DependencyStatus status) {
    if (status == plat::DependencyStatus::Available) {
      sendAppOpen(*events);
    } else {
      plat::Log::error("FirebaseInit: dependencies not available: ", plat::dependencyStatusName(status));
    }
  });
}

void FirebaseInit::sendAppOpen(plat::AnalyticsService& events) {
  plat::Log::info("FirebaseInit: app open");
  events.logEvent("app_open");
}

void FirebaseInit::AppOpenAnalytics() { sendAppOpen(analytics()); }

void FirebaseInit::LevelStart(int level) { analytics().logEventInt("level_start", "level", level); }

void FirebaseInit::LvelUp(int level) { analytics().logEventInt("level_up", "level", level); }

void FirebaseInit::ShareAnalytics() { analytics().logEventString("share", "Nativeshare", "Share"); }

void FirebaseInit::ShareScoreAnalytics() { analytics().logEventString("share", "LbScore", "FBShare"); }
