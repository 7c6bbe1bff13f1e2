/*
 * Stores a curve's keys sorted by time and blends between the two that surround the requested
 * time.
 */
#include "platform/anim/ClipCurve.h"

#include <algorithm>

#include "platform/math/Quat.h"

namespace plat {

ClipCurve::ClipCurve(std::string path, ClipProperty property) : path_(std::move(path)), property_(property) {}

void ClipCurve::addKey(float time, const Vec4& value) {
  auto it = std::lower_bound(keys_.begin(), keys_.end(), time, [](const Key& k, float t) { return k.time < t; });
  // A key at exactly this time is overwritten, so key times stay strictly increasing.
  if (it != keys_.end() && it->time == time) {
    it->value = value;
    return;
  }
  keys_.insert(it, Key{time, value});
}

float ClipCurve::lastTime() const { return keys_.empty() ? 0.0f : keys_.back().time; }

Vec4 ClipCurve::evaluate(float time) const {
  if (keys_.empty()) return {};
  if (time <= keys_.front().time) return keys_.front().value;
  if (time >= keys_.back().time) return keys_.back().value;
  // The range checks above guarantee a key on both sides, so hi and hi - 1 are valid. With keys at
  // 0 and 2, time 0.5 gives u = 0.25.
  auto hi = std::upper_bound(keys_.begin(), keys_.end(), time, [](float t, const Key& k) { return t < k.time; });
  const Key& b = *hi;
  const Key& a = *(hi - 1);
  // Switches do not blend: the earlier key holds until the next one is reached.
  if (property_ == ClipProperty::Active) return a.value;
  const float span = b.time - a.time;
  const float u = span > 0 ? (time - a.time) / span : 1.0f;
  if (property_ == ClipProperty::LocalRotation) {
    Quat q = Quat::slerp(Quat(a.value.x, a.value.y, a.value.z, a.value.w),
                         Quat(b.value.x, b.value.y, b.value.z, b.value.w), u);
    return {q.x, q.y, q.z, q.w};
  }
  return {a.value.x + (b.value.x - a.value.x) * u, a.value.y + (b.value.y - a.value.y) * u,
          a.value.z + (b.value.z - a.value.z) * u, a.value.w + (b.value.w - a.value.w) * u};
}

}  // namespace plat
