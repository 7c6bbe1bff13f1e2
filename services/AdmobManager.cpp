/*
 * Loads, shows and disposes of full-screen ads and banners, holding at most one per format in a
 * pointer that is empty when there is none. Requests pass the consent check, take their id from
 * unitId and go to the ad service; its callbacks reach the manager through handle() and live(),
 * which find nothing once onDestroy has run. start sets off initialisation and consent together,
 * and startLoadsWhenAllowed waits for both. The showing flags link the formats: an app-open ad is
 * held back while an interstitial or rewarded ad is marked as showing.
 */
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

// The strings passed to invoke in the event handlers below are names from this table, so renaming
// an entry means changing those calls as well.
void AdmobManager::registerOps(plat::OpTable<AdmobManager>& t) {
  using M = AdmobManager;
  t.add("LoadInterstitialAd", &M::LoadInterstitialAd);
  t.add("LoadRewardAd", &M::LoadRewardAd);
  t.add("LoadAppOpenAd", &M::LoadAppOpenAd);
  t.add("LoadRewardedInterstitialAd", &M::LoadRewardedInterstitialAd);
  t.add("IsInterstitialShown", &M::IsInterstitialShown);
  t.add("IsRewardShown", &M::IsRewardShown);
  t.add("ShowPrivacyOptionsForm", &M::ShowPrivacyOptionsForm);
  t.add("LoadCollapsiveBannerAd", &M::LoadCollapsiveBannerAd);
  t.add("HideCollapsibleBannerAd", &M::HideCollapsibleBannerAd);
  t.add("DestroyCollapsibleBannerAd", &M::DestroyCollapsibleBannerAd);
  t.add("LogInterstitialResponseInfo", &M::LogInterstitialResponseInfo);
  t.add("LogRewardResponseInfo", &M::LogRewardResponseInfo);
  t.add("LogBannerResponseInfo", &M::LogBannerResponseInfo);
  t.add("LogMediumBannerResponseInfo", &M::LogMediumBannerResponseInfo);
  t.add("LogTopRightBannerResponseInfo", &M::LogTopRightBannerResponseInfo);
  t.add("LogResponseInfo", &M::LogResponseInfo);
  t.add("LogResponseRewardedInterstitialInfo", &M::LogResponseRewardedInterstitialInfo);
  t.add("OnAppStateChanged", &M::OnAppStateChanged);
}

// Prefers the controller set on this object and falls back to the shared one; with neither the id
// is empty. The flag is read at each call, so with useTestAds on, Unit::Banner gives
// adMobBannerTestId, and after switching it off the next request uses adMobBannerId. An ad already
// loaded keeps the id it was requested with.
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

// Queues f for the main thread and looks the manager up again when it runs, not when it is queued.
// If the manager has been destroyed in between, f is dropped, so f may use its argument freely but
// should not capture this.
void AdmobManager::later(std::function<void(AdmobManager&)> f) {
  ads().runOnMainThread([self = handle(), f = std::move(f)] {
    if (AdmobManager* m = live(self)) f(*m);
  });
}

// Writes one log line, either on the calling thread at once or through the main-thread queue. It
// needs no manager, so ad events can still log after the manager is gone. Queued lines can appear
// after unqueued ones that were raised later.
void AdmobManager::note(bool queued, std::string line, bool error) {
  auto write = [line = std::move(line), error] {
    if (error) Log::error(line);
    else Log::info(line);
  };
  if (queued) ads().runOnMainThread(std::move(write));
  else write();
}

