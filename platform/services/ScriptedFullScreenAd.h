#pragma once
// ScriptedFullScreenAd: a full-screen ad a test controls: whether it can be
// shown and what a show does (reward then close, close without reward, fail,
// or hold until the test finishes it). Events are raised from the scripted
// library's worker thread; at most one reward per show; a shown ad cannot be
// shown again.
#include <memory>
#include <mutex>

#include "platform/services/FullScreenAd.h"
#include "platform/services/ScriptedChannel.h"

namespace plat {

/// What showing a scripted ad does.
enum class AdShowOutcome { RewardThenClose, CloseWithoutReward, FailToShow, Hold };

class ScriptedFullScreenAd : public FullScreenAd {
 public:
  /// An ad delivered by a scripted load; show does outcome.
  ScriptedFullScreenAd(AdFormat format, std::string unitId, std::shared_ptr<AdEventRouter> router,
                       std::weak_ptr<ScriptedChannel> channel, AdShowOutcome outcome);
  bool canShow() const override;
  void show(std::function<void(const AdReward&)> onReward) override;
  void destroy() override;

  /// Forces the can-show answer (still false once shown or destroyed).
  void setCanShow(bool on) { canShow_ = on; }
  /// What the next show does.
  void setShowOutcome(AdShowOutcome outcome);
  /// The reward a granting show delivers.
  void setReward(AdReward reward);
  /// Finishes a held show with outcome (not Hold); false when no show is held.
  bool finishShow(AdShowOutcome outcome);
  /// Raises a paid event from the worker thread.
  void raisePaidEvent(const AdValue& value);
  /// Raises a clicked event from the worker thread.
  void raiseClickEvent();
  /// Whether show() was called.
  bool shown() const { return shown_; }
  /// Rewards delivered so far (0 or 1).
  int rewardsGranted() const { return rewards_; }

 private:
  void perform(AdShowOutcome outcome);
  void onWorker(std::function<void()> fn);

  std::weak_ptr<ScriptedChannel> channel_;
  mutable std::mutex mutex_;
  AdShowOutcome outcome_;
  AdReward reward_{"coins", 1};
  std::function<void(const AdReward&)> onReward_;
  std::atomic<bool> canShow_{true};
  std::atomic<bool> shown_{false};
  std::atomic<bool> held_{false};
  std::atomic<int> rewards_{0};
};

}  // namespace plat
