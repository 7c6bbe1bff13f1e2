/*
 * Gives the runtime one access point for its device services, each built on first request and kept
 * in a shared slot for later calls. Many of them are handed the same dispatcher, which
 * frameBegin() drains, so their queued work runs from there. Settings are loaded in the
 * constructor because the factories read them later. useScripted() fills the same slots with
 * scripted versions, and the accessors then return those without building anything.
 */
#include "platform/services/DeviceServices.h"

#include <filesystem>

#include "platform/base/Log.h"
#include "platform/base/PrefStore.h"
#include "platform/core/Runtime.h"
#include "platform/core/WallClock.h"
#include "platform/services/LocalAdService.h"
#include "platform/services/LocalAddressOpener.h"
#include "platform/services/LocalAnalyticsService.h"
#include "platform/services/LocalConsentService.h"
#include "platform/services/LocalDependencyService.h"
#include "platform/services/LocalHttpClient.h"
#include "platform/services/LocalMessagingService.h"
#include "platform/services/LocalNotificationService.h"
#include "platform/services/LocalRuntimeBridge.h"
#include "platform/services/LocalShareService.h"
#include "platform/services/LocalSocialPlatform.h"

namespace plat {

namespace {
// Runs make only when the slot is empty, so a service already installed is kept. The returned
// reference lasts as long as something owns the object; replacing the slot can end that. The check
// takes no lock.
template <class T, class F>
T& orMake(std::shared_ptr<T>& slot, F make) {
  if (!slot) slot = make();
  return *slot;
}
}  // namespace

DeviceServices::DeviceServices(Runtime& rt)
    : RuntimeModule(rt), dispatcher_(std::make_shared<MainThreadDispatcher>()) {
  // Must come before any accessor runs, since file names, limits and the opener program are taken
  // from these settings.
  settings_ = ServiceSettings::load(dataPath(kSettingsFile));
  // Looks the opener up on each call, so it is built on first use and a later useScripted() also
  // redirects this hook.
  rt.app().openUrl = [this](const std::string& url) { opener().open(url); };
}

DeviceServices::~DeviceServices() {
  // The hook captured this module, so it is removed before the module goes away.
  runtime().app().openUrl = nullptr;
  // Services first (their worker threads stop with them, unless a test still holds one), so nothing is
  // queued after the queue is emptied: queued actions may hold the services' objects.
  ads_.reset();
  consent_.reset();
  dependencies_.reset();
  analytics_.reset();
  messaging_.reset();
  notifications_.reset();
  social_.reset();
  share_.reset();
  bridge_.reset();
  opener_.reset();
  http_.reset();
  dispatcher_->clear();
}

DeviceServices& DeviceServices::current() { return Runtime::current().module<DeviceServices>(); }

void DeviceServices::frameBegin() { dispatcher_->drain(runtime().time().unscaledTime); }

std::string DeviceServices::dataPath(const std::string& name) const {
  std::filesystem::path p(name);
  // Only a bare file name passes: "save.json" is joined to the data directory, while "a/b", ".."
  // or an empty name is logged and becomes "invalid-name" there. Callers get a path in either
  // case.
  if (name.empty() || p.has_parent_path() || p.is_absolute() || name == "." || name == "..") {
    Log::error("device services: '", name, "' is not a plain file name; using 'invalid-name'");
    p = "invalid-name";
  }
  return (std::filesystem::path(runtime().config().dataDir) / p).string();
}

AdService& DeviceServices::ads() {
  return orMake(ads_, [&] { return std::make_shared<LocalAdService>(dispatcher_, settings_); });
}
ConsentService& DeviceServices::consent() {
  return orMake(consent_, [&] { return std::make_shared<LocalConsentService>(dispatcher_); });
}
DependencyService& DeviceServices::dependencies() {
  return orMake(dependencies_, [] { return std::make_shared<LocalDependencyService>(); });
}
AnalyticsService& DeviceServices::analytics() {
  return orMake(analytics_, [&] { return std::make_shared<LocalAnalyticsService>(dataPath(settings_.analyticsFile)); });
}
std::shared_ptr<AnalyticsService> DeviceServices::sharedAnalytics() {
  // Called for its side effect: it fills the slot, so the pointer returned next is set. A holder
  // of that pointer keeps the service alive even after the slot is replaced or reset.
  analytics();
  return analytics_;
}
MessagingService& DeviceServices::messaging() {
  return orMake(messaging_, [] { return std::make_shared<LocalMessagingService>(); });
}
NotificationService& DeviceServices::notifications() {
  return orMake(notifications_, [] { return std::make_shared<LocalNotificationService>(); });
}
SocialPlatform& DeviceServices::social() {
  return orMake(social_, [&] {
    std::error_code ec;
    // The error_code overload reports failure through ec instead of throwing; ec is not read, so
    // creation of the service goes on regardless.
    std::filesystem::create_directories(runtime().config().dataDir, ec);
    Runtime& rt = runtime();
    // The clock function refers to the runtime, not to this module, and looks up WallClock on each
    // call. The runtime must therefore outlive the service.
    return std::make_shared<LocalSocialPlatform>(dispatcher_, settings_, rt.prefs().path(),
                                                 [&rt] { return rt.module<WallClock>().now(); });
  });
}
ShareService& DeviceServices::share() {
  return orMake(share_, [&] { return std::make_shared<LocalShareService>(dispatcher_); });
}
RuntimeBridge& DeviceServices::bridge() {
  return orMake(bridge_, [&] { return std::make_shared<LocalRuntimeBridge>(settings_.localOsLevel); });
}
AddressOpener& DeviceServices::opener() {
  return orMake(opener_, [&] { return std::make_shared<LocalAddressOpener>(settings_.openerProgram); });
}
HttpClient& DeviceServices::http() {
  return orMake(http_, [&] {
    // Limits are gathered once, when the client is first built; later calls to http() return that
    // client without reading the settings again.
    HttpLimits limits;
    limits.connectTimeout = settings_.httpConnectTimeout;
    limits.totalTimeout = settings_.httpTotalTimeout;
    limits.maxBodyBytes = settings_.httpMaxBodyBytes;
    limits.maxRedirects = settings_.httpMaxRedirects;
    return std::make_shared<LocalHttpClient>(limits);
  });
}

ScriptedServiceSet DeviceServices::useScripted() {
  ScriptedServiceSet s;
  // The scripted services that take a dispatcher get the existing one, so their queued work is
  // drained by the same frameBegin().
  s.ads = std::make_shared<ScriptedAdService>(dispatcher_);
  s.consent = std::make_shared<ScriptedConsentService>(dispatcher_);
  s.dependencies = std::make_shared<ScriptedDependencyService>(dispatcher_);
  s.analytics = std::make_shared<ScriptedAnalyticsService>();
  s.messaging = std::make_shared<ScriptedMessagingService>(dispatcher_);
  s.notifications = std::make_shared<ScriptedNotificationService>();
  s.social = std::make_shared<ScriptedSocialPlatform>(dispatcher_);
  s.share = std::make_shared<ScriptedShareService>(dispatcher_);
  s.bridge = std::make_shared<ScriptedRuntimeBridge>(dispatcher_);
  s.opener = std::make_shared<ScriptedAddressOpener>();
  s.http = std::make_shared<ScriptedHttpClient>(dispatcher_);
  // Each slot shares its object with the returned set, so a script applied through the set acts on
  // the very service the accessors return. Services built earlier lose their slot here, so
  // references obtained from an accessor before this call must not be used unless another owner
  // remains.
  ads_ = s.ads;
  consent_ = s.consent;
  dependencies_ = s.dependencies;
  analytics_ = s.analytics;
  messaging_ = s.messaging;
  notifications_ = s.notifications;
  social_ = s.social;
  share_ = s.share;
  bridge_ = s.bridge;
  opener_ = s.opener;
  http_ = s.http;
  return s;
}

}  // namespace plat
