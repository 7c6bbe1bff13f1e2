/*
 * Runs a two-state switch whose key, effect and label come from the subclass. start and Toggle
 * both go through redraw, apply and store in that order, and isToggled is the one state all three
 * read.
 */
#include "shell/ToggleSlider.h"

#include "framework/GameSettings.h"
#include "platform/base/Log.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"

using Vantorel::GameSettings;

void ToggleSlider::start() {
  isToggled = GameSettings::IsOn(key());
  redraw();
  if (ToggleBtn) {
    // The button's listener can outlive this switch, so it checks a Ref before toggling.
    plat::Ref<ToggleSlider> self(this);
    ToggleBtn->onClick().addListener([self] {
      if (self) self->Toggle();
    });
  }
  apply();
  // store is virtual and an override may write several values, so the batch is opened here around
  // the whole call.
  plat::Prefs::batch([&] { store(); });
  plat::Log::info(label(), " switch: ", isToggled ? "on" : "off");
}

void ToggleSlider::Toggle() {
  isToggled = !isToggled;
  redraw();
  apply();
  plat::Prefs::batch([&] { store(); });
  plat::Prefs::save();
  plat::Log::info(label(), " switch: ", isToggled ? "on" : "off");
}

void ToggleSlider::store() { GameSettings::Set(key(), isToggled); }

void ToggleSlider::redraw() {
  // Without an image or both sprites only the picture is skipped; the setting still changes.
  if (!btn || Img.size() < 2) return;
  btn->setSprite(Img[isToggled ? 0 : 1]);
}
