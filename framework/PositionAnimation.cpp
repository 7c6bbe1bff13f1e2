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
  plat::Transform& tr = transform();
  const plat::Vec3 start = tr.position();  // recorded anew at every run
  const plat::Vec3 dir = direction.normalized();
  std::vector<plat::Vec3> targets;
  for (float m : multipliers) targets.push_back(start + dir * (magnitude * m));
  plat::Vec3 current = start;
  if (isSnappingToFirstMultiplier && !targets.empty()) {
    tr.setPosition(targets[0]);
    current = targets[0];
  }
  KeyframedRun k{duration, targets.size()};
  int previous = 0;
  float phase = 0;
  while (k.advance(plat::Time::deltaTime(), phase)) {
    if (k.segment != previous) {
      current = tr.position();
      previous = k.segment;
    }
    tr.setPosition(plat::Vec3::lerp(current, targets[static_cast<size_t>(k.segment)], phase));
    co_await plat::nextFrame();
  }
  tr.setPosition(start);
}

}  // namespace Vantorel
