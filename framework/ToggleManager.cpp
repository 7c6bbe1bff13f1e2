/*
 * Reads two stored switches and applies them to the scene. The Change methods write the opposite
 * of the current flag and then call the matching Check method, so a change takes the same path as
 * loading in awake. The flags must therefore have been read by a Check method before a Change
 * method relies on them.
 */
#include "framework/ToggleManager.h"

#include "framework/SoundsManagerForTemplate.h"
#include "platform/anim/Animation.h"
#include "platform/audio/AudioListener.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"

using plat::Prefs;

namespace Vantorel {

void ToggleManager::registerOps(plat::OpTable<ToggleManager>& t) {
  t.add("CheckSound", &ToggleManager::CheckSound);
  t.add("CheckVibration", &ToggleManager::CheckVibration);
  t.add("ChangeToggle_Sound", &ToggleManager::ChangeToggle_Sound);
  t.add("ChangeToggle_Vibration", &ToggleManager::ChangeToggle_Vibration);
}

void ToggleManager::awake() {
  // The listener has to be found before CheckSound, which enables or disables it.
  audioListener = gameObject().runtime().findObjectOfType<plat::AudioListener>(true);
  CheckSound();
  CheckVibration();
}

void ToggleManager::CheckSound() {
  // The stored value means "off", so a missing key reads as 0 and leaves sound on.
  isSoundOn = Prefs::getInt(soundSaveString, 0) == 0;
  if (auto* bank = getComponentInParent<SoundsManagerForTemplate>(true)) bank->thisTemplateCanPlaySounds = isSoundOn;
  if (audioListener) audioListener->setEnabled(isSoundOn);
  if (soundToggleAnim) soundToggleAnim->play(isSoundOn ? "ToggleOn" : "ToggleOff");
}

void ToggleManager::CheckVibration() {
  const int stored = Prefs::getInt(vibrationSaveString, 0);
  isVibrationOn = stored == 0;
  if (vibrationToggleAnim) vibrationToggleAnim->play(stored != 0 ? "ToggleOff" : "ToggleOn");
}

void ToggleManager::ChangeToggle_Sound() {
  // Storing isSoundOn unnegated flips the setting: while sound is on this writes 1, which
  // CheckSound reads back as off.
  Prefs::setInt(soundSaveString, isSoundOn ? 1 : 0);
  CheckSound();
}

void ToggleManager::ChangeToggle_Vibration() {
  Prefs::setInt(vibrationSaveString, isVibrationOn ? 1 : 0);
  CheckVibration();
}

}  // namespace Vantorel
