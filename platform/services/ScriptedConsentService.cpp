/*
 * Queues the callbacks of updates and forms and answers them oldest first when the test says so. A
 * successful answer changes the statuses at once on the calling thread, while its callback travels
 * through the worker to the main thread's queue, so the new status can be read before the callback
 * has run.
 */
#include "platform/services/ScriptedConsentService.h"

#include "platform/base/Log.h"

namespace plat {

namespace {
const char* geographyName(ConsentDebugGeography g) {
  switch (g) {
    case ConsentDebugGeography::Disabled: return "disabled";
    case ConsentDebugGeography::Eea: return "eea";
    case ConsentDebugGeography::NotEea: return "not-eea";
  }
  return "?";
}
}  // namespace

ScriptedConsentService::ScriptedConsentService(std::shared_ptr<MainThreadDispatcher> dispatcher)
    : channel_(std::move(dispatcher), "scripted consent") {}

void ScriptedConsentService::requestInfoUpdate(const ConsentRequestParameters& params, Callback done) {
  std::vector<std::string> args = {params.tagForUnderAgeOfConsent ? "under-age" : "not-under-age",
                                   geographyName(params.debug.geography)};
  for (const auto& id : params.debug.testDeviceHashedIds) args.push_back(id);
  calls().record("requestInfoUpdate", std::move(args));
  updates_.push_back(std::move(done));
}

void ScriptedConsentService::loadAndShowFormIfRequired(Callback done) {
  calls().record("loadAndShowFormIfRequired", {status_ == ConsentStatus::Required ? "required" : "not-required"});
  // Unknown takes this path too: the callback gets no error and no form becomes pending.
  if (status_ != ConsentStatus::Required) {  // nothing to show: completes at once
    if (done) channel_.onMain([done = std::move(done)] { done(std::nullopt); });
    return;
  }
  forms_.push_back(std::move(done));
}

void ScriptedConsentService::reset() {
  calls().record("reset");
  // Only the statuses go back; updates and forms already pending stay queued.
  setStatus(ConsentStatus::Unknown, PrivacyOptionsStatus::Unknown, false);
}

bool ScriptedConsentService::completeInfoUpdate(std::optional<ConsentError> error, ConsentStatus status,
                                                PrivacyOptionsStatus privacy) {
  if (updates_.empty()) {
    Log::error("scripted consent: no pending information update");
    return false;
  }
  Callback done = std::move(updates_.front());
  updates_.pop_front();
  // An error leaves the statuses as they were. On success ads are allowed unless a form is still
  // needed: Required gives false, Obtained gives true.
  if (!error) setStatus(status, privacy, status != ConsentStatus::Required);
  if (done) channel_.onMain([done = std::move(done), error] { done(error); });
  return true;
}

bool ScriptedConsentService::completeForm(std::optional<ConsentError> error) {
  if (forms_.empty()) {
    Log::error("scripted consent: no pending consent form");
    return false;
  }
  Callback done = std::move(forms_.front());
  forms_.pop_front();
  // After an error the status is unchanged, so if it is still Required the next form request waits
  // again.
  if (!error) setStatus(ConsentStatus::Obtained, privacy_, true);
  if (done) channel_.onMain([done = std::move(done), error] { done(error); });
  return true;
}

void ScriptedConsentService::setStatus(ConsentStatus status, PrivacyOptionsStatus privacy, bool canRequestAds) {
  status_ = status;
  privacy_ = privacy;
  canRequestAds_ = canRequestAds;
}

}  // namespace plat
