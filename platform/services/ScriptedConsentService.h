#pragma once
// ScriptedConsentService: consent under test control. Records every call with
// its parameters; the test answers updates and forms and sets the statuses.
// Answers pass through a worker thread and arrive on the main thread in the
// next frame.
#include <atomic>
#include <deque>
#include <memory>

#include "platform/services/ConsentService.h"
#include "platform/services/ScriptedChannel.h"

namespace plat {

class ScriptedConsentService : public ConsentService {
 public:
  /// Answers go through dispatcher.
  explicit ScriptedConsentService(std::shared_ptr<MainThreadDispatcher> dispatcher);
  void requestInfoUpdate(const ConsentRequestParameters& params, Callback done) override;
  void loadAndShowFormIfRequired(Callback done) override;
  bool canRequestAds() const override { return canRequestAds_; }
  ConsentStatus status() const override { return status_; }
  PrivacyOptionsStatus privacyOptions() const override { return privacy_; }
  void reset() override;

  /// Answers the oldest update: on success the statuses become those given; false when none pends.
  bool completeInfoUpdate(std::optional<ConsentError> error, ConsentStatus status = ConsentStatus::Required,
                          PrivacyOptionsStatus privacy = PrivacyOptionsStatus::Required);
  /// Answers the oldest form request (success turns Required into Obtained); false when none pends.
  bool completeForm(std::optional<ConsentError> error = std::nullopt);
  /// Sets the statuses directly.
  void setStatus(ConsentStatus status, PrivacyOptionsStatus privacy, bool canRequestAds);
  /// The calls recorded so far.
  CallLog& calls() { return channel_.calls(); }
  /// Waits until the worker handed every answer to the dispatcher.
  void flush() { channel_.flush(); }

 private:
  ScriptedChannel channel_;
  std::deque<Callback> updates_;
  std::deque<Callback> forms_;
  std::atomic<ConsentStatus> status_{ConsentStatus::Unknown};
  std::atomic<PrivacyOptionsStatus> privacy_{PrivacyOptionsStatus::Unknown};
  std::atomic<bool> canRequestAds_{false};
};

}  // namespace plat
