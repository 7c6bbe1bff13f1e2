/*
 * Turns a toggle's current state into one of two events; a null toggle raises neither.
 */
#include "framework/ToggleChangeEvents.h"

#include "platform/ui/Toggle.h"

namespace Vantorel {

void ToggleChangeEvents::registerOps(plat::OpTable<ToggleChangeEvents>& t) {
  t.add("InvokeEvent", &ToggleChangeEvents::InvokeEvent);
}

void ToggleChangeEvents::InvokeEvent(plat::Toggle* toggle) {
  if (!toggle) return;
  (toggle->isOn() ? OnToggleOn : OnToggleOff).invoke();
}

}  // namespace Vantorel
