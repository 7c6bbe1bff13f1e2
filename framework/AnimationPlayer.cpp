/*
 * Plays a clip by name on the plat::Animation of the same object and offers that as an operation
 * called PlayAnimation.
 */
#include "framework/AnimationPlayer.h"

#include "platform/anim/Animation.h"
#include "platform/core/GameObject.h"

namespace Vantorel {

void AnimationPlayer::registerOps(plat::OpTable<AnimationPlayer>& t) {
  t.add("PlayAnimation", &AnimationPlayer::PlayAnimation);
}

void AnimationPlayer::awake() { anim = getComponent<plat::Animation>(); }

void AnimationPlayer::PlayAnimation(const std::string& nameOfAnimation) {
  if (anim) anim->play(nameOfAnimation);
}

}  // namespace Vantorel
