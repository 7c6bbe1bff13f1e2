#pragma once
// CollectedEffects: the effect played when template money is earned (the
// interface widgets complete it).
#include "platform/core/Behaviour.h"

namespace Vantorel {

class CollectedEffects : public plat::Behaviour {
  PLAT_COMPONENT(CollectedEffects, plat::Behaviour)

 public:
  int timesPlayed = 0;
  void PlayCollectedEffect() { ++timesPlayed; }
};

}  // namespace Vantorel
