#pragma once
// Advertisements in tests as a real client sees them: the scripted library
// answers the manager's start-up and every load, and tests read the shows and
// banners it recorded.
#include <string>

#include "TestRuntime.h"
#include "platform/services/AdTypes.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedAdService.h"
#include "platform/services/ScriptedConsentService.h"
#include "services/AdmobManager.h"

namespace plat::test {

/// Forgets the library's start-up state of the process (each test is a fresh launch).
inline void freshAdLibrary() { Corvane::AdmobManager::_isInitialized.reset(); }

/// Answers the pending start-up (consent not required, so ads may be requested) and every later load
/// with an ad; a few frames later the manager holds an interstitial, a rewarded and an app-open ad.
inline void answerAds(TestRuntime& t, ScriptedAdService& ads) {
  ads.setAutoLoad(AdLoadOutcome::Loaded);
  t.frame();  // the manager starts on its first frame
  ads.completeInitialization(AdInitStatus{});
  if (auto* consent = dynamic_cast<ScriptedConsentService*>(&t->module<DeviceServices>().consent()))
    consent->completeInfoUpdate(std::nullopt, ConsentStatus::NotRequired, PrivacyOptionsStatus::NotRequired);
  for (int i = 0; i < 6; ++i) {
    ads.flush();
    t.frame();
  }
}

/// Shows of full-screen ads of a format requested so far.
inline int adShows(ScriptedAdService& ads, AdFormat format) {
  int n = 0;
  for (const auto& c : ads.calls().named("show")) n += !c.args.empty() && c.args[0] == adFormatName(format);
  return n;
}

/// Whether a banner is on screen.
inline bool bannerShown(ScriptedAdService& ads) {
  ads.flush();
  for (const auto& b : ads.banners())
    if (b->visible()) return true;
  return false;
}

}  // namespace plat::test
