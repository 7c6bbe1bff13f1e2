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
  plat::Transform& tr = transform();
  if (!gotStartScale) {
    startScale = tr.localScale();
    gotStartScale = true;
  }
  const plat::Vec3 start = startScale;
  const plat::Vec3 dir = direction.normalized();
  std::vector<plat::Vec3> targets;
  for (float m : multipliers) targets.push_back(start + dir * (magnitude * m));
  plat::Vec3 current = start;
  if (isSnappingToFirstMultiplier && !targets.empty()) {
    tr.setLocalScale(targets[0]);
    current = targets[0];
  }
  KeyframedRun k{duration, targets.size()};
  int previous = 0;
  float phase = 0;
  while (k.advance(plat::Time::deltaTime(), phase)) {
    if (k.segment != previous) {
      current = tr.localScale();
      previous = k.segment;
    }
    tr.setLocalScale(plat::Vec3::lerp(current, targets[static_cast<size_t>(k.segment)], phase));
    co_await plat::nextFrame();
  }
  if (resetOnEnd) tr.setLocalScale(start);
}

}  // namespace Vantorel
