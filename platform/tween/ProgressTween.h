#pragma once
// ProgressTween: a tween whose start and per-progress steps are given as
// functions (used for table-driven tweens, delayed calls and custom effects).
// Both receive the live target (null for a target-less tween).
#include <functional>

#include "platform/tween/TweenCore.h"

namespace plat {

class ProgressTween final : public TweenCore {
 public:
  using Setup = std::function<void(Object*)>;                       ///< reads start values
  using Apply = std::function<void(Object*, float progress, int loop)>;  ///< writes the value for a progress

  ProgressTween(Object* target, float duration, Setup setup, Apply apply);

 protected:
  void setup() override;
  void apply(float progress, int loop) override;

 private:
  Setup setup_;
  Apply apply_;
};

}  // namespace plat
