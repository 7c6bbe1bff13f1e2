#include "framework/RotationAnimation.h"

#include "framework/KeyframedRun.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"

namespace Vantorel {

void RotationAnimation::registerOps(plat::OpTable<RotationAnimation>& t) {
  t.add("PlaySelectedAnimation", &RotationAnimation::PlaySelectedAnimation);
  t.add("Shake", &RotationAnimation::Shake);
}

void RotationAnimation::PlaySelectedAnimation() {
  if (animationType == RotationAnimationType::Shake) Shake();
}

void RotationAnimation::Shake() {
  if (gameObject().activeInHierarchy()) startRoutine(run());
}

plat::Routine RotationAnimation::run() {
  plat::Transform& tr = transform();
  if (!gotStartRot) {  // the first run's rotation is the rest pose of every later run
    startRot = tr.rotation();
    gotStartRot = true;
  }
  const plat::Quat start = startRot;
  std::vector<plat::Quat> targets;
  for (float m : multipliers) targets.push_back(start * plat::Quat::angleAxis(magnitude * m, rotationAxis));
  plat::Quat current = start;
  KeyframedRun k{duration, targets.size()};
  int previous = 0;
  float phase = 0;
  while (k.advance(plat::Time::deltaTime(), phase)) {
    if (k.segment != previous) {
      current = tr.rotation();
      previous = k.segment;
    }
    tr.setRotation(plat::Quat::slerp(current, targets[static_cast<size_t>(k.segment)], phase));
    co_await plat::nextFrame();
  }
  tr.setRotation(start);
}

}  // namespace Vantorel
