#pragma once
// ToggleSliderVibrate: the settings page's vibration switch ("VibrateEnabled");
// seated screws read it.
#include "shell/ToggleSlider.h"

class ToggleSliderVibrate : public ToggleSlider {
  PLAT_COMPONENT(ToggleSliderVibrate, ToggleSlider)

 public:
  static void registerOps(plat::OpTable<ToggleSliderVibrate>& t);

 protected:
  const char* key() const override;
  void apply() override {}
  const char* label() const override { return "Vibration"; }
};
