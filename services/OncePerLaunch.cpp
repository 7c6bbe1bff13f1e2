/*
 * Looks the registry up as a module of the current runtime.
 */
#include "services/OncePerLaunch.h"

#include "platform/core/Runtime.h"

OncePerLaunch& OncePerLaunch::current() { return plat::Runtime::current().module<OncePerLaunch>(); }