// Sets the four handlers that do nothing but log. onClosed and onFailedToShow are left to the
// caller, since their follow-up differs by format. The name is copied into each handler because
// the handlers outlive this call.
void AdmobManager::logFullScreenEvents(plat::FullScreenAdEvents& e, const char* what, bool queued) {
  const std::string name = std::string("ads: ") + what;
  e.onPaid = [name, queued](const plat::AdValue& v) {
    // The amount is logged in millionths of the currency unit: 1250000 with USD means 1.25
    // dollars.
    note(queued, name + " paid " + std::to_string(v.valueMicros) + " " + v.currencyCode);
  };
  e.onImpression = [name, queued] { note(queued, name + " impression recorded"); };
  e.onClicked = [name, queued] { note(queued, name + " clicked"); };
  e.onOpened = [name, queued] { note(queued, name + " opened"); };
}

// ---- start and consent --------------------------------------------------------------------------

void AdmobManager::start() {
  // Set before the requests below, so code reached through instance already finds this manager
  // while they are under way.
  instance = this;
  // Set before initialisation so that it already holds when the first events arrive.
  ads().setRaiseEventsOnMainThread(true);
  // Initialisation and consent both answer through callbacks and may finish in either order.
  // Neither one starts the loads alone; both call startLoadsWhenAllowed, which checks the two
  // conditions.
  InitializeGoogleMobileAds();
  requestConsent();
}

void AdmobManager::onDestroy() {
  // Destroyed ads and views raise nothing more.
  for (auto* ad : {&_interstitialAd, &_rewardedAd, &_appOpenAd, &_rewardedInterstitialAd}) destroyHeld(*ad);
  for (auto* v : {&_bannerView, &_mediumBannerView, &_adaptiveBannerView, &_topRightBannerView,
                  &_collapsibleBannerView})
    destroyHeld(*v);
  // Cleared only if it still points here, so a manager that started later keeps its place.
  if (instance.get() == this) instance = nullptr;
  life_.release(this);  // callbacks still on their way find no manager
}

void AdmobManager::InitializeGoogleMobileAds() {
  // This asks whether a value is present, not whether it is true. Empty means not started or
  // failed, false means under way and true means done, so a second call during initialisation
  // returns here although the value is false.
  if (_isInitialized) return;
  _isInitialized = false;
  ads().initialize([self = handle()](const std::optional<plat::AdInitStatus>& status) {
    // The start loads are queued whatever the outcome; they wait for consent.
    if (AdmobManager* live = AdmobManager::live(self)) live->later([](AdmobManager& m) {
      // Records that an answer came, not that it was good: a failed initialisation also lets the
      // start loads go ahead once consent allows them.
      m.initAnswered_ = true;
      m.startLoadsWhenAllowed();
    });
    if (!status) {
      Log::error("❌ ads: initialisation failed");
      // Back to empty rather than false, so that a later call may try again.
      _isInitialized.reset();
      return;
    }
    for (const auto& a : status->adapters) Log::info("ads: adapter ", a.name, " ready: ", a.ready);
    _isInitialized = true;
    Log::info("✅ ads: initialised");
  });
}

// Gate in front of the ad requests. A refusal is logged and the request is dropped, not queued, so
// the caller has to ask again after consent is given.
bool AdmobManager::adsAllowed(const char* what) {
  if (plat::DeviceServices::current().consent().canRequestAds()) return true;
  Log::warning("ads: consent does not allow requests yet; no ", what, " requested");
  return false;
}

// Called after the initialisation answer, after the consent update and after the form; whichever
// call first finds both conditions met does the loads. For example, if initialisation answers
// while consent is still open, that call returns and the one after the form loads. Rewarded
// interstitials and banners are not loaded here.
void AdmobManager::startLoadsWhenAllowed() {
  if (startLoadsDone_ || !initAnswered_ || !plat::DeviceServices::current().consent().canRequestAds()) return;
  // Set before the loads so that the remaining callers return at once; otherwise a second pass
  // would destroy the ads just loaded and request them again.
  startLoadsDone_ = true;
  LoadInterstitialAd();
  LoadRewardAd();
  LoadAppOpenAd();
}

