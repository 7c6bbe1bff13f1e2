/*
 * Turns a list of multipliers into position keyframes and hands them to KeyframedRun, which reads
 * and writes the transform through the get and set callbacks given to it.
 */
#include "framework/PositionAnimation.h"

#include "framework/KeyframedRun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Vantorel {

void PositionAnimation::registerOps(plat::OpTable<PositionAnimation>& t) {
  t.add("PlaySelectedAnimation", &PositionAnimation::PlaySelectedAnimation);
  t.add("Move", &PositionAnimation::Move);
}

void PositionAnimation::PlaySelectedAnimation() {
  if (animationType == RotationAnimationType::Move) Move();
}

void PositionAnimation::Move() { startRoutine(run()); }

plat::Routine PositionAnimation::run() {
  plat::Ref<plat::Transform> tr(&transform());
  const plat::Vec3 start = tr->position();  // recorded anew at every run
  const plat::Vec3 dir = direction.normalized();
  KeyframedRun<plat::Vec3> k;
  // With the default magnitude 3, the multipliers 1, -0.8, 0.5 and 0 give targets 3, -2.4, 1.5 and
  // 0 units from the start.
  for (float m : multipliers) k.targets.push_back(start + dir * (magnitude * m));
  k.duration = duration;
  k.get = [tr] { return tr->position(); };
  k.set = [tr](const plat::Vec3& v) { tr->setPosition(v); };
  k.blend = [](const plat::Vec3& a, const plat::Vec3& b, float t) { return plat::Vec3::lerp(a, b, t); };
  plat::Vec3 current = start;
  if (isSnappingToFirstMultiplier && !k.targets.empty()) {
    current = k.targets[0];
    tr->setPosition(current);
  }
  co_await k.play(current);
  // The recorded start is written back, so a last multiplier other than 0 leaves no lasting
  // offset.
  tr->setPosition(start);
}

}  // namespace Vantorel
