/*
 * Supplies just the key and the toggle operation, since this switch's apply has no effect.
 */
#include "shell/ToggleSliderVibrate.h"

#include "framework/GameSettings.h"

void ToggleSliderVibrate::registerOps(plat::OpTable<ToggleSliderVibrate>& t) {
  t.add("Toggle", &ToggleSliderVibrate::Toggle);
}

const char* ToggleSliderVibrate::key() const { return Vantorel::GameSettings::kVibrateKey; }
