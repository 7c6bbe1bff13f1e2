/*
 * Builds one target rotation per multiplier, measured from a stored rest rotation, and lets a
 * keyframed run move the transform through them. The rest rotation is taken once and kept, so a
 * run started in the middle of another does not adopt a half-turned pose as its rest.
 */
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
  plat::Ref<plat::Transform> tr(&transform());
  if (!gotStartRot) {  // the first run's rotation is the rest pose of every later run
    startRot = tr->rotation();
    gotStartRot = true;
  }
  const plat::Quat start = startRot;
  KeyframedRun<plat::Quat> k;
  // With the defaults the targets lie 35, -28, 17.5 and 0 degrees from rest, not from the target
  // before.
  for (float m : multipliers) k.targets.push_back(start * plat::Quat::angleAxis(magnitude * m, rotationAxis));
  k.duration = duration;
  k.get = [tr] { return tr->rotation(); };
  k.set = [tr](const plat::Quat& q) { tr->setRotation(q); };
  k.blend = [](const plat::Quat& a, const plat::Quat& b, float t) { return plat::Quat::slerp(a, b, t); };
  co_await k.play(start);
  // A multiplier list that does not end in 0 would otherwise leave the object tilted.
  tr->setRotation(start);
}

}  // namespace Vantorel
