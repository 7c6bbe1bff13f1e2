#pragma once
// ScriptedServiceSet: the scripted implementation of every device service,
// as installed together by DeviceServices::useScripted() for tests.
#include <memory>

#include "platform/services/ScriptedAdService.h"
#include "platform/services/ScriptedAddressOpener.h"
#include "platform/services/ScriptedAnalyticsService.h"
#include "platform/services/ScriptedConsentService.h"
#include "platform/services/ScriptedDependencyService.h"
#include "platform/services/ScriptedHttpClient.h"
#include "platform/services/ScriptedMessagingService.h"
#include "platform/services/ScriptedNotificationService.h"
#include "platform/services/ScriptedRuntimeBridge.h"
#include "platform/services/ScriptedShareService.h"
#include "platform/services/ScriptedSocialPlatform.h"

namespace plat {

struct ScriptedServiceSet {
  std::shared_ptr<ScriptedAdService> ads;                      ///< advertisements
  std::shared_ptr<ScriptedConsentService> consent;             ///< consent
  std::shared_ptr<ScriptedDependencyService> dependencies;     ///< cloud dependency check
  std::shared_ptr<ScriptedAnalyticsService> analytics;         ///< analytics events
  std::shared_ptr<ScriptedMessagingService> messaging;         ///< push messages
  std::shared_ptr<ScriptedNotificationService> notifications;  ///< local notifications
  std::shared_ptr<ScriptedSocialPlatform> social;              ///< sign-in, achievements, leaderboards
  std::shared_ptr<ScriptedShareService> share;                 ///< link sharing
  std::shared_ptr<ScriptedRuntimeBridge> bridge;               ///< device runtime
  std::shared_ptr<ScriptedAddressOpener> opener;               ///< address opener
  std::shared_ptr<ScriptedHttpClient> http;                    ///< HTTP
  /// Waits until every scripted worker handed on what it was given.
  void flush() const;
};

}  // namespace plat
