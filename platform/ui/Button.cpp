/*
 * Raises the click event for pointer clicks, calls from code and the "Press" operation, all
 * through the checks in press().
 */
#include "platform/ui/Button.h"

#include "platform/input/PointerEventData.h"

namespace plat {

void Button::press() {
  if (!isActiveAndEnabled() || !isInteractable()) return;
  onClick_.invoke();
}

void Button::onPointerClick(const PointerEventData& e) {
  if (e.button != 0) return;
  press();
}

void Button::registerOps(OpTable<Button>& t) { t.add("Press", &Button::press); }

}  // namespace plat
