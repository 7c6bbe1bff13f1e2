#pragma once
// The keyframed run shared by the feedback animations: the run time is split
// into one equal segment per target; in each segment the value eases from
// where it stood when the segment began towards that segment's target.
#include <cmath>
#include <functional>
#include <vector>

#include "platform/core/Routine.h"
#include "platform/core/Time.h"
#include "platform/math/Mathf.h"

namespace Vantorel {

template <class T>
struct KeyframedRun {
  std::vector<T> targets;
  float duration = 0.4f;
  std::function<T()> get;                        // the animated value now
  std::function<void(const T&)> set;             // applies a value
  std::function<T(const T&, const T&, float)> blend;  // interpolation between two values

  /// Plays the segments on scaled frame time, one step per frame; `current` is the first segment's start.
  plat::Routine play(T current) {
    const size_t n = targets.size();
    if (n == 0) co_return;
    float elapsed = 0;
    int previous = 0;
    while (elapsed < duration) {
      elapsed += plat::Time::deltaTime();
      const float len = duration / static_cast<float>(n);
      const int segment = static_cast<int>(std::floor(elapsed / duration * static_cast<float>(n)));
      const float phase = plat::mathf::clamp01(std::fmod(elapsed, len) / len);
      if (segment >= static_cast<int>(n)) break;
      if (segment != previous) {
        current = get();
        previous = segment;
      }
      set(blend(current, targets[static_cast<size_t>(segment)], phase));
      co_await plat::nextFrame();
    }
  }
};

}  // namespace Vantorel
