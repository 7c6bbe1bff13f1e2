/*
 * Turns banner outcomes into calls on optional event slots. Each raise method wraps its slot in a
 * small function, and raiseSlot() passes that through the router, which picks the thread.
 */
#include "platform/services/BannerView.h"

namespace plat {

BannerView::BannerView(std::string unitId, BannerSize size, BannerPosition position,
                       std::shared_ptr<AdEventRouter> router)
    : unitId_(std::move(unitId)), size_(size), position_(position), router_(std::move(router)) {}

std::string BannerView::responseInfo() const {
  return "banner " + std::to_string(size_.width) + "x" + std::to_string(size_.height) + " at " +
         bannerPositionName(position_) + " for unit '" + unitId_ + "'" + (loaded_ ? ", loaded" : ", not loaded");
}

void BannerView::raiseSlot(std::function<void(BannerEvents&)> call) {
  // The closure owns a reference, so the view outlives a queued event. This requires the view to
  // be held by a shared_ptr.
  router_->raise([self = shared_from_this(), call = std::move(call)] {
    // Tested at delivery, so a destroy() made while the event was queued still silences it.
    if (!self->destroyed()) call(self->events_);
  });
}

void BannerView::raiseLoaded() {
  if (destroyed_) return;
  // Set before raising, so an onLoaded handler already sees the loaded state.
  loaded_ = true;
  raiseSlot([](BannerEvents& e) { if (e.onLoaded) e.onLoaded(); });
}
void BannerView::raiseLoadFailed(const AdError& err) {
  // Captured by value because a queued call can run after the caller's error is gone.
  raiseSlot([err](BannerEvents& e) { if (e.onLoadFailed) e.onLoadFailed(err); });
}
void BannerView::raisePaid(const AdValue& v) {
  raiseSlot([v](BannerEvents& e) { if (e.onPaid) e.onPaid(v); });
}
void BannerView::raiseImpression() {
  raiseSlot([](BannerEvents& e) { if (e.onImpression) e.onImpression(); });
}
void BannerView::raiseClicked() {
  raiseSlot([](BannerEvents& e) { if (e.onClicked) e.onClicked(); });
}
void BannerView::raiseOpened() {
  raiseSlot([](BannerEvents& e) { if (e.onOpened) e.onOpened(); });
}
void BannerView::raiseClosed() {
  raiseSlot([](BannerEvents& e) { if (e.onClosed) e.onClosed(); });
}

}  // namespace plat
