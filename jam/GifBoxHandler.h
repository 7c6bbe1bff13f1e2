#pragma once
// GifBoxHandler: the gift box opened after a won level.
#include "platform/core/Behaviour.h"

class GifBoxHandler : public plat::Behaviour {
  PLAT_COMPONENT(GifBoxHandler, plat::Behaviour)

 public:
  static inline plat::Ref<GifBoxHandler> Instance;
  plat::Ref<plat::GameObject> rewardPanel;  ///< the gift box page
  int rewardsShown = 0;
  void awake() override { Instance = this; }
  void ShowReward();                        ///< opens the gift box
};
