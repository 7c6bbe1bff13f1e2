#pragma once
// SimpleRandom: a small generator (PCG32) owned by game code for its own
// shuffles and picks, independent of the engine random source. Not thread-safe.
#include <cstdint>

namespace plat {

class SimpleRandom {
 public:
  /// Seeded from the clock.
  SimpleRandom();
  /// Seeded with the given seed; equal seeds give equal sequences.
  explicit SimpleRandom(uint64_t seed);

  /// Restarts the sequence from a seed.
  void seed(uint64_t seed);
  /// Integer in [0, 2^31 - 1).
  int next();
  /// Integer in [0, maxExcl); 0 when maxExcl <= 0 (negative logs an error).
  int next(int maxExcl);
  /// Integer in [minIncl, maxExcl); minIncl when maxExcl <= minIncl (below logs an error).
  int next(int minIncl, int maxExcl);
  /// Double in [0, 1).
  double nextDouble();
  /// Next raw 32-bit draw.
  uint32_t nextU32();

 private:
  uint32_t bounded(uint32_t span);

  uint64_t state_ = 0;
  static constexpr uint64_t kIncrement = 1442695040888963407ull;  ///< stream constant (odd)
};

}  // namespace plat
