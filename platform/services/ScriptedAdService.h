#pragma once
// ScriptedAdService: advertisements under test control. Records every call;
// the test answers initialisation and each load (ad, error or neither) and
// chooses what shows do. Answers come from a worker thread and reach the
// caller through the event router, as the real library's would.
#include <deque>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "platform/services/AdService.h"
#include "platform/services/ScriptedBannerView.h"
#include "platform/services/ScriptedChannel.h"
#include "platform/services/ScriptedFullScreenAd.h"

namespace plat {

/// How a scripted load is answered.
enum class AdLoadOutcome { Loaded, Error, Empty };

class ScriptedAdService : public AdService {
 public:
  /// Main-thread answers go through dispatcher.
  explicit ScriptedAdService(std::shared_ptr<MainThreadDispatcher> dispatcher);
  void setRaiseEventsOnMainThread(bool on) override;
  void initialize(InitCallback done) override;
  void load(AdFormat format, const std::string& unitId, const AdRequest& request, LoadCallback done) override;
  std::shared_ptr<BannerView> createBanner(const std::string& unitId, const BannerSize& size,
                                           BannerPosition position) override;

  /// Answers the pending initialisation (no status: failure); false when none pends.
  bool completeInitialization(std::optional<AdInitStatus> status);
  /// Answers the oldest pending load of a unit; false when none pends.
  bool completeLoad(const std::string& unitId, AdLoadOutcome outcome, AdError error = {3, "no fill"});
  /// Loads waiting for an answer.
  size_t pendingLoads() const { return loads_.size(); }
  /// Answer every later load (and banner load) at once with outcome; nullopt: wait for the test.
  void setAutoLoad(std::optional<AdLoadOutcome> outcome) { autoLoad_ = outcome; }
  /// What shows of ads loaded from now on do.
  void setDefaultShowOutcome(AdShowOutcome outcome) { showOutcome_ = outcome; }
  /// The ad most recently delivered for a format, or null.
  std::shared_ptr<ScriptedFullScreenAd> lastAd(AdFormat format) const;
  /// Every banner view created, in order.
  const std::vector<std::shared_ptr<ScriptedBannerView>>& banners() const { return banners_; }
  /// The calls recorded so far.
  CallLog& calls() { return channel_->calls(); }
  /// Waits until the worker delivered everything answered so far.
  void flush() { channel_->flush(); }
  /// The worker thread answers come from.
  std::thread::id workerId() const { return channel_->workerId(); }

 private:
  struct PendingLoad {
    AdFormat format;
    std::string unitId;
    LoadCallback done;
  };
  void deliver(PendingLoad load, AdLoadOutcome outcome, AdError error);

  std::shared_ptr<ScriptedChannel> channel_;
  std::vector<InitCallback> inits_;
  std::deque<PendingLoad> loads_;
  std::optional<AdLoadOutcome> autoLoad_;
  AdShowOutcome showOutcome_ = AdShowOutcome::RewardThenClose;
  std::map<AdFormat, std::shared_ptr<ScriptedFullScreenAd>> last_;
  std::vector<std::shared_ptr<ScriptedBannerView>> banners_;
};

}  // namespace plat
