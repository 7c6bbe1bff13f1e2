/*
 * Holds a start and an end rotation, both as quaternions and as Euler angles, and blends between
 * them. setup() fills them from the current rotation unless applyFrom() did so before the start;
 * apply() uses the quaternions in Fast mode and the angles otherwise.
 */
#include "platform/tween/RotationTween.h"

#include "platform/core/Transform.h"

namespace plat {

RotationTween::RotationTween(Transform& t, const Vec3& endEuler, float duration, RotateMode mode, bool local)
    : TweenCore(&t, duration), mode_(mode), local_(local), end_(endEuler) {}

Quat RotationTween::read() const {
  auto* t = static_cast<Transform*>(target());
  return local_ ? t->localRotation() : t->rotation();
}

void RotationTween::write(const Quat& q) const {
  auto* t = static_cast<Transform*>(target());
  if (local_) t->setLocalRotation(q);
  else t->setRotation(q);
}

bool RotationTween::applyFrom(bool relative) {
  if (started() || !targetAlive()) return false;
  Quat cur = read();
  Vec3 curE = cur.eulerAngles();
  startEuler_ = relative ? curE + end_ : end_;
  endEuler_ = curE;
  startQ_ = Quat::euler(startEuler_);
  endQ_ = cur;
  fromApplied_ = true;
  write(startQ_);
  return true;
}

void RotationTween::setup() {
  // After applyFrom() the transform already sits at the start angles, so reading it here would
  // lose the rotation to return to.
  if (fromApplied_) return;
  startQ_ = read();
  startEuler_ = startQ_.eulerAngles();
  endEuler_ = relative() ? startEuler_ + end_ : end_;
  endQ_ = Quat::euler(endEuler_);
}

void RotationTween::apply(float progress, int loop) {
  if (mode_ == RotateMode::Fast) {
    write(Quat::slerpUnclamped(startQ_, endQ_, progress));
    return;
  }
  Vec3 change = endEuler_ - startEuler_;
  // A change of 720 gives 180 degrees at progress 0.25.
  Vec3 e = startEuler_ + change * progress;
  if (loopType() == LoopType::Incremental && loop > 0) e += change * static_cast<float>(loop);
  write(Quat::euler(e));
}

}  // namespace plat
