#include "services/AdmobManager.h"

#include "platform/base/Log.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/services/BannerView.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/FullScreenAd.h"
#include "services/AdController.h"
#include "services/CallBacksController.h"

using plat::AdFormat;
using plat::Log;

namespace Corvane {

namespace {
plat::AdService& ads() { return plat::DeviceServices::current().ads(); }
}  // namespace

void AdmobManager::registerOps(plat::OpTable<AdmobManager>& t) {
  using M = AdmobManager;
  t.add("LoadInterstitialAd", &M::LoadInterstitialAd);
  t.add("LoadRewardAd", &M::LoadRewardAd);
  t.add("LoadAppOpenAd", &M::LoadAppOpenAd);
  t.add("LoadRewardedInterstitialAd", &M::LoadRewardedInterstitialAd);
  t.add("IsInterstitialShown", &M::IsInterstitialShown);
  t.add("IsRewardShown", &M::IsRewardShown);
  t.add("ShowPrivacyOptionsForm", &M::ShowPrivacyOptionsForm);
}

std::string AdmobManager::unitId(Unit u) const {
  const AdController* c = adController ? adController.get() : AdController::instance.get();
  if (!c) return {};
  const bool test = c->useTestAds;
  switch (u) {
    case Unit::AppOpen: return test ? c->appOpenTestId : c->appOpenId;
    case Unit::Interstitial: return test ? c->adMobInterstitialTestId : c->adMobInterstitialId;
    case Unit::RewardedInterstitial: return test ? c->adMobRewardedInterstitialTestId : c->adMobRewardedInterstitialId;
    case Unit::Banner: return test ? c->adMobBannerTestId : c->adMobBannerId;
    case Unit::MediumBanner: return test ? c->adMobMediumBannerTestId : c->adMobMediumBannerId;
    case Unit::AdaptiveBanner: return test ? c->adMobAdaptiveBannerTestId : c->adMobAdaptiveBannerId;
    case Unit::TopRightBanner: return test ? c->adMobTopRightBannerTestId : c->adMobTopRightBannerId;
    case Unit::CollapsibleBanner: return test ? c->adMobCollapsibleBannerTestId : c->adMobCollapsibleBannerId;
    case Unit::Rewarded: return test ? c->adMobRewardTestId : c->adMobRewardId;
  }
  return {};
}

void AdmobManager::later(std::function<void(AdmobManager&)> f) {
  plat::Ref<AdmobManager> self(this);
  ads().runOnMainThread([self, f = std::move(f)] {
    if (self) f(*self);
  });
}

// ---- start and consent --------------------------------------------------------------------------

void AdmobManager::start() {
  instance = this;
  ads().setRaiseEventsOnMainThread(true);
  InitializeGoogleMobileAds();
  requestConsent();
}

void AdmobManager::onDestroy() {
  // Destroyed ads and views raise nothing more.
  for (auto* ad : {&_interstitialAd, &_rewardedAd, &_appOpenAd, &_rewardedInterstitialAd}) destroyHeld(*ad);
  for (auto* v : {&_bannerView, &_mediumBannerView, &_adaptiveBannerView, &_topRightBannerView}) destroyHeld(*v);
  if (instance.get() == this) instance = nullptr;
}

void AdmobManager::InitializeGoogleMobileAds() {
  if (_isInitialized) return;
  _isInitialized = false;
  plat::Ref<AdmobManager> self(this);
  ads().initialize([self](const std::optional<plat::AdInitStatus>& status) {
    // The loads run in the next frame whatever the outcome.
    if (self) {
      self->later([](AdmobManager& m) { m.LoadInterstitialAd(); });
      self->later([](AdmobManager& m) { m.LoadRewardAd(); });
      self->later([](AdmobManager& m) { m.LoadAppOpenAd(); });
    }
    if (!status) {
      Log::error("❌ ads: initialisation failed");
      _isInitialized.reset();
      return;
    }
    for (const auto& a : status->adapters) Log::info("ads: adapter ", a.name, " ready: ", a.ready);
    _isInitialized = true;
    Log::info("✅ ads: initialised");
  });
}

void AdmobManager::requestConsent() {
  plat::ConsentRequestParameters params;
  params.tagForUnderAgeOfConsent = false;
  params.debug.geography = plat::ConsentDebugGeography::Eea;
  params.debug.testDeviceHashedIds = {plat::DeviceServices::current().settings().consentTestDeviceId};
  plat::ConsentService& consent = plat::DeviceServices::current().consent();
  consent.requestInfoUpdate(params, [](const std::optional<plat::ConsentError>& err) {
    if (err) {
      Log::error("ads: consent information update failed: ", err->message);
      return;
    }
    plat::DeviceServices::current().consent().loadAndShowFormIfRequired(
        [](const std::optional<plat::ConsentError>& formErr) {
          if (formErr) Log::error("ads: consent form failed: ", formErr->message);
          else (void)plat::DeviceServices::current().consent().canRequestAds();
        });
  });
}

void AdmobManager::ShowPrivacyOptionsForm() {
  plat::DeviceServices::current().consent().reset();
  requestConsent();
}

// ---- full-screen formats ------------------------------------------------------------------------

void AdmobManager::destroyHeld(std::shared_ptr<plat::FullScreenAd>& ad) {
  if (ad) ad->destroy();
  ad.reset();
}

void AdmobManager::destroyHeld(std::shared_ptr<plat::BannerView>& view) {
  if (view) view->destroy();
  view.reset();
}

void AdmobManager::loadFullScreen(AdFormat format, Unit u, std::shared_ptr<plat::FullScreenAd> AdmobManager::*slot,
                                  std::function<void(AdmobManager&)> onLoaded) {
  destroyHeld(this->*slot);
  plat::Ref<AdmobManager> self(this);
  ads().load(format, unitId(u), plat::AdRequest{},
             [self, format, slot, onLoaded](std::shared_ptr<plat::FullScreenAd> ad,
                                            const std::optional<plat::AdError>& err) {
               if (!self) {
                 if (ad) ad->destroy();
                 return;
               }
               if (err || !ad) {
                 Log::error("ads: ", plat::adFormatName(format), " failed to load: ",
                            err ? err->message : std::string("no ad and no error"));
                 if (format == AdFormat::Rewarded && err) plat::Time::setTimeScale(1);
                 return;
               }
               destroyHeld((*self).*slot);
               (*self).*slot = std::move(ad);
               if (onLoaded) onLoaded(*self);
             });
}

void AdmobManager::LoadInterstitialAd() {
  loadFullScreen(AdFormat::Interstitial, Unit::Interstitial, &AdmobManager::_interstitialAd,
                 [](AdmobManager& m) { m.registerInterstitialEvents(); });
}

void AdmobManager::LoadRewardAd() {
  loadFullScreen(AdFormat::Rewarded, Unit::Rewarded, &AdmobManager::_rewardedAd,
                 [](AdmobManager& m) { m.registerRewardEvents(); });
}

void AdmobManager::LoadAppOpenAd() {
  loadFullScreen(AdFormat::AppOpen, Unit::AppOpen, &AdmobManager::_appOpenAd, [](AdmobManager& m) {
    m._expireTime = Clock::now() + TIMEOUT;
    m.registerAppOpenEvents();
  });
}

void AdmobManager::LoadRewardedInterstitialAd() {
  loadFullScreen(AdFormat::RewardedInterstitial, Unit::RewardedInterstitial, &AdmobManager::_rewardedInterstitialAd,
                 {});
}

void AdmobManager::registerInterstitialEvents() {
  plat::FullScreenAdEvents& e = _interstitialAd->events();
  e.onClosed = [self = plat::Ref<AdmobManager>(this)] {
    if (self) self->later([](AdmobManager& m) {
      plat::Time::setTimeScale(1);
      m.invoke("LoadInterstitialAd", 1);
      m.invoke("IsInterstitialShown", 2);
    });
  };
  e.onFailedToShow = [self = plat::Ref<AdmobManager>(this)](const plat::AdError& err) {
    if (self) self->later([msg = err.message](AdmobManager& m) {
      Log::error("ads: interstitial failed to show: ", msg);
      m.invoke("LoadInterstitialAd", 5);
    });
  };
}

void AdmobManager::registerRewardEvents() {
  plat::FullScreenAdEvents& e = _rewardedAd->events();
  e.onClosed = [self = plat::Ref<AdmobManager>(this)] {
    if (self) self->later([](AdmobManager& m) {
      Log::info("ads: rewarded ad closed");
      m.invoke("LoadRewardAd", 1);
      m.invoke("IsRewardShown", 1);
    });
  };
  e.onFailedToShow = [self = plat::Ref<AdmobManager>(this)](const plat::AdError& err) {
    if (self) self->later([msg = err.message](AdmobManager& m) {
      Log::error("ads: rewarded ad failed to show: ", msg);
      m.invoke("LoadRewardAd", 5);
    });
  };
}

void AdmobManager::registerAppOpenEvents() {
  plat::FullScreenAdEvents& e = _appOpenAd->events();
  e.onClosed = [self = plat::Ref<AdmobManager>(this)] {
    if (self) self->later([](AdmobManager& m) { m.LoadAppOpenAd(); });
  };
  e.onFailedToShow = [self = plat::Ref<AdmobManager>(this)](const plat::AdError& err) {
    Log::error("ads: app-open ad failed to show: ", err.message);
    if (self) self->later([](AdmobManager& m) { m.LoadAppOpenAd(); });
  };
}

void AdmobManager::ShowInterstitialAd() {
  if (_interstitialAd && _interstitialAd->canShow()) {
    later([](AdmobManager& m) {
      if (!m._interstitialAd) return;
      m._interstitialAd->show();
      m.isInterstitialIsShowing = true;
    });
    return;
  }
  later([](AdmobManager& m) {
    Log::info("ads: no interstitial ready");
    m.LoadInterstitialAd();
  });
}

void AdmobManager::ShowRewardAd(std::function<void()> action) {
  if (!_rewardedAd || !_rewardedAd->canShow()) {
    Log::error("❌ ads: no rewarded ad ready");
    plat::Time::setTimeScale(1);
    later([](AdmobManager& m) { m.LoadRewardAd(); });
    return;
  }
  isRewardAdIsShowing = true;
  _rewardedAd->show([action = std::move(action)](const plat::AdReward& reward) {
    // The grant step: one frame later, on the main thread, only for an earned reward.
    plat::DeviceServices::current().ads().runOnMainThread([action, reward] {
      Log::info("ads: reward earned: ", reward.amount, " ", reward.type);
      if (action) action();
      if (CallBacksController::instance) CallBacksController::instance->CallBackVideoWatched();
      plat::Time::setTimeScale(1);
    });
  });
}

void AdmobManager::ShowAppOpenAd() {
  Log::info("ads: app-open request; interstitial showing ", isInterstitialIsShowing, ", rewarded showing ",
            isRewardAdIsShowing, ", screen ", plat::Screen::width(), "x", plat::Screen::height());
  if (isInterstitialIsShowing || isRewardAdIsShowing) return;
  if (_appOpenAd && _appOpenAd->canShow() && Clock::now() < _expireTime) {
    later([](AdmobManager& m) {
      if (m._appOpenAd) m._appOpenAd->show();
    });
    return;
  }
  Log::info("ads: no app-open ad ready");
}

void AdmobManager::ShowRewardedInterstitialAd() {
  if (!_rewardedInterstitialAd || !_rewardedInterstitialAd->canShow()) {
    Log::info("ads: no rewarded interstitial ready");
    return;
  }
  _rewardedInterstitialAd->show([](const plat::AdReward& r) { Log::info("ads: rewarded interstitial: ", r.amount); });
}

void AdmobManager::DestroyInterstitialAd() { destroyHeld(_interstitialAd); }
void AdmobManager::DestroyRewardAd() { destroyHeld(_rewardedAd); }
void AdmobManager::DestroyAppOpenAd() { destroyHeld(_appOpenAd); }
void AdmobManager::DestroyRewardedInterstitialAd() { destroyHeld(_rewardedInterstitialAd); }
bool AdmobManager::isInterstitialAdLoaded() const { return _interstitialAd && _interstitialAd->canShow(); }
bool AdmobManager::isRewardLoaded() const { return _rewardedAd && _rewardedAd->canShow(); }

// ---- banners ------------------------------------------------------------------------------------

std::shared_ptr<plat::BannerView> AdmobManager::createView(Unit u, const plat::BannerSize& size,
                                                           plat::BannerPosition pos, bool events) {
  std::shared_ptr<plat::BannerView> v = ads().createBanner(unitId(u), size, pos);
  if (v && events) {
    v->events().onLoaded = [] { Log::info("ads: banner loaded"); };
    v->events().onLoadFailed = [](const plat::AdError& e) { Log::error("ads: banner failed to load: ", e.message); };
  }
  return v;
}

void AdmobManager::CreateBannerView(bool bottom) {
  destroyHeld(_bannerView);
  _bannerView = createView(Unit::Banner, plat::BannerSize::standard(),
                           bottom ? plat::BannerPosition::Bottom : plat::BannerPosition::Top, true);
}

void AdmobManager::LoadBannerAd(bool btm) {
  if (!_bannerView) CreateBannerView(btm);
  if (_bannerView) _bannerView->load(plat::AdRequest{});
}

void AdmobManager::ShowBanner(bool btm) {
  LoadBannerAd(btm);
  later([btm](AdmobManager& m) {
    if (!m._bannerView) m.LoadBannerAd(btm);
    else m._bannerView->show();
  });
}

void AdmobManager::ShowBannerAd() {
  if (_bannerView) _bannerView->show();
}
void AdmobManager::HideBannerAd() {
  if (_bannerView) _bannerView->hide();
}
void AdmobManager::DestroyBannerAd() { destroyHeld(_bannerView); }

void AdmobManager::CreateMediumBannerView() {
  destroyHeld(_mediumBannerView);
  _mediumBannerView =
      createView(Unit::MediumBanner, plat::BannerSize::mediumRectangle(), plat::BannerPosition::BottomLeft, true);
}
void AdmobManager::LoadMediumBannerAd() {
  if (!_mediumBannerView) CreateMediumBannerView();
  if (_mediumBannerView) _mediumBannerView->load(plat::AdRequest{});
}
void AdmobManager::ShowMediumBanner() {
  later([](AdmobManager& m) {
    if (!m._mediumBannerView) m.LoadMediumBannerAd();
    else m._mediumBannerView->show();
  });
}
void AdmobManager::ShowMediumBannerAd() {
  if (_mediumBannerView) _mediumBannerView->show();
}
void AdmobManager::HideMediumBannerAd() {
  if (_mediumBannerView) _mediumBannerView->hide();
}
void AdmobManager::DestroyMediumBannerAd() { destroyHeld(_mediumBannerView); }

void AdmobManager::CreateTopRightBannerView() {
  destroyHeld(_topRightBannerView);
  _topRightBannerView =
      createView(Unit::TopRightBanner, plat::BannerSize::standard(), plat::BannerPosition::TopRight, true);
}
void AdmobManager::LoadTopRightBannerAd() {
  if (!_topRightBannerView) CreateTopRightBannerView();
  if (_topRightBannerView) _topRightBannerView->load(plat::AdRequest{});
}
void AdmobManager::ShowTopRightBanner() {
  later([](AdmobManager& m) {
    if (!m._topRightBannerView) m.LoadTopRightBannerAd();
    else m._topRightBannerView->show();
  });
}
void AdmobManager::ShowTopRightBannerAd() {
  if (_topRightBannerView) _topRightBannerView->show();
}
void AdmobManager::HideTopRightBannerAd() {
  if (_topRightBannerView) _topRightBannerView->hide();
}
void AdmobManager::DestroyTopRightBannerAd() { destroyHeld(_topRightBannerView); }

void AdmobManager::RequestAdaptiveBanner() {
  destroyHeld(_adaptiveBannerView);
  _adaptiveBannerView = createView(
      Unit::AdaptiveBanner, plat::BannerSize::anchoredAdaptiveFullWidth(plat::Screen::width(), plat::Screen::dpi()),
      plat::BannerPosition::Top, true);
  if (_adaptiveBannerView) _adaptiveBannerView->load(plat::AdRequest{});
}
void AdmobManager::HideAdaptiveBanner() {
  if (_adaptiveBannerView) _adaptiveBannerView->hide();
}
void AdmobManager::DestroyAdaptiveBanner() { destroyHeld(_adaptiveBannerView); }

void AdmobManager::LoadCollapsiveBannerAd() {
  std::shared_ptr<plat::BannerView> v =
      createView(Unit::CollapsibleBanner, plat::BannerSize::standard(), plat::BannerPosition::Bottom, false);
  plat::AdRequest request;
  request.extras["collapsible"] = "bottom";
  if (v) v->load(request);
}

}  // namespace Corvane
