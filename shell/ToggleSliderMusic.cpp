/*
 * Adds to the shared switch the music bank's state and a second stored value.
 */
#include "shell/ToggleSliderMusic.h"

#include "framework/GameSettings.h"
#include "framework/SoundsManagerForTemplate.h"
#include "platform/core/Prefs.h"

void ToggleSliderMusic::registerOps(plat::OpTable<ToggleSliderMusic>& t) { t.add("Toggle", &ToggleSliderMusic::Toggle); }

const char* ToggleSliderMusic::key() const { return Vantorel::GameSettings::kMusicKey; }

void ToggleSliderMusic::apply() {
  if (auto* bank = Vantorel::SoundsManagerForTemplate::instance.get()) bank->SetMusicState(isToggled);
}

void ToggleSliderMusic::store() {
  // The base writes the value under key() first; the second write mirrors it as 1 or 0, inside the
  // batch the caller opened.
  ToggleSlider::store();
  plat::Prefs::setInt("MusicToggle", isToggled ? 1 : 0);
}
