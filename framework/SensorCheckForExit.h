#pragma once
// SensorCheckForExit: the exit sensor of tap-away blocks. A block of the same
// template whose name matches and that moves out of the sensor's trigger
// volume is reported, counted towards the goal and deactivated. Exits caused
// by a collider being disabled, deactivated or destroyed are not leaves.
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace Vantorel {

class SensorCheckForExit : public plat::Behaviour {
  PLAT_COMPONENT(SensorCheckForExit, plat::Behaviour)

 public:
  std::string nameOfObjectToCheck;  ///< compared without regard to case
  plat::Event<> OnObjectExit;

  void onTriggerExit(plat::Collider& other, plat::TriggerExitReason why) override;
  /// One clear fewer on every active block lock below the sensor's template root.
  void ReduceLockedBlockCounter();
  static void registerOps(plat::OpTable<SensorCheckForExit>& t);
};

}  // namespace Vantorel
