#pragma once
// DeviceServices: the runtime's registry of device services. Holds the current
// implementation of each service (the local one unless a test installs
// another), the settings, and the main-thread dispatcher, which it empties at
// the start of every frame. Installs the address opener as the application's.
#include <memory>
#include <string>

#include "platform/core/RuntimeModule.h"
#include "platform/services/AdService.h"
#include "platform/services/AddressOpener.h"
#include "platform/services/AnalyticsService.h"
#include "platform/services/ConsentService.h"
#include "platform/services/DependencyService.h"
#include "platform/services/HttpClient.h"
#include "platform/services/MainThreadDispatcher.h"
#include "platform/services/MessagingService.h"
#include "platform/services/NotificationService.h"
#include "platform/services/RuntimeBridge.h"
#include "platform/services/ScriptedServiceSet.h"
#include "platform/services/ServiceSettings.h"
#include "platform/services/ShareService.h"
#include "platform/services/SocialPlatform.h"

namespace plat {

class DeviceServices : public RuntimeModule {
 public:
  /// Name of the settings file in the data folder.
  static constexpr const char* kSettingsFile = "services.json";

  /// Reads the settings file of the runtime's data folder and installs the address opener.
  explicit DeviceServices(Runtime& rt);
  /// Removes the address opener from the application.
  ~DeviceServices() override;
  /// Runs first in the frame.
  int order() const override { return -1000; }
  /// Runs the main-thread actions queued before this frame.
  void frameBegin() override;

  /// The registry of the current runtime (created on first use).
  static DeviceServices& current();

  /// The main-thread queue.
  MainThreadDispatcher& dispatcher() { return *dispatcher_; }
  /// The main-thread queue, shared (implementations keep it).
  const std::shared_ptr<MainThreadDispatcher>& sharedDispatcher() const { return dispatcher_; }
  /// The settings in force.
  const ServiceSettings& settings() const { return settings_; }
  /// Replaces the settings; local services created later use them.
  void setSettings(ServiceSettings settings) { settings_ = std::move(settings); }

  // The current implementation of each service (the local one, made on first use).
  AdService& ads();
  ConsentService& consent();
  DependencyService& dependencies();
  AnalyticsService& analytics();
  /// The analytics service, shared (for continuations that run on other threads).
  std::shared_ptr<AnalyticsService> sharedAnalytics();
  MessagingService& messaging();
  NotificationService& notifications();
  SocialPlatform& social();
  ShareService& share();
  RuntimeBridge& bridge();
  AddressOpener& opener();
  HttpClient& http();

  // Installs an implementation (null: back to the local one on next use).
  void setAds(std::shared_ptr<AdService> s) { ads_ = std::move(s); }
  void setConsent(std::shared_ptr<ConsentService> s) { consent_ = std::move(s); }
  void setDependencies(std::shared_ptr<DependencyService> s) { dependencies_ = std::move(s); }
  void setAnalytics(std::shared_ptr<AnalyticsService> s) { analytics_ = std::move(s); }
  void setMessaging(std::shared_ptr<MessagingService> s) { messaging_ = std::move(s); }
  void setNotifications(std::shared_ptr<NotificationService> s) { notifications_ = std::move(s); }
  void setSocial(std::shared_ptr<SocialPlatform> s) { social_ = std::move(s); }
  void setShare(std::shared_ptr<ShareService> s) { share_ = std::move(s); }
  void setBridge(std::shared_ptr<RuntimeBridge> s) { bridge_ = std::move(s); }
  void setOpener(std::shared_ptr<AddressOpener> s) { opener_ = std::move(s); }
  void setHttp(std::shared_ptr<HttpClient> s) { http_ = std::move(s); }

  /// Installs a scripted implementation of every service and returns them.
  ScriptedServiceSet useScripted();
  /// Path of a file in the data folder (name must be a plain file name).
  std::string dataPath(const std::string& name) const;

 private:
  ServiceSettings settings_;
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  std::shared_ptr<AdService> ads_;
  std::shared_ptr<ConsentService> consent_;
  std::shared_ptr<DependencyService> dependencies_;
  std::shared_ptr<AnalyticsService> analytics_;
  std::shared_ptr<MessagingService> messaging_;
  std::shared_ptr<NotificationService> notifications_;
  std::shared_ptr<SocialPlatform> social_;
  std::shared_ptr<ShareService> share_;
  std::shared_ptr<RuntimeBridge> bridge_;
  std::shared_ptr<AddressOpener> opener_;
  std::shared_ptr<HttpClient> http_;
};

}  // namespace plat
