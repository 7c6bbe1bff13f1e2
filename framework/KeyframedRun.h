#pragma once
// The segment arithmetic shared by the feedback animations: the run time is
// split into one equal segment per multiplier.
#include <cmath>
#include <vector>

#include "platform/math/Mathf.h"

namespace Vantorel {

struct KeyframedRun {
  float duration = 0.4f;
  size_t count = 0;  // number of multipliers
  float elapsed = 0;
  int segment = 0;

  /// Advances by dt; false once the run is over. Sets segment and returns phase (0..1) in it.
  bool advance(float dt, float& phase) {
    if (count == 0 || elapsed >= duration) return false;
    elapsed += dt;
    const float n = static_cast<float>(count);
    const float len = duration / n;
    segment = static_cast<int>(std::floor(elapsed / duration * n));
    phase = plat::mathf::clamp01(std::fmod(elapsed, len) / len);
    return segment < static_cast<int>(count);
  }
};

}  // namespace Vantorel
