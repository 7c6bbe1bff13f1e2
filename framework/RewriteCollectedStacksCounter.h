#pragma once
// RewriteCollectedStacksCounter: sets the level goal from the template kind
// each time it is enabled (in the main mode: the number of containers).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class RewriteCollectedStacksCounter : public plat::Behaviour {
  PLAT_COMPONENT(RewriteCollectedStacksCounter, plat::Behaviour)

 public:
  static inline plat::Ref<RewriteCollectedStacksCounter> instance;
  int CamPos = 0;                  ///< camera holder used by the camera rig (0 or other)
  int countOfObjectsToCollect = 0; ///< the goal computed last

  void awake() override { instance = this; }
  void onEnable() override;
  int ComputeGoal() const;         ///< the goal for the template kind
};

}  // namespace Vantorel
