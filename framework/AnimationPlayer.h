#pragma once
// AnimationPlayer: plays a named clip of its object's clip animation.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class Animation;
}

namespace Vantorel {

class AnimationPlayer : public plat::Behaviour {
  PLAT_COMPONENT(AnimationPlayer, plat::Behaviour)

 public:
  plat::Ref<plat::Animation> anim;  ///< taken when created

  void awake() override;
  void PlayAnimation(const std::string& nameOfAnimation);  ///< plays that clip when anim was found
  static void registerOps(plat::OpTable<AnimationPlayer>& t);
};

}  // namespace Vantorel
