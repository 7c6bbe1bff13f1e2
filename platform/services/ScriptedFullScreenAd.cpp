/*
 * Plays a full-screen ad's life from a script. show() decides whether the ad may run, stores the
 * reward callback and queues perform() on the channel's worker, where the base class's events are
 * raised in order. A Hold outcome parks the show until finishShow() supplies the ending through
 * the same perform(). The mutex covers the outcome, reward and callback, while the flags are
 * atomics read without it.
 */
#include "platform/services/ScriptedFullScreenAd.h"

#include "platform/base/Log.h"

namespace plat {

ScriptedFullScreenAd::ScriptedFullScreenAd(AdFormat format, std::string unitId, std::shared_ptr<AdEventRouter> router,
                                           std::weak_ptr<ScriptedChannel> channel, AdShowOutcome outcome)
    : FullScreenAd(format, std::move(unitId), std::move(router)), channel_(std::move(channel)), outcome_(outcome) {}

bool ScriptedFullScreenAd::canShow() const { return canShow_ && !shown_ && !destroyed(); }

void ScriptedFullScreenAd::onWorker(std::function<void()> fn) {
  // The channel is held weakly, so once it is gone the job is dropped and its events are not
  // raised.
  if (auto ch = channel_.lock()) ch->onWorker(std::move(fn));
}

void ScriptedFullScreenAd::show(std::function<void(const AdReward&)> onReward) {
  if (auto ch = channel_.lock())
    ch->calls().record("show", {adFormatName(format()), unitId(), onReward ? "reward" : "no-reward"});
  if (!canShow()) {
    // The job owns a shared pointer, which keeps the ad alive until the worker has run it. A
    // refusal leaves shown_ alone, so an ad blocked by setCanShow(false) can still be shown later.
    auto self = std::static_pointer_cast<ScriptedFullScreenAd>(shared_from_this());
    onWorker([self] { self->raiseFailedToShow({2, "the ad cannot be shown"}); });
    return;
  }
  // Set before the outcome is read, so a failing or held show also uses up the ad.
  shown_ = true;
  AdShowOutcome outcome;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    onReward_ = std::move(onReward);
    outcome = outcome_;
  }
  if (outcome == AdShowOutcome::Hold) {
    held_ = true;
    return;
  }
  auto self = std::static_pointer_cast<ScriptedFullScreenAd>(shared_from_this());
  onWorker([self, outcome] { self->perform(outcome); });
}

void ScriptedFullScreenAd::destroy() {
  if (auto ch = channel_.lock()) ch->calls().record("destroy", {adFormatName(format()), unitId()});
  FullScreenAd::destroy();
}

void ScriptedFullScreenAd::setShowOutcome(AdShowOutcome outcome) {
  std::lock_guard<std::mutex> lock(mutex_);
  outcome_ = outcome;
}

void ScriptedFullScreenAd::setReward(AdReward reward) {
  std::lock_guard<std::mutex> lock(mutex_);
  reward_ = std::move(reward);
}

bool ScriptedFullScreenAd::finishShow(AdShowOutcome outcome) {
  // Hold is tested first, so passing it leaves the held show waiting. The exchange lets one caller
  // at most finish that show.
  if (outcome == AdShowOutcome::Hold || !held_.exchange(false)) {
    Log::error("scripted ads: no held show to finish on unit '", unitId(), "'");
    return false;
  }
  auto self = std::static_pointer_cast<ScriptedFullScreenAd>(shared_from_this());
  onWorker([self, outcome] { self->perform(outcome); });
  return true;
}

void ScriptedFullScreenAd::raisePaidEvent(const AdValue& value) {
  auto self = std::static_pointer_cast<ScriptedFullScreenAd>(shared_from_this());
  onWorker([self, value] { self->raisePaid(value); });
}

void ScriptedFullScreenAd::raiseClickEvent() {
  auto self = std::static_pointer_cast<ScriptedFullScreenAd>(shared_from_this());
  onWorker([self] { self->raiseClicked(); });
}

void ScriptedFullScreenAd::perform(AdShowOutcome outcome) {
  if (outcome == AdShowOutcome::FailToShow) {
    raiseFailedToShow({1, "scripted show failure"});
    return;
  }
  raiseOpened();
  raiseImpression();
  // fetch_add returns the old count, so the first rewarded pass sees 0 and a later one would see 1
  // and skip the reward.
  if (outcome == AdShowOutcome::RewardThenClose && rewards_.fetch_add(1) == 0) {
    std::function<void(const AdReward&)> cb;
    AdReward reward;
    {
      std::lock_guard<std::mutex> lock(mutex_);
      cb = std::move(onReward_);
      onReward_ = nullptr;
      reward = reward_;
    }
    // Runs after the lock is released, so code it reaches may call setReward() without
    // deadlocking.
    raiseReward(std::move(cb), reward);
  }
  raiseClosed();
}

}  // namespace plat
