/*
 * Runs a two-phase hop as a frame-by-frame routine, in world or local coordinates. The isJumping
 * flag spans both phases and blocks a second start, which would otherwise take a mid-air position
 * as its base.
 */
#include "stacks/JumpFlip.h"

#include <algorithm>

#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"

namespace Vantorel {

void JumpFlip::registerOps(plat::OpTable<JumpFlip>& t) { t.add("JumpAndFlipObject", &JumpFlip::JumpAndFlipObject); }

void JumpFlip::JumpAndFlipObject() {
  if (isJumping) return;
  startRoutine(flip());
}

plat::Routine JumpFlip::flip() {
  isJumping = true;
  plat::Transform& tr = transform();
  const bool global = jumpSpace == JumpSpace::Global;
  auto getPos = [&] { return global ? tr.position() : tr.localPosition(); };
  auto setPos = [&](const plat::Vec3& p) { global ? tr.setPosition(p) : tr.setLocalPosition(p); };
  const plat::Vec3 start = getPos();
  const plat::Quat startRot = tr.localRotation();
  plat::Vec3 offset;
  if (jumpAxis == JumpAxis::X) offset.x = jumpHeight;
  else if (jumpAxis == JumpAxis::Y) offset.y = jumpHeight;
  else offset.z = jumpHeight;
  const plat::Vec3 target = start + offset;
  // Multiplying on the right turns about the object's own Y axis, whatever its starting rotation.
  const plat::Quat targetRot = startRot * plat::Quat::angleAxis(180, plat::Vec3::up());
  // Eases in and out: at 0.125 s of a 0.5 s phase, u is 0.25 and the result 0.15625. A zero
  // duration skips both loops, so this never divides by zero.
  auto smooth = [this](float e) {
    const float u = std::clamp(e / jumpDuration, 0.0f, 1.0f);
    return u * u * (3 - 2 * u);
  };
  for (float e = 0; e < jumpDuration; e += plat::Time::deltaTime()) {
    const float s = smooth(e);
    setPos(plat::Vec3::lerp(start, target, s));
    tr.setLocalRotation(plat::Quat::slerp(startRot, targetRot, s));
    co_await plat::nextFrame();
  }
  // The loop ends before its factor reaches 1, so the exact peak and half turn are set here before
  // the descent.
  setPos(target);
  tr.setLocalRotation(targetRot);
  for (float e = 0; e < jumpDuration; e += plat::Time::deltaTime()) {
    setPos(plat::Vec3::lerp(target, start, smooth(e)));
    co_await plat::nextFrame();
  }
  setPos(start);
  isJumping = false;
  if (auto* c = getComponent<plat::Collider>()) c->setEnabled(true);
}

}  // namespace Vantorel
