/*
 * Keeps colour keys in time order and blends between the two neighbours of a requested time.
 */
#include "platform/math/Gradient.h"

#include <algorithm>

namespace plat {

void Gradient::setKeys(std::vector<Key> keys) {
  for (Key& k : keys) k.time = mathf::clamp01(k.time);
  // Evaluation relies on this order; the stable sort keeps keys of equal time as given, which
  // makes a hard colour step.
  std::stable_sort(keys.begin(), keys.end(), [](const Key& a, const Key& b) { return a.time < b.time; });
  keys_ = std::move(keys);
}

Color Gradient::evaluate(float t) const {
  if (keys_.empty()) return Color::white();
  t = mathf::clamp01(t);
  if (t <= keys_.front().time) return keys_.front().color;
  for (size_t i = 1; i < keys_.size(); ++i) {
    const Key& a = keys_[i - 1];
    const Key& b = keys_[i];
    if (t <= b.time) {
      const float span = b.time - a.time;
      return span > 0 ? Color::lerp(a.color, b.color, (t - a.time) / span) : b.color;
    }
  }
  return keys_.back().color;
}

}  // namespace plat
