#pragma once
// RotationTween: turns a transform (world or local) to Euler angles, either
// the shortest way or through the angles as written (beyond 360, full turns).
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/tween/TweenCore.h"

namespace plat {

class Transform;

/// Shortest way to the end rotation, or through the Euler angles as given (may turn past 360).
enum class RotateMode { Fast, Beyond360 };

class RotationTween final : public TweenCore {
 public:
  RotationTween(Transform& t, const Vec3& endEuler, float duration, RotateMode mode, bool local);
  bool applyFrom(bool relative) override;  ///< jumps to the given angles and turns back to the current rotation

 protected:
  void setup() override;
  void apply(float progress, int loop) override;

 private:
  Quat read() const;
  void write(const Quat& q) const;
  // What each frame reads first.
  RotateMode mode_;
  bool local_;
  Vec3 startEuler_, endEuler_;
  Quat startQ_, endQ_;
  Vec3 end_;
  bool fromApplied_ = false;
};

}  // namespace plat
