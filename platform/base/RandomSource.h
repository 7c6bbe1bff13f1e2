#pragma once
// RandomSource: the engine's seedable random source (xorshift128). Integer
// ranges exclude the top, float ranges include both ends. Not thread-safe.
#include <array>
#include <cstdint>

namespace plat {

class RandomSource {
 public:
  /// Full generator state, for saving and restoring a sequence.
  using State = std::array<uint32_t, 4>;

  /// Seeded with 0.
  RandomSource();
  /// Seeded with the given seed.
  explicit RandomSource(uint32_t seed);

  /// Restarts the sequence from a seed; equal seeds give equal sequences.
  void seed(uint32_t seed);
  /// Integer in [minIncl, maxExcl); minIncl when maxExcl <= minIncl.
  int range(int minIncl, int maxExcl);
  /// Float in [min, max], both ends possible; works with min > max too.
  float range(float min, float max);
  /// Float in [0, 1], both ends possible.
  float value();
  /// Point inside (or on) the unit sphere, uniform in volume.
  std::array<float, 3> insideUnitSphere();
  /// Point on the unit sphere, uniform over the surface.
  std::array<float, 3> onUnitSphere();
  /// Point inside (or on) the unit circle, uniform in area.
  std::array<float, 2> insideUnitCircle();
  /// Next raw 32-bit draw.
  uint32_t nextU32();

  /// Current state.
  State state() const { return s_; }
  /// Restores a state from state(); an all-zero state (which would stick at zero) is reseeded with 0.
  void setState(const State& s);

 private:
  State s_{};
};

}  // namespace plat
