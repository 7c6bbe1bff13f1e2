#pragma once
// ToggleSliderSound: the settings page's sound-effects switch ("SoundEnabled");
// the scene's sound bank follows it when there is one, and the setting is
// stored either way (the next bank reads it).
#include "shell/ToggleSlider.h"

class ToggleSliderSound : public ToggleSlider {
  PLAT_COMPONENT(ToggleSliderSound, ToggleSlider)

 public:
  static void registerOps(plat::OpTable<ToggleSliderSound>& t);

 protected:
  const char* key() const override;
  void apply() override;
  const char* label() const override { return "Sound"; }
};
