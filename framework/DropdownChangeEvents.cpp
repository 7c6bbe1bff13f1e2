/*
 * Maps a dropdown's selected index to one of four events.
 */
#include "framework/DropdownChangeEvents.h"

#include "platform/ui/Dropdown.h"

namespace Vantorel {

void DropdownChangeEvents::registerOps(plat::OpTable<DropdownChangeEvents>& t) {
  t.add("InvokeEvent", &DropdownChangeEvents::InvokeEvent);
}

void DropdownChangeEvents::InvokeEvent(plat::Dropdown* dropdown) {
  if (!dropdown) return;
  // Indexed by the value, so the order here and the bound of 4 below must stay in step.
  plat::Event<>* events[] = {&OnValueIs0, &OnValueIs1, &OnValueIs2, &OnValueIs3};
  const int v = dropdown->value();
  if (v >= 0 && v < 4) events[v]->invoke();
}

}  // namespace Vantorel
