/*
 * Steps a 64-bit linear state and scrambles the state before each step into a 32-bit draw. Bounded
 * integers and doubles are built from those draws, so a call can advance the state more than once,
 * and changing the order of calls changes later results.
 */
#include "platform/base/SimpleRandom.h"

#include <atomic>
#include <chrono>
#include <climits>

#include "platform/base/Log.h"

namespace plat {

namespace {

// Clock time mixed with a per-process counter, so generators made in the same
// clock tick still get different sequences.
uint64_t clockSeed() {
  static std::atomic<uint64_t> made{0};
  const auto now = static_cast<uint64_t>(std::chrono::system_clock::now().time_since_epoch().count());
  return now ^ (++made * 0x9E3779B97F4A7C15ull);
}

}  // namespace

SimpleRandom::SimpleRandom() : SimpleRandom(clockSeed()) {}

SimpleRandom::SimpleRandom(uint64_t s) { seed(s); }

// The step after adding s spreads the seed through the state before the first visible draw.
void SimpleRandom::seed(uint64_t s) {
  state_ = 0;
  nextU32();
  state_ += s;
  nextU32();
}

uint32_t SimpleRandom::nextU32() {
  const uint64_t old = state_;
  state_ = old * 6364136223846793005ull + kIncrement;
  const uint32_t xorshifted = static_cast<uint32_t>(((old >> 18u) ^ old) >> 27u);
  const uint32_t rot = static_cast<uint32_t>(old >> 59u);
  // When rot is 0 the mask turns a shift by 32, which is undefined, into a shift by 0.
  return (xorshifted >> rot) | (xorshifted << ((32u - rot) & 31u));
}

// Requires a non-zero span. For span 10, 2^32 mod 10 is 6, so draws 0 to 5 are rejected and the
// rest divide evenly.
uint32_t SimpleRandom::bounded(uint32_t span) {
  // Rejection removes the modulo bias.
  const uint32_t threshold = static_cast<uint32_t>(-span) % span;
  uint32_t r = nextU32();
  while (r < threshold) r = nextU32();
  return r % span;
}

int SimpleRandom::next() { return static_cast<int>(bounded(static_cast<uint32_t>(INT_MAX))); }

int SimpleRandom::next(int maxExcl) {
  if (maxExcl < 0) Log::error("SimpleRandom::next: negative bound ", maxExcl, "; returning 0");
  if (maxExcl <= 0) return 0;
  return static_cast<int>(bounded(static_cast<uint32_t>(maxExcl)));
}

int SimpleRandom::next(int minIncl, int maxExcl) {
  if (maxExcl < minIncl) {
    Log::error("SimpleRandom::next: range [", minIncl, ", ", maxExcl, ") is reversed; returning ", minIncl);
  }
  if (maxExcl <= minIncl) return minIncl;
  // Widened because INT_MAX - INT_MIN overflows int but fits uint32_t.
  const uint32_t span = static_cast<uint32_t>(static_cast<int64_t>(maxExcl) - minIncl);
  return static_cast<int>(static_cast<int64_t>(minIncl) + bounded(span));
}

double SimpleRandom::nextDouble() {
  // 53 random bits over 2^53: [0, 1) with every value exact.
  const uint64_t hi = nextU32() >> 5;  // 27 bits
  const uint64_t lo = nextU32() >> 6;  // 26 bits
  return static_cast<double>((hi << 26) | lo) * (1.0 / 9007199254740992.0);
}

}  // namespace plat
