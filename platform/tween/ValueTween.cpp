/*
 * Keeps a start and a change for one value and writes start plus change times progress through the
 * setter.
 */
#include "platform/tween/ValueTween.h"

#include "platform/math/Color.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

template <class T>
ValueTween<T>::ValueTween(Object* target, Getter get, Setter set, const T& end, float duration)
    : TweenCore(target, duration), set_(std::move(set)), get_(std::move(get)), end_(end) {}

template <class T>
bool ValueTween<T>::applyFrom(bool relative) {
  if (started() || !targetAlive()) return false;
  T current = get_(target());
  // Must precede the next line, which overwrites end_. With current 5 and end 2, a relative call
  // plays from 7 back to 5.
  start_ = relative ? current + end_ : end_;
  end_ = current;
  change_ = end_ - start_;
  fromApplied_ = true;
  set_(target(), start_);
  return true;
}

template <class T>
void ValueTween<T>::setup() {
  // applyFrom has already fixed both ends; reading again would lose them.
  if (fromApplied_) return;
  start_ = get_(target());
  if (relative()) end_ = start_ + end_;
  change_ = end_ - start_;
}

template <class T>
void ValueTween<T>::apply(float progress, int loop) {
  T v = start_ + change_ * progress;
  // Each finished loop shifts the value by one whole change.
  if (loopType() == LoopType::Incremental && loop > 0) v = v + change_ * static_cast<float>(loop);
  set_(target(), v);
}

template class ValueTween<float>;
template class ValueTween<Vec2>;
template class ValueTween<Vec3>;
template class ValueTween<Color>;

}  // namespace plat
