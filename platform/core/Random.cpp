/*
 * Draws from the current runtime's generator, so these calls share one sequence and initState
 * restarts it for every user of that runtime.
 */
#include "platform/core/Random.h"

#include "platform/core/Runtime.h"

namespace plat {

void Random::initState(uint32_t seed) { Runtime::current().random().seed(seed); }
int Random::range(int a, int b) { return Runtime::current().random().range(a, b); }
float Random::range(float a, float b) { return Runtime::current().random().range(a, b); }
float Random::value() { return Runtime::current().random().value(); }

}  // namespace plat
