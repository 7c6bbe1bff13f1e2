#pragma once
// AdService: the advertisement library: initialisation, full-screen ad loads,
// banner views, where events are raised, and its main-thread executor.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/services/AdEventRouter.h"
#include "platform/services/AdTypes.h"
#include "platform/services/BannerView.h"
#include "platform/services/FullScreenAd.h"
#include "platform/services/MainThreadDispatcher.h"

namespace plat {

class AdService {
 public:
  /// Initialisation result; no status means it failed.
  using InitCallback = std::function<void(const std::optional<AdInitStatus>&)>;
  /// Load result: an ad, or an error, or (a faulty answer) neither.
  using LoadCallback = std::function<void(std::shared_ptr<FullScreenAd>, const std::optional<AdError>&)>;

  virtual ~AdService() = default;
  /// Raise ad callbacks on the main thread in the next frame (on) or on the library's thread (off).
  virtual void setRaiseEventsOnMainThread(bool on) { router_->setMainThread(on); }
  /// Whether callbacks go to the main thread.
  bool raisesEventsOnMainThread() const { return router_->mainThread(); }
  /// Starts the library; done receives the adapter states.
  virtual void initialize(InitCallback done) = 0;
  /// Loads one full-screen ad of a format for a unit; an empty or unknown unit fails through done.
  virtual void load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) = 0;
  /// Creates a banner view (nothing loaded yet).
  virtual std::shared_ptr<BannerView> createBanner(const std::string& unitId, const BannerSize& size,
                                                   BannerPosition position) = 0;
  /// The library's main-thread executor: runs action on the main thread in the next frame.
  void runOnMainThread(std::function<void()> action) { router_->dispatcher().enqueue(std::move(action)); }

 protected:
  explicit AdService(std::shared_ptr<MainThreadDispatcher> dispatcher)
      : router_(std::make_shared<AdEventRouter>(std::move(dispatcher))) {}
  /// Where callbacks are delivered.
  const std::shared_ptr<AdEventRouter>& router() const { return router_; }

 private:
  std::shared_ptr<AdEventRouter> router_;
};

}  // namespace plat
