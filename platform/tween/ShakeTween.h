#pragma once
// ShakeTween: a vibration of a transform's local position, scale or rotation
// around its start value, ending back on it. A shake jumps between random
// offsets (each turned from the last by up to `randomness` degrees, shrinking
// when it fades out); a punch swings to the punch offset and back with
// decreasing swings. The offsets are drawn when the tween is made.
#include <memory>
#include <vector>

#include "platform/base/RandomSource.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/tween/TweenCore.h"

namespace plat {

class Transform;

class ShakeTween final : public TweenCore {
 public:
  enum class Channel { Position, Scale, Rotation };  ///< what vibrates (rotation offsets are Euler degrees)

  /// Random shake: about vibrato jumps per second, each up to strength on each axis.
  static std::shared_ptr<ShakeTween> makeShake(Transform& t, Channel ch, float duration, const Vec3& strength, int vibrato,
                               float randomness, bool fadeOut, RandomSource& rng);
  /// Punch: out to `punch`, then vibrato swings per second back through the start, elasticity 0..1 of the way.
  static std::shared_ptr<ShakeTween> makePunch(Transform& t, Channel ch, float duration, const Vec3& punch, int vibrato,
                               float elasticity);
  const std::vector<Vec3>& offsets() const { return keys_; }  ///< the offsets visited, ending with zero

 protected:
  void setup() override;
  void apply(float progress, int loop) override;

 private:
  ShakeTween(Transform& t, Channel ch, float duration);
  Vec3 offsetAt(float progress) const;
  Channel ch_;
  std::vector<Vec3> keys_;  // evenly spaced in time, from zero to zero
  Vec3 startV_;
  Quat startQ_;
};

}  // namespace plat