// Runs the consent steps in order: update the information, try the start loads, then show the form
// if one is required and try again. A failed update ends the chain without a form, and a failed
// form skips the last try.
void AdmobManager::requestConsent() {
  plat::ConsentRequestParameters params;
  params.tagForUnderAgeOfConsent = false;
  params.debug.geography = plat::ConsentDebugGeography::Eea;
  params.debug.testDeviceHashedIds = {plat::DeviceServices::current().settings().consentTestDeviceId};
  plat::DeviceServices::current().consent().requestInfoUpdate(
      params, [self = handle()](const std::optional<plat::ConsentError>& err) {
        if (err) {
          Log::error("ads: consent information update failed: ", err->message);
          return;
        }
        // A consent given in an earlier session may already allow ads.
        if (AdmobManager* m = live(self)) m->startLoadsWhenAllowed();
        // The inner callback carries the handle, not a pointer, because the user may take any
        // length of time over the form and the manager may be gone by then.
        plat::DeviceServices::current().consent().loadAndShowFormIfRequired(
            [self](const std::optional<plat::ConsentError>& formErr) {
              if (formErr) Log::error("ads: consent form failed: ", formErr->message);
              else if (AdmobManager* m = live(self)) m->startLoadsWhenAllowed();
            });
      });
}

// Forgets the stored choice and asks from the beginning. If the start loads have already run,
// startLoadsDone_ stays set and a new consent does not repeat them.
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

// Common path of the four full-screen loads. The slot is a pointer to member, so the callback can
// find the right field on whichever manager is still live when the answer comes, without holding
// an address inside a destroyed one. onLoaded runs only after a success.
void AdmobManager::loadFullScreen(AdFormat format, Unit u, std::shared_ptr<plat::FullScreenAd> AdmobManager::*slot,
                                  std::function<void(AdmobManager&)> onLoaded) {
  // The old ad goes before the consent check, so a refused request leaves the slot empty, and
  // nothing can be shown from it until the new ad arrives.
  destroyHeld(this->*slot);
  if (!adsAllowed(plat::adFormatName(format))) return;
  ads().load(format, unitId(u), plat::AdRequest{},
             [self = handle(), format, slot, onLoaded](std::shared_ptr<plat::FullScreenAd> ad,
                                                      const std::optional<plat::AdError>& err) {
               AdmobManager* m = live(self);
               if (!m) {
                 // No slot is left to own the ad, so it is released here.
                 if (ad) ad->destroy();
                 return;
               }
               if (err || !ad) {
                 // Logged only: no retry, and the game's time scale is left as it is.
                 std::string line = std::string("ads: ") + plat::adFormatName(format) + " failed to load: " +
                                    (err ? err->message : std::string("no ad and no error"));
                 if (ad) ad->destroy();
                 // Interstitial and rewarded failures are logged through the queue and the other
                 // two formats at once, matching how their event lines are written.
                 note(format == AdFormat::Interstitial || format == AdFormat::Rewarded, std::move(line), true);
                 return;
               }
               // The slot was emptied at the request, but two overlapping loads can both succeed;
               // the later arrival then replaces the earlier one, which must be destroyed first.
               destroyHeld(m->*slot);
               m->*slot = std::move(ad);
               // Called after the slot is filled, because the register methods dereference it
               // without a test.
               if (onLoaded) onLoaded(*m);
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
    // Counted from the arrival of the ad, not from the request, so a slow load does not shorten
    // its life.
    m._expireTime = plat::WallClock::current().now() + TIMEOUT;
    m.registerAppOpenEvents();
  });
}

void AdmobManager::LoadRewardedInterstitialAd() {
  loadFullScreen(AdFormat::RewardedInterstitial, Unit::RewardedInterstitial, &AdmobManager::_rewardedInterstitialAd,
                 [](AdmobManager& m) { m.registerRewardedInterstitialEvents(); });
}

