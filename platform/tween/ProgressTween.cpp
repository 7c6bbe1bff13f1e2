/*
 * Forwards the tween's start and its progress steps to two stored functions, skipping either one
 * that is empty.
 */
#include "platform/tween/ProgressTween.h"

namespace plat {

ProgressTween::ProgressTween(Object* target, float duration, Setup setup, Apply apply)
    : TweenCore(target, duration), setup_(std::move(setup)), apply_(std::move(apply)) {}

void ProgressTween::setup() {
  if (setup_) setup_(target());
}

void ProgressTween::apply(float progress, int loop) {
  if (apply_) apply_(target(), progress, loop);
}

}  // namespace plat
