#pragma once
// DropdownChangeEvents: one event per dropdown value 0..3.
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace plat {
class Dropdown;
}

namespace Vantorel {

class DropdownChangeEvents : public plat::Behaviour {
  PLAT_COMPONENT(DropdownChangeEvents, plat::Behaviour)

 public:
  plat::Event<> OnValueIs0, OnValueIs1, OnValueIs2, OnValueIs3;

  /// Raises OnValueIsN for the selected value N in 0..3; nothing for other values.
  void InvokeEvent(plat::Dropdown* dropdown);
  static void registerOps(plat::OpTable<DropdownChangeEvents>& t);
};

}  // namespace Vantorel
