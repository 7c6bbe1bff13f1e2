#pragma once
// ScriptedBannerView: a banner view whose loads a test answers (success or an
// error) from the scripted library's worker thread.
#include <memory>
#include <optional>

#include "platform/services/BannerView.h"
#include "platform/services/ScriptedChannel.h"

namespace plat {

class ScriptedBannerView : public BannerView {
 public:
  /// A view whose loads succeed at once when autoLoad, else wait for completeLoad.
  ScriptedBannerView(std::string unitId, BannerSize size, BannerPosition position,
                     std::shared_ptr<AdEventRouter> router, std::weak_ptr<ScriptedChannel> channel, bool autoLoad);
  void load(const AdRequest& request) override;
  void show() override;
  void hide() override;
  void destroy() override;

  /// Answers the oldest pending load: ok raises loaded, else load failed with error; false when none pends.
  bool completeLoad(bool ok, AdError error = {4, "no fill"});
  /// Loads waiting for an answer.
  int pendingLoads() const { return pending_; }
  /// Raises an impression from the worker thread.
  void raiseImpressionEvent();

 private:
  void record(const char* name, std::vector<std::string> args = {});

  std::weak_ptr<ScriptedChannel> channel_;
  bool autoLoad_;
  std::atomic<int> pending_{0};
};

}  // namespace plat
