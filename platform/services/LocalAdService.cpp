/*
 * Simulates ads with timed actions on the main-thread dispatcher. A load checks the unit id, then
 * queues a callback that hands over an ad or an error through the event router. Showing an ad
 * marks the shared overlay at once and queues the action that grants the reward, clears the
 * overlay and raises the closed event. Service and ads hold the overlay by shared_ptr, so an ad
 * can still update it after the service is gone.
 */
#include "platform/services/LocalAdService.h"

#include "platform/base/Log.h"

namespace plat {

namespace {

bool grantsReward(AdFormat f) { return f == AdFormat::Rewarded || f == AdFormat::RewardedInterstitial; }

// A full-screen ad drawn as an overlay that closes itself.
class LocalFullScreenAd : public FullScreenAd {
 public:
  LocalFullScreenAd(AdFormat f, std::string unit, std::shared_ptr<AdEventRouter> router,
                    std::shared_ptr<MainThreadDispatcher> d, std::shared_ptr<LocalAdService::Overlay> overlay,
                    double showSeconds)
      : FullScreenAd(f, std::move(unit), std::move(router)),
        dispatcher_(std::move(d)),
        overlay_(std::move(overlay)),
        showSeconds_(showSeconds) {}

  bool canShow() const override { return !shown_ && !destroyed(); }

  void show(std::function<void(const AdReward&)> onReward) override {
    if (!canShow()) {
      raiseFailedToShow({1, shown_ ? "the ad was already shown" : "the ad was destroyed"});
      return;
    }
    // Set before any event is raised, so a further show() call is refused even while this overlay
    // is still up.
    shown_ = true;
    overlay_->fullScreen = format();
    Log::info("ads: showing a local ", adFormatName(format()), " overlay");
    raiseOpened();
    raiseImpression();
    auto self = std::static_pointer_cast<LocalFullScreenAd>(shared_from_this());
    // The queued action owns the ad, so it closes properly even if the caller drops its last
    // reference while it is showing.
    dispatcher_->enqueueAfter(showSeconds_, [self, onReward = std::move(onReward)] {
      // The reward is raised before the closed event, and only for the two rewarded formats. With
      // no onReward, raiseReward does nothing.
      if (grantsReward(self->format())) self->raiseReward(onReward, {"reward", 1});
      // The overlay has room for one format. If an ad of another format was shown meanwhile, its
      // entry is left in place.
      if (self->overlay_->fullScreen == self->format()) self->overlay_->fullScreen.reset();
      self->raiseClosed();
    });
  }

  void destroy() override {
    FullScreenAd::destroy();
    // Clears the overlay now instead of waiting for the timed close. That action still runs later,
    // but its events are dropped because the ad is destroyed.
    if (shown_ && overlay_->fullScreen == format()) overlay_->fullScreen.reset();
  }

 private:
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  std::shared_ptr<LocalAdService::Overlay> overlay_;
  double showSeconds_;
  bool shown_ = false;
};

// A banner strip that fills after the load delay.
class LocalBannerView : public BannerView {
 public:
  LocalBannerView(std::string unit, BannerSize size, BannerPosition pos, std::shared_ptr<AdEventRouter> router,
                  std::shared_ptr<MainThreadDispatcher> d, double loadSeconds, bool knownUnit)
      : BannerView(std::move(unit), size, pos, std::move(router)),
        dispatcher_(std::move(d)),
        loadSeconds_(loadSeconds),
        knownUnit_(knownUnit) {}

  void load(const AdRequest&) override {
    if (destroyed()) return;
    auto self = std::static_pointer_cast<LocalBannerView>(shared_from_this());
    // The outcome was fixed at creation by knownUnit_, and an unknown unit fails after the same
    // delay as a success. Each load() call queues its own outcome, and the action keeps the view
    // alive until then.
    dispatcher_->enqueueAfter(loadSeconds_, [self] {
      if (self->knownUnit_) self->raiseLoaded();
      else self->raiseLoadFailed({3, "unknown ad unit '" + self->unitId() + "'"});
    });
  }

 private:
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  double loadSeconds_;
  bool knownUnit_;
};

}  // namespace

// The base class is initialized first and gets a copy of the pointer; only then is the parameter
// moved into the member. The settings are copied too, so later changes to the registry's settings
// do not reach this service.
LocalAdService::LocalAdService(std::shared_ptr<MainThreadDispatcher> dispatcher, const ServiceSettings& settings)
    : AdService(dispatcher), dispatcher_(std::move(dispatcher)), settings_(settings) {}

bool LocalAdService::knownUnit(const std::string& unitId) const {
  return settings_.testAdUnits.contains(unitId) || settings_.liveAdUnits.contains(unitId);
}

void LocalAdService::initialize(InitCallback done) {
  if (!done) return;
  // The router is captured instead of this, so the pending action does not depend on the service
  // still existing. The load method does the same.
  auto r = router();
  dispatcher_->enqueue([r, done = std::move(done)] {
    AdInitStatus status;
    status.adapters.push_back({"LocalAdapter", true, "ads shown as local overlays"});
    r->raise([done, status] { done(status); });
  });
}

void LocalAdService::load(AdFormat format, const std::string& unitId, const AdRequest&, LoadCallback done) {
  if (!done) return;
  auto r = router();
  if (!knownUnit(unitId)) {
    Log::error("ads: unknown ad unit '", unitId, "' for a ", adFormatName(format), " load");
    // An unknown unit is reported through the queue like a success, but without the load delay.
    // The callback gets either an ad or an error, not both.
    dispatcher_->enqueue([r, done = std::move(done), unitId] {
      r->raise([done, unitId] { done(nullptr, AdError{3, "unknown ad unit '" + unitId + "'"}); });
    });
    return;
  }
  // The ad exists from this point but is handed over only after the delay; until then the queued
  // action holds it.
  auto ad = std::make_shared<LocalFullScreenAd>(format, unitId, r, dispatcher_, overlay_, settings_.localAdShowSeconds);
  dispatcher_->enqueueAfter(settings_.localAdLoadSeconds, [r, done = std::move(done), ad] {
    r->raise([done, ad] { done(ad, std::nullopt); });
  });
}

std::shared_ptr<BannerView> LocalAdService::createBanner(const std::string& unitId, const BannerSize& size,
                                                         BannerPosition position) {
  auto view = std::make_shared<LocalBannerView>(unitId, size, position, router(), dispatcher_,
                                                settings_.localAdLoadSeconds, knownUnit(unitId));
  auto& list = overlay_->banners;
  // Dead and destroyed banners are pruned whenever a new one is created, which keeps the list from
  // growing without end. The list holds weak pointers, so the caller must keep the returned view.
  std::erase_if(list, [](const std::weak_ptr<BannerView>& w) {
    auto v = w.lock();
    return !v || v->destroyed();
  });
  list.push_back(view);
  return view;
}

std::vector<std::shared_ptr<BannerView>> LocalAdService::visibleBanners() const {
  std::vector<std::shared_ptr<BannerView>> out;
  for (const auto& w : overlay_->banners)
    if (auto v = w.lock(); v && v->visible()) out.push_back(v);
  return out;
}

}  // namespace plat
