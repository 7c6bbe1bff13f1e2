/*
 * Gives the shared switch its sound key and effect.
 */
#include "shell/ToggleSliderSound.h"

#include "framework/GameSettings.h"
#include "framework/SoundsManagerForTemplate.h"

void ToggleSliderSound::registerOps(plat::OpTable<ToggleSliderSound>& t) { t.add("Toggle", &ToggleSliderSound::Toggle); }

const char* ToggleSliderSound::key() const { return Vantorel::GameSettings::kSoundKey; }

void ToggleSliderSound::apply() {
  // Sets only a flag on the bank; without a bank the base class still stores the setting.
  if (auto* bank = Vantorel::SoundsManagerForTemplate::instance.get()) bank->thisTemplateCanPlaySounds = isToggled;
}