// Needs a filled _interstitialAd and has to run for each new ad, since the handlers belong to the
// ad and not to the manager.
void AdmobManager::registerInterstitialEvents() {
  plat::FullScreenAdEvents& e = _interstitialAd->events();
  logFullScreenEvents(e, "interstitial", true);
  e.onClosed = [self = handle()] {
    // The outer test covers the moment of the event and later() tests again when the work runs, as
    // the manager can disappear between the two.
    if (AdmobManager* m = live(self)) m->later([](AdmobManager& m) {
      Log::info("ads: interstitial closed");
      plat::Time::setTimeScale(1);
      // The reload waits a little after closing, and longer after a failed show: 1 here against 5
      // below. LoadInterstitialAd destroys the closed ad before it requests the next.
      m.invoke("LoadInterstitialAd", 1);
      m.invoke("IsInterstitialShown", 2);
    });
  };
  e.onFailedToShow = [self = handle()](const plat::AdError& err) {
    if (AdmobManager* m = live(self)) m->later([msg = err.message](AdmobManager& m) {
      Log::error("ads: interstitial failed to show: ", msg);
      m.isInterstitialIsShowing = false;  // nothing is on screen, so app-open ads may show again
      m.invoke("LoadInterstitialAd", 5);
    });
  };
}

// Same scheme as the interstitial. Closing says nothing about the reward: the grant comes only
// through the callback given to show() in ShowRewardAd, so an early close just reloads.
void AdmobManager::registerRewardEvents() {
  plat::FullScreenAdEvents& e = _rewardedAd->events();
  logFullScreenEvents(e, "rewarded ad", true);
  e.onClosed = [self = handle()] {
    if (AdmobManager* m = live(self)) m->later([](AdmobManager& m) {
      Log::info("ads: rewarded ad closed");
      m.invoke("LoadRewardAd", 1);
      m.invoke("IsRewardShown", 1);
    });
  };
  e.onFailedToShow = [self = handle()](const plat::AdError& err) {
    if (AdmobManager* m = live(self)) m->later([msg = err.message](AdmobManager& m) {
      Log::error("ads: rewarded ad failed to show: ", msg);
      // ShowRewardAd sets this before showing, so a failure has to take it back or app-open ads
      // would stay blocked.
      m.isRewardAdIsShowing = false;
      m.invoke("LoadRewardAd", 5);
    });
  };
}

void AdmobManager::registerAppOpenEvents() {
  plat::FullScreenAdEvents& e = _appOpenAd->events();
  logFullScreenEvents(e, "app-open ad", false);
  e.onClosed = [self = handle()] {
    Log::info("ads: app-open ad closed");
    // Reloading destroys the held ad, which is the one raising this event, so it is put off until
    // the handler has returned. There is no delay by name here, unlike the interstitial and
    // rewarded formats.
    if (AdmobManager* m = live(self)) m->later([](AdmobManager& mm) { mm.LoadAppOpenAd(); });
  };
  e.onFailedToShow = [self = handle()](const plat::AdError& err) {
    Log::error("ads: app-open ad failed to show: ", err.message);
    if (AdmobManager* m = live(self)) m->later([](AdmobManager& mm) { mm.LoadAppOpenAd(); });
  };
}

void AdmobManager::registerRewardedInterstitialEvents() {
  plat::FullScreenAdEvents& e = _rewardedInterstitialAd->events();
  logFullScreenEvents(e, "rewarded interstitial", false);
  // These handlers only log and use no manager, so they capture nothing. No new ad is requested
  // after a close or a failure.
  e.onClosed = [] { Log::info("ads: rewarded interstitial closed"); };
  e.onFailedToShow = [](const plat::AdError& err) {
    Log::error("ads: rewarded interstitial failed to show: ", err.message);
  };
}

