#pragma once
// CollectedEffects: a pool of effect children shown one after another when
// money is earned; 0.7 s after the last play they all hide again.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class CollectedEffects : public plat::Behaviour {
  PLAT_COMPONENT(CollectedEffects, plat::Behaviour)

 public:
  int tempEffectIndex = 0;  ///< next effect child to show

  /// Shows child tempEffectIndex and schedules ResetEffects after 0.7 s (a pending one is
  /// replaced); the play that reaches the last child resets at once. Without children: nothing.
  void PlayCollectedEffect();
  /// Hides the children shown since the last reset; tempEffectIndex := 0.
  void ResetEffects();
  static void registerOps(plat::OpTable<CollectedEffects>& t);
};

}  // namespace Vantorel
