#pragma once
// BannerView: one banner slot of a fixed size and position. An ad request
// loads into it; show and hide change its visibility; destroy removes it.
#include <atomic>
#include <functional>
#include <memory>
#include <string>

#include "platform/services/AdEventRouter.h"
#include "platform/services/AdTypes.h"

namespace plat {

class BannerView : public std::enable_shared_from_this<BannerView> {
 public:
  virtual ~BannerView() = default;
  BannerView(const BannerView&) = delete;
  BannerView& operator=(const BannerView&) = delete;

  /// The unit the view requests ads for.
  const std::string& unitId() const { return unitId_; }
  /// Size of the view.
  const BannerSize& size() const { return size_; }
  /// Position of the view.
  BannerPosition position() const { return position_; }
  /// Event slots; set them on the main thread before loading.
  BannerEvents& events() { return events_; }
  /// Requests an ad into the view; the view shows once an ad arrives unless hidden.
  virtual void load(const AdRequest& request) = 0;
  /// Makes the view visible.
  virtual void show() { if (!destroyed_) hidden_ = false; }
  /// Hides the view.
  virtual void hide() { if (!destroyed_) hidden_ = true; }
  /// Removes the view; no event is raised afterwards.
  virtual void destroy() { destroyed_ = true; }
  /// Whether destroy() was called.
  bool destroyed() const { return destroyed_; }
  /// Whether the player sees it: an ad is loaded, not hidden, not destroyed.
  bool visible() const { return loaded_ && !hidden_ && !destroyed_; }
  /// Diagnostic description of the last answer.
  virtual std::string responseInfo() const;

 protected:
  BannerView(std::string unitId, BannerSize size, BannerPosition position, std::shared_ptr<AdEventRouter> router);
  /// Marks an ad as loaded and raises the loaded event.
  void raiseLoaded();
  /// Raises the load-failed event.
  void raiseLoadFailed(const AdError& e);
  /// Other events, through the router (skipped once destroyed).
  void raisePaid(const AdValue& v);
  void raiseImpression();
  void raiseClicked();
  void raiseOpened();
  void raiseClosed();

 private:
  void raiseSlot(std::function<void(BannerEvents&)> call);

  std::string unitId_;
  BannerSize size_;
  BannerPosition position_;
  std::shared_ptr<AdEventRouter> router_;
  BannerEvents events_;
  std::atomic<bool> destroyed_{false};
  std::atomic<bool> hidden_{false};
  std::atomic<bool> loaded_{false};
};

}  // namespace plat
