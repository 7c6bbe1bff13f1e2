#pragma once
// AnimactionEventHandller: forwards the gift box's opening clip event to the gift box.
#include "platform/core/Behaviour.h"

class AnimactionEventHandller : public plat::Behaviour {
  PLAT_COMPONENT(AnimactionEventHandller, plat::Behaviour)

 public:
  void RevileReward();  ///< the clip's event: GifBoxHandler::Instance reveals its reward
  static void registerOps(plat::OpTable<AnimactionEventHandller>& t);
};
