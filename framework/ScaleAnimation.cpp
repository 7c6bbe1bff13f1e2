/*
 * Moves the local scale through targets measured from a rest size that the first run stores,
 * started by enabling the object or by a registered operation. Later runs reuse that size, so
 * overlapping or unreset runs do not make the object drift.
 */
#include "framework/ScaleAnimation.h"

#include "framework/KeyframedRun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Vantorel {

void ScaleAnimation::registerOps(plat::OpTable<ScaleAnimation>& t) {
  t.add("PlaySelectedAnimation", &ScaleAnimation::PlaySelectedAnimation);
  t.add("Scale", &ScaleAnimation::Scale);
}

void ScaleAnimation::onEnable() {
  if (playOnEnable) PlaySelectedAnimation();
}

void ScaleAnimation::PlaySelectedAnimation() {
  if (animationType == ScaleAnimationType::Scale) Scale();
}

void ScaleAnimation::Scale() { startRoutine(run()); }

plat::Routine ScaleAnimation::run() {
  plat::Ref<plat::Transform> tr(&transform());
  if (!gotStartScale) {  // the first run's scale is the rest size of every later run
    startScale = tr->localScale();
    gotStartScale = true;
  }
  const plat::Vec3 start = startScale;
  // Normalising makes magnitude the length of the whole offset: direction (1, 1, 1) with magnitude
  // 3 adds about 1.73 per axis at multiplier 1.
  const plat::Vec3 dir = direction.normalized();
  KeyframedRun<plat::Vec3> k;
  for (float m : multipliers) k.targets.push_back(start + dir * (magnitude * m));
  k.duration = duration;
  k.get = [tr] { return tr->localScale(); };
  k.set = [tr](const plat::Vec3& v) { tr->setLocalScale(v); };
  k.blend = [](const plat::Vec3& a, const plat::Vec3& b, float t) { return plat::Vec3::lerp(a, b, t); };
  plat::Vec3 current = start;
  // Snapping also moves the run's starting value, so that it does not blend up from the rest size.
  // An empty list has no first target to snap to.
  if (isSnappingToFirstMultiplier && !k.targets.empty()) {
    current = k.targets[0];
    tr->setLocalScale(current);
  }
  co_await k.play(current);
  if (resetOnEnd) tr->setLocalScale(start);
}

}  // namespace Vantorel
