/*
 * Records each request, then holds its callback until the test answers it or an automatic outcome
 * does. Answers are posted to the channel's worker, which raises them through the event router.
 * Full-screen ads and banners made here are handed the same router and channel.
 */
#include "platform/services/ScriptedAdService.h"

#include "platform/base/Log.h"

namespace plat {

ScriptedAdService::ScriptedAdService(std::shared_ptr<MainThreadDispatcher> dispatcher)
    : AdService(dispatcher), channel_(std::make_shared<ScriptedChannel>(dispatcher, "scripted ads")) {}

void ScriptedAdService::setRaiseEventsOnMainThread(bool on) {
  calls().record("setRaiseEventsOnMainThread", {on ? "true" : "false"});
  AdService::setRaiseEventsOnMainThread(on);
}

void ScriptedAdService::initialize(InitCallback done) {
  calls().record("initialize");
  if (done) inits_.push_back(std::move(done));
}

bool ScriptedAdService::completeInitialization(std::optional<AdInitStatus> status) {
  if (inits_.empty()) {
    Log::error("scripted ads: no pending initialisation");
    return false;
  }
  // Takes the whole list, so one answer serves every initialisation pending at this point and a
  // second call finds none.
  auto cbs = std::move(inits_);
  inits_.clear();
  auto r = router();
  channel_->onWorker([r, cbs = std::move(cbs), status] {
    for (const auto& cb : cbs) r->raise([cb, status] { cb(status); });
  });
  return true;
}

void ScriptedAdService::load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) {
  std::vector<std::string> args = {adFormatName(format), unitId};
  for (const auto& [k, v] : request.extras) args.push_back(k + "=" + v);
  calls().record("load", std::move(args));
  // Without a callback the load is recorded but never becomes pending, so completeLoad cannot find
  // it.
  if (!done) return;
  PendingLoad p{format, unitId, std::move(done)};
  // Checked before the automatic outcome: an empty unit fails even when autoLoad_ is Loaded.
  if (unitId.empty()) {
    Log::error("ads: ", adFormatName(format), " load without an ad unit");
    deliver(std::move(p), AdLoadOutcome::Error, {3, "empty ad unit"});
  } else if (autoLoad_) {
    deliver(std::move(p), *autoLoad_, {3, "no fill"});
  } else {
    loads_.push_back(std::move(p));
  }
}

bool ScriptedAdService::completeLoad(const std::string& unitId, AdLoadOutcome outcome, AdError error) {
  // The deque is in request order: with units A, B, A pending, a call for A answers the first and
  // leaves B, A.
  for (auto it = loads_.begin(); it != loads_.end(); ++it) {
    if (it->unitId != unitId) continue;
    PendingLoad p = std::move(*it);
    loads_.erase(it);
    deliver(std::move(p), outcome, std::move(error));
    return true;
  }
  Log::error("scripted ads: no pending load for unit '", unitId, "'");
  return false;
}

void ScriptedAdService::deliver(PendingLoad p, AdLoadOutcome outcome, AdError error) {
  std::shared_ptr<ScriptedFullScreenAd> ad;
  if (outcome == AdLoadOutcome::Loaded) {
    ad = std::make_shared<ScriptedFullScreenAd>(p.format, p.unitId, router(), channel_, showOutcome_);
    // Stored on the calling thread, so lastAd returns the ad even before the worker has run the
    // callback.
    last_[p.format] = ad;
  }
  auto r = router();
  channel_->onWorker([r, done = std::move(p.done), ad, outcome, error] {
    std::optional<AdError> err;
    // Loaded gives an ad and no error, Error gives an error and no ad, and Empty gives neither.
    if (outcome == AdLoadOutcome::Error) err = error;
    std::shared_ptr<FullScreenAd> given = ad;
    r->raise([done, given, err] { done(given, err); });
  });
}

std::shared_ptr<BannerView> ScriptedAdService::createBanner(const std::string& unitId, const BannerSize& size,
                                                            BannerPosition position) {
  calls().record("createBanner", {unitId, std::to_string(size.width) + "x" + std::to_string(size.height),
                                  bannerPositionName(position)});
  // The automatic flag is fixed when the view is created; a later setAutoLoad does not change
  // views that exist.
  auto view = std::make_shared<ScriptedBannerView>(unitId, size, position, router(), channel_,
                                                   autoLoad_ == AdLoadOutcome::Loaded);
  banners_.push_back(view);
  return view;
}

std::shared_ptr<ScriptedFullScreenAd> ScriptedAdService::lastAd(AdFormat format) const {
  auto it = last_.find(format);
  return it == last_.end() ? nullptr : it->second;
}

}  // namespace plat
