#pragma once
// ToggleChangeEvents: one event for a toggle switched on, one for off.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace plat {
class Toggle;
}

namespace Vantorel {

class ToggleChangeEvents : public plat::Behaviour {
  PLAT_COMPONENT(ToggleChangeEvents, plat::Behaviour)

 public:
  plat::Event<> OnToggleOn, OnToggleOff;

  void InvokeEvent(plat::Toggle* toggle);  ///< OnToggleOn when it is on, else OnToggleOff
  static void registerOps(plat::OpTable<ToggleChangeEvents>& t);
};

}  // namespace Vantorel
