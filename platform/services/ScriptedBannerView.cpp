/*
 * Records banner calls with their unit and position, and counts loads until an answer uses one up.
 * Answers and impressions are raised on the channel's worker. The channel is held weakly, so once
 * it is gone calls are no longer recorded and no events are posted.
 */
#include "platform/services/ScriptedBannerView.h"

#include "platform/base/Log.h"

namespace plat {

ScriptedBannerView::ScriptedBannerView(std::string unitId, BannerSize size, BannerPosition position,
                                       std::shared_ptr<AdEventRouter> router, std::weak_ptr<ScriptedChannel> channel,
                                       bool autoLoad)
    : BannerView(std::move(unitId), size, position, std::move(router)), channel_(std::move(channel)), autoLoad_(autoLoad) {}

void ScriptedBannerView::record(const char* name, std::vector<std::string> args) {
  args.insert(args.begin(), unitId());
  // Position goes in second, so the recorded order is unit, position, then any extras.
  args.insert(args.begin() + 1, bannerPositionName(position()));
  if (auto ch = channel_.lock()) ch->calls().record(name, std::move(args));
}

void ScriptedBannerView::load(const AdRequest& request) {
  std::vector<std::string> extras;
  for (const auto& [k, v] : request.extras) extras.push_back(k + "=" + v);
  record("bannerLoad", extras);
  // A load after destroy is still recorded but never becomes pending.
  if (destroyed()) return;
  // Counted first because completeLoad refuses to answer when nothing is pending.
  ++pending_;
  if (autoLoad_) completeLoad(true);
}

void ScriptedBannerView::show() {
  record("bannerShow");
  BannerView::show();
}

void ScriptedBannerView::hide() {
  record("bannerHide");
  BannerView::hide();
}

void ScriptedBannerView::destroy() {
  record("bannerDestroy");
  BannerView::destroy();
}

bool ScriptedBannerView::completeLoad(bool ok, AdError error) {
  if (pending_ <= 0) {
    Log::error("scripted ads: no pending banner load on unit '", unitId(), "'");
    return false;
  }
  --pending_;
  auto ch = channel_.lock();
  if (!ch) return false;
  // The posted task shares ownership, so the view lives until its event is raised; the view must
  // already be owned by a shared_ptr.
  auto self = std::static_pointer_cast<ScriptedBannerView>(shared_from_this());
  ch->onWorker([self, ok, error] {
    if (ok) self->raiseLoaded();
    else self->raiseLoadFailed(error);
  });
  return true;
}

void ScriptedBannerView::raiseImpressionEvent() {
  auto ch = channel_.lock();
  if (!ch) return;
  auto self = std::static_pointer_cast<ScriptedBannerView>(shared_from_this());
  ch->onWorker([self] { self->raiseImpression(); });
}

}  // namespace plat