void AdmobManager::ShowInterstitialAd() {
  // Readiness is tested now but the show runs later, so the slot is tested once more there: a load
  // requested in between empties it.
  if (_interstitialAd && _interstitialAd->canShow()) {
    later([](AdmobManager& m) {
      if (!m._interstitialAd) return;
      m._interstitialAd->show();
      // The failure handler clears this through later(), so its reset comes after this line even
      // if show() reports a failure straight away.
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
  // Without a ready ad the action is dropped, not kept for the ad requested here. The time scale
  // returns to 1 because no reward step will follow to restore it.
  if (!_rewardedAd || !_rewardedAd->canShow()) {
    Log::error("❌ ads: no rewarded ad ready");
    plat::Time::setTimeScale(1);
    later([](AdmobManager& m) { m.LoadRewardAd(); });
    return;
  }
  // Set before show() so that an app-open request caused by the ad covering the game is already
  // turned away.
  isRewardAdIsShowing = true;
  // The action stays on the main thread; the library's callback (which may be copied on its own threads)
  // carries only the show's number. An earlier show's ungranted action is dropped.
  const uint64_t show = ++lastRewardShow_;
  // At most one action is waiting at a time. If show 3 is closed early and show 4 begins, the
  // entry for 3 is removed; a late reward for 3 then finds no action and cannot run the one stored
  // for 4.
  pendingGrants_.clear();
  if (action) pendingGrants_.emplace(show, std::move(action));
  _rewardedAd->show([show](const plat::AdReward& reward) {
    // The grant step: one frame later, on the main thread, only for an earned reward.
    ads().runOnMainThread([show, reward] {
      Log::info("ads: reward earned: ", reward.amount, " ", reward.type);
      std::function<void()> grant;
      if (auto it = pendingGrants_.find(show); it != pendingGrants_.end()) {
        // Moved out and erased before it runs, so a reward reported twice grants once, and an
        // action that calls ShowRewardAd may clear the map without destroying itself.
        grant = std::move(it->second);
        pendingGrants_.erase(it);
      }
      if (grant) grant();
      // Runs for any earned reward, with or without an action, and after the action. This is how a
      // show started with just a reward tag takes effect.
      if (CallBacksController::instance) CallBacksController::instance->CallBackVideoWatched();
      plat::Time::setTimeScale(1);
    });
  });
}

void AdmobManager::ShowAppOpenAd() {
  Log::info("ads: app-open request; interstitial showing ", isInterstitialIsShowing, ", rewarded showing ",
            isRewardAdIsShowing, ", ", plat::Screen::width() > plat::Screen::height() ? "landscape" : "portrait");
  // Also covers the pause and resume that a full-screen ad can cause, so an app-open ad is not
  // stacked on top of it.
  if (isInterstitialIsShowing || isRewardAdIsShowing) return;
  if (_appOpenAd && _appOpenAd->canShow()) {
    // Fresh while younger than TIMEOUT; a clock set back before the load gives no age, so that is expired too.
    const plat::WallClock::TimePoint now = plat::WallClock::current().now();
    // The valid span includes its start and excludes its end. If TIMEOUT were four hours and the
    // ad arrived at 10:00, it would show at 13:59, but count as expired at 14:00 and also at 9:59.
    if (now < _expireTime && now >= _expireTime - TIMEOUT) {
      later([](AdmobManager& m) {
        Log::info("ads: showing the app-open ad");
        if (m._appOpenAd) m._appOpenAd->show();
      });
    } else {
      // An expired ad is never shown: a fresh one replaces it for the next request.
      Log::info("ads: the app-open ad expired; loading a new one");
      later([](AdmobManager& m) { m.LoadAppOpenAd(); });
    }
    return;
  }
  // Nothing is loaded on this path; the start loads and the handlers for closing, failure and
  // expiry request new ads.
  Log::info("ads: no app-open ad ready");
}

void AdmobManager::ShowRewardedInterstitialAd() {
  if (!_rewardedInterstitialAd || !_rewardedInterstitialAd->canShow()) {
    Log::info("ads: no rewarded interstitial ready");
    return;
  }
  // The reward is only logged: no action is granted and CallBackVideoWatched is not called for
  // this format.
  _rewardedInterstitialAd->show([](const plat::AdReward& r) { Log::info("ads: rewarded interstitial: ", r.amount); });
}

void AdmobManager::DestroyInterstitialAd() { destroyHeld(_interstitialAd); }
void AdmobManager::DestroyRewardAd() { destroyHeld(_rewardedAd); }
void AdmobManager::DestroyAppOpenAd() { destroyHeld(_appOpenAd); }
void AdmobManager::DestroyRewardedInterstitialAd() { destroyHeld(_rewardedInterstitialAd); }
// A held ad is not enough: one that can no longer be shown counts as not loaded.
bool AdmobManager::isInterstitialAdLoaded() const { return _interstitialAd && _interstitialAd->canShow(); }
bool AdmobManager::isRewardLoaded() const { return _rewardedAd && _rewardedAd->canShow(); }

// ---- banners ------------------------------------------------------------------------------------

std::shared_ptr<plat::BannerView> AdmobManager::createView(Unit u, const plat::BannerSize& size,
                                                           plat::BannerPosition pos, BannerLogs logs) {
  // The service may return no view, which is passed on as null; the callers test for it before
  // loading.
  std::shared_ptr<plat::BannerView> v = ads().createBanner(unitId(u), size, pos);
  if (!v || logs == BannerLogs::None) return v;
  // The log level decides two things: which events are logged, and whether the lines go through
  // the main-thread queue. Only AllQueued uses the queue.
  const bool queued = logs == BannerLogs::AllQueued;
  const std::string name = std::string("ads: banner ") + plat::bannerPositionName(pos);
  // The view owns its handlers, so a shared pointer captured in one of them would keep the view
  // alive for ever.
  std::weak_ptr<plat::BannerView> weak = v;
  plat::BannerEvents& e = v->events();
  e.onLoaded = [name, queued, weak] {
    const std::shared_ptr<plat::BannerView> view = weak.lock();
    note(queued, name + " loaded: " + (view ? view->responseInfo() : std::string("(gone)")));
  };
  e.onLoadFailed = [name, queued](const plat::AdError& err) { note(queued, name + " failed to load: " + err.message, true); };
  if (logs == BannerLogs::LoadsAtOnce) return v;
  e.onPaid = [name, queued](const plat::AdValue& val) {
    note(queued, name + " paid " + std::to_string(val.valueMicros) + " " + val.currencyCode);
  };
  e.onImpression = [name, queued] { note(queued, name + " impression recorded"); };
  e.onClicked = [name, queued] { note(queued, name + " clicked"); };
  e.onOpened = [name, queued] { note(queued, name + " opened"); };
  e.onClosed = [name, queued] { note(queued, name + " closed"); };
  return v;
}

void AdmobManager::CreateBannerView(bool bottom) {
  destroyHeld(_bannerView);
  _bannerView = createView(Unit::Banner, plat::BannerSize::standard(),
                           bottom ? plat::BannerPosition::Bottom : plat::BannerPosition::Top, BannerLogs::AllQueued);
}

// The position matters only when a view is created. With a top banner held, LoadBannerAd(true)
// reloads it at the top; destroy it first to move it. If consent is refused, a held view stays as
// it is.
void AdmobManager::LoadBannerAd(bool btm) {
  if (!adsAllowed("banner")) return;
  if (!_bannerView) CreateBannerView(btm);
  if (_bannerView) _bannerView->load(plat::AdRequest{});
}

void AdmobManager::ShowBanner(bool btm) {
  LoadBannerAd(btm);
  later([btm](AdmobManager& m) {
    // The view can be missing here if consent was refused or it was destroyed since the call; then
    // a load is tried again instead of a show.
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
  _mediumBannerView = createView(Unit::MediumBanner, plat::BannerSize::mediumRectangle(),
                                 plat::BannerPosition::BottomLeft, BannerLogs::AllAtOnce);
}
void AdmobManager::LoadMediumBannerAd() {
  if (!adsAllowed("medium banner")) return;
  if (!_mediumBannerView) CreateMediumBannerView();
  if (_mediumBannerView) _mediumBannerView->load(plat::AdRequest{});
}
// With no view held this creates one and requests an ad without calling show(); a later call finds
// the view and shows it. ShowTopRightBanner follows the same pattern.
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
  _topRightBannerView = createView(Unit::TopRightBanner, plat::BannerSize::standard(), plat::BannerPosition::TopRight,
                                   BannerLogs::AllQueued);
}
void AdmobManager::LoadTopRightBannerAd() {
  if (!adsAllowed("top-right banner")) return;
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

// Always builds a new view, because the size is worked out from the current screen width and
// density. After a change of width, call this again to get a fitting banner.
void AdmobManager::RequestAdaptiveBanner() {
  destroyHeld(_adaptiveBannerView);
  if (!adsAllowed("adaptive banner")) return;
  _adaptiveBannerView = createView(
      Unit::AdaptiveBanner, plat::BannerSize::anchoredAdaptiveFullWidth(plat::Screen::width(), plat::Screen::dpi()),
      plat::BannerPosition::Top, BannerLogs::LoadsAtOnce);
  if (_adaptiveBannerView) _adaptiveBannerView->load(plat::AdRequest{});
}
void AdmobManager::HideAdaptiveBanner() {
  if (_adaptiveBannerView) _adaptiveBannerView->hide();
}
void AdmobManager::DestroyAdaptiveBanner() { destroyHeld(_adaptiveBannerView); }

// Drops the held view before the consent check, so a refusal leaves no collapsible banner.
void AdmobManager::LoadCollapsiveBannerAd() {
  // Kept like the other views, so it can be hidden and destroyed.
  destroyHeld(_collapsibleBannerView);
  if (!adsAllowed("collapsible banner")) return;
  _collapsibleBannerView = createView(Unit::CollapsibleBanner, plat::BannerSize::standard(),
                                      plat::BannerPosition::Bottom, BannerLogs::None);
  plat::AdRequest request;
  // The extra asks for the collapsible form and names the screen edge, so it has to agree with the
  // Bottom position given to the view above.
  request.extras["collapsible"] = "bottom";
  if (_collapsibleBannerView) _collapsibleBannerView->load(request);
}
void AdmobManager::HideCollapsibleBannerAd() {
  if (_collapsibleBannerView) _collapsibleBannerView->hide();
}
void AdmobManager::DestroyCollapsibleBannerAd() { destroyHeld(_collapsibleBannerView); }

// ---- diagnostics --------------------------------------------------------------------------------

namespace {
// Works for ads and banner views alike, since both offer responseInfo(). An empty slot is reported
// as such instead of being dereferenced.
template <class Held>
void logResponse(const char* what, const std::shared_ptr<Held>& held) {
  if (held) Log::info("ads: ", what, " response: ", held->responseInfo());
  else Log::info("ads: no ", what, " held");
}
}  // namespace

void AdmobManager::LogInterstitialResponseInfo() { logResponse("interstitial", _interstitialAd); }
void AdmobManager::LogRewardResponseInfo() { logResponse("rewarded ad", _rewardedAd); }
void AdmobManager::LogBannerResponseInfo() { logResponse("banner", _bannerView); }
void AdmobManager::LogMediumBannerResponseInfo() { logResponse("medium banner", _mediumBannerView); }
void AdmobManager::LogTopRightBannerResponseInfo() { logResponse("top-right banner", _topRightBannerView); }
void AdmobManager::LogResponseInfo() { logResponse("app-open ad", _appOpenAd); }
void AdmobManager::LogResponseRewardedInterstitialInfo() {
  logResponse("rewarded interstitial", _rewardedInterstitialAd);
}
// Only writes the state to the log; app-open ads are requested through
// AdController::onApplicationPause.
void AdmobManager::OnAppStateChanged(const std::string& state) { Log::info("ads: application state ", state); }

}  // namespace Corvane
