#pragma once
// ValueTween<T>: tweens one value (float, Vec2, Vec3 or Color) read and written
// through accessors that receive the live target (null for a target-less tween).
// The accessors are only called while the target is alive.
#include <functional>

#include "platform/tween/TweenCore.h"

namespace plat {

template <class T>
class ValueTween final : public TweenCore {
 public:
  using Getter = std::function<T(Object*)>;
  using Setter = std::function<void(Object*, const T&)>;

  ValueTween(Object* target, Getter get, Setter set, const T& end, float duration);
  bool applyFrom(bool relative) override;  ///< jumps to the end value (or current + end) and plays back to the current value
  const T& startValue() const { return start_; }  ///< value read when the tween started
  const T& endValue() const { return end_; }      ///< value it ends on

 protected:
  void setup() override;
  void apply(float progress, int loop) override;

 private:
  // What each frame reads first.
  Setter set_;
  T start_{};
  T change_{};
  Getter get_;
  T end_{};
  bool fromApplied_ = false;
};

}  // namespace plat
