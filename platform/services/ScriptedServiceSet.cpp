#include "platform/services/ScriptedServiceSet.h"

namespace plat {

void ScriptedServiceSet::flush() const {
  // Twice: an answer delivered on one worker may hand work to another.
  for (int pass = 0; pass < 2; ++pass) {
    if (ads) ads->flush();
    if (consent) consent->flush();
    if (dependencies) dependencies->flush();
    if (messaging) messaging->flush();
    if (social) social->flush();
    if (share) share->flush();
    if (bridge) bridge->flush();
    if (http) http->flush();
  }
}

}  // namespace plat
