#include "platform/core/Event.h"

#include "platform/base/Log.h"

namespace plat {

void reportEventListenerError(const char* what) { Log::error("an event listener threw: ", what); }

}  // namespace plat
