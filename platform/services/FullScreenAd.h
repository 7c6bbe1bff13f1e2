#pragma once
// FullScreenAd: one loaded interstitial, rewarded, rewarded-interstitial or
// app-open ad. Shown at most once; its events go through the ad event router.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdEventRouter.h"
#include "platform/services/AdTypes.h"

namespace plat {

class FullScreenAd : public std::enable_shared_from_this<FullScreenAd> {
 public:
  virtual ~FullScreenAd() = default;
  FullScreenAd(const FullScreenAd&) = delete;
  FullScreenAd& operator=(const FullScreenAd&) = delete;

  /// The ad's format.
  AdFormat format() const { return format_; }
  /// The unit it was loaded for.
  const std::string& unitId() const { return unitId_; }
  /// Event slots; set them on the main thread before showing.
  FullScreenAdEvents& events() { return events_; }
  /// Whether the ad can be shown now (loaded, not shown yet, not destroyed).
  virtual bool canShow() const = 0;
  /// Shows the ad; onReward (rewarded formats) runs at most once, when the reward is earned.
  virtual void show(std::function<void(const AdReward&)> onReward = {}) = 0;
  /// Releases the ad; no event is raised afterwards.
  virtual void destroy() { destroyed_ = true; }
  /// Whether destroy() was called.
  bool destroyed() const { return destroyed_; }
  /// Diagnostic description of the answer that delivered the ad.
  virtual std::string responseInfo() const;

 protected:
  FullScreenAd(AdFormat format, std::string unitId, std::shared_ptr<AdEventRouter> router);
  /// Raise one event through the router (skipped once destroyed).
  void raisePaid(const AdValue& v);
  void raiseImpression();
  void raiseClicked();
  void raiseOpened();
  void raiseClosed();
  void raiseFailedToShow(const AdError& e);
  /// Delivers a reward through the router.
  void raiseReward(std::function<void(const AdReward&)> onReward, const AdReward& reward);
  AdEventRouter& router() { return *router_; }

 private:
  void raiseSlot(std::function<void(FullScreenAdEvents&)> call);

  AdFormat format_;
  std::string unitId_;
  std::shared_ptr<AdEventRouter> router_;
  FullScreenAdEvents events_;
  std::atomic<bool> destroyed_{false};
};

}  // namespace plat
