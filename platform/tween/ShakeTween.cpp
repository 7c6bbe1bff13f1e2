/*
 * Plays a fixed list of offsets around a start value. makeShake() and makePunch() fill keys_ with
 * zero, n offsets and zero again; setup() reads the start value, and apply() adds the offset
 * interpolated for the progress. Because the list is made once, repeated loops follow the same
 * offsets.
 */
#include "platform/tween/ShakeTween.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Transform.h"

namespace plat {

namespace {
int keyCount(float duration, int vibrato) {
  // Vibrato 10 over 0.5 seconds gives 5 keys. The minimum of 1 keeps the divisions by n valid and
  // the key list at three entries or more.
  return std::max(1, static_cast<int>(std::lround(std::max(vibrato, 1) * std::max(duration, 0.0f))));
}
Vec3 toVec(const std::array<float, 3>& a) { return {a[0], a[1], a[2]}; }
}  // namespace

ShakeTween::ShakeTween(Transform& t, Channel ch, float duration) : TweenCore(&t, duration), ch_(ch) {}

std::shared_ptr<ShakeTween> ShakeTween::makeShake(Transform& t, Channel ch, float duration, const Vec3& strength, int vibrato,
                                  float randomness, bool fadeOut, RandomSource& rng) {
  std::shared_ptr<ShakeTween> s(new ShakeTween(t, ch, duration));
  const int n = keyCount(duration, vibrato);
  randomness = std::clamp(randomness, 0.0f, 180.0f);
  s->keys_.push_back({});
  Vec3 dir = toVec(rng.onUnitSphere());
  for (int k = 0; k < n; ++k) {
    if (k > 0) {
      // Swing back the other way, turned by up to `randomness` degrees about a random perpendicular axis.
      Vec3 axis = Vec3::cross(dir, toVec(rng.onUnitSphere())).normalized();
      // A random vector parallel to dir gives no perpendicular axis, so the up vector is tried
      // instead.
      if (axis.sqrMagnitude() == 0) axis = Vec3::cross(dir, Vec3::up()).normalized();
      dir = Quat::angleAxis(rng.range(-randomness, randomness), axis) * (-dir);
    }
    // With n = 4 the fading factors are 1, 0.75, 0.5 and 0.25; the closing zero key completes the
    // fade.
    const float m = fadeOut ? 1.0f - static_cast<float>(k) / n : 1.0f;
    s->keys_.push_back(Vec3::scale(dir, strength) * m);
  }
  s->keys_.push_back({});
  return s;
}

std::shared_ptr<ShakeTween> ShakeTween::makePunch(Transform& t, Channel ch, float duration, const Vec3& punch, int vibrato,
                                  float elasticity) {
  std::shared_ptr<ShakeTween> s(new ShakeTween(t, ch, duration));
  const int n = keyCount(duration, vibrato);
  elasticity = std::clamp(elasticity, 0.0f, 1.0f);
  s->keys_.push_back({});
  for (int k = 0; k < n; ++k) {
    const float m = 1.0f - static_cast<float>(k) / n;
    // With n = 4 and elasticity 0.5 the punch is scaled by 1, -0.375, 0.5 and -0.125.
    s->keys_.push_back((k % 2 == 0) ? punch * m : punch * (-elasticity * m));
  }
  s->keys_.push_back({});
  return s;
}

void ShakeTween::setup() {
  auto* t = static_cast<Transform*>(target());
  startV_ = ch_ == Channel::Position ? t->localPosition() : t->localScale();
  startQ_ = t->localRotation();
}

Vec3 ShakeTween::offsetAt(float p) const {
  const float x = std::clamp(p, 0.0f, 1.0f) * static_cast<float>(keys_.size() - 1);
  // Six keys at progress 0.5 give x = 2.5, halfway between keys 2 and 3. At progress 1 the limit
  // keeps i + 1 inside the list and the blend reaches the last key.
  const size_t i = std::min(static_cast<size_t>(x), keys_.size() - 2);
  return Vec3::lerpUnclamped(keys_[i], keys_[i + 1], x - static_cast<float>(i));
}

void ShakeTween::apply(float progress, int) {
  auto* t = static_cast<Transform*>(target());
  const Vec3 o = offsetAt(progress);
  switch (ch_) {
    case Channel::Position: t->setLocalPosition(startV_ + o); break;
    case Channel::Scale: t->setLocalScale(startV_ + o); break;
    // Multiplying on the right applies the offset in the axes of the start rotation.
    case Channel::Rotation: t->setLocalRotation(startQ_ * Quat::euler(o)); break;
  }
}

}  // namespace plat
