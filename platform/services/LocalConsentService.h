#pragma once
// LocalConsentService: consent on this machine: not required, ads allowed,
// every request succeeds in the next frame.
#include <memory>

#include "platform/services/ConsentService.h"
#include "platform/services/MainThreadDispatcher.h"

namespace plat {

class LocalConsentService : public ConsentService {
 public:
  /// Completions go through dispatcher.
  explicit LocalConsentService(std::shared_ptr<MainThreadDispatcher> dispatcher) : dispatcher_(std::move(dispatcher)) {}
  void requestInfoUpdate(const ConsentRequestParameters& params, Callback done) override;
  void loadAndShowFormIfRequired(Callback done) override;
  bool canRequestAds() const override { return *updated_; }
  ConsentStatus status() const override { return *updated_ ? ConsentStatus::NotRequired : ConsentStatus::Unknown; }
  PrivacyOptionsStatus privacyOptions() const override {
    return *updated_ ? PrivacyOptionsStatus::NotRequired : PrivacyOptionsStatus::Unknown;
  }
  void reset() override { *updated_ = false; }

 private:
  std::shared_ptr<MainThreadDispatcher> dispatcher_;
  std::shared_ptr<bool> updated_ = std::make_shared<bool>(false);  // shared with queued completions
};

}  // namespace plat
