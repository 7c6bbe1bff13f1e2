#pragma once
// ToggleSliderMusic: the settings page's music switch ("MusicEnabled", and the
// music player's own "MusicToggle"); it plays or stops the scene's music when
// a sound bank is there.
#include "shell/ToggleSlider.h"

class ToggleSliderMusic : public ToggleSlider {
  PLAT_COMPONENT(ToggleSliderMusic, ToggleSlider)

 public:
  static void registerOps(plat::OpTable<ToggleSliderMusic>& t);

 protected:
  const char* key() const override;
  void apply() override;
  void store() override;
  const char* label() const override { return "Music"; }
};
