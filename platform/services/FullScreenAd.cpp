/*
 * Delivers a full-screen ad's events through the shared router. The typed raise methods each wrap
 * one event slot for raiseSlot, and an empty slot is skipped when its turn comes. Rewards take the
 * same route, with a callback passed in instead of a slot.
 */
#include "platform/services/FullScreenAd.h"

namespace plat {

FullScreenAd::FullScreenAd(AdFormat format, std::string unitId, std::shared_ptr<AdEventRouter> router)
    : format_(format), unitId_(std::move(unitId)), router_(std::move(router)) {}

std::string FullScreenAd::responseInfo() const {
  return std::string(adFormatName(format_)) + " ad for unit '" + unitId_ + "'";
}

// The ad must be owned by a shared_ptr, or shared_from_this throws. The captured self keeps it
// alive until the router runs the action, and destroyed() is tested only then, so destroy() also
// silences events raised earlier but not yet delivered.
void FullScreenAd::raiseSlot(std::function<void(FullScreenAdEvents&)> call) {
  router_->raise([self = shared_from_this(), call = std::move(call)] {
    if (!self->destroyed()) call(self->events_);
  });
}

void FullScreenAd::raisePaid(const AdValue& v) {
  raiseSlot([v](FullScreenAdEvents& e) { if (e.onPaid) e.onPaid(v); });
}
void FullScreenAd::raiseImpression() {
  raiseSlot([](FullScreenAdEvents& e) { if (e.onImpression) e.onImpression(); });
}
void FullScreenAd::raiseClicked() {
  raiseSlot([](FullScreenAdEvents& e) { if (e.onClicked) e.onClicked(); });
}
void FullScreenAd::raiseOpened() {
  raiseSlot([](FullScreenAdEvents& e) { if (e.onOpened) e.onOpened(); });
}
void FullScreenAd::raiseClosed() {
  raiseSlot([](FullScreenAdEvents& e) { if (e.onClosed) e.onClosed(); });
}
void FullScreenAd::raiseFailedToShow(const AdError& err) {
  raiseSlot([err](FullScreenAdEvents& e) { if (e.onFailedToShow) e.onFailedToShow(err); });
}

void FullScreenAd::raiseReward(std::function<void(const AdReward&)> onReward, const AdReward& reward) {
  if (!onReward) return;
  router_->raise([self = shared_from_this(), onReward = std::move(onReward), reward] {
    if (!self->destroyed()) onReward(reward);
  });
}

}  // namespace plat
