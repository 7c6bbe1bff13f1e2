/*
 * Answers consent requests through the dispatcher, not inside the call; the update sets the shared
 * flag before its callback runs.
 */
#include "platform/services/LocalConsentService.h"

namespace plat {

void LocalConsentService::requestInfoUpdate(const ConsentRequestParameters&, Callback done) {
  dispatcher_->enqueue([updated = updated_, done = std::move(done)] {
    *updated = true;
    if (done) done(std::nullopt);
  });
}

void LocalConsentService::loadAndShowFormIfRequired(Callback done) {
  if (done) dispatcher_->enqueue([done = std::move(done)] { done(std::nullopt); });
}

}  // namespace plat
