/*
 * Keeps a mute flag in Prefs and copies it to the bank's thisTemplateCanPlaySounds. Both setters
 * only write the flag and then call SetSoundManager, so storage, bank and image stay in step.
 * Without a bank above, none of them does anything.
 */
#include "framework/AudioButton.h"

#include "framework/SoundsManagerForTemplate.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"

using plat::Prefs;

namespace Vantorel {

void AudioButton::registerOps(plat::OpTable<AudioButton>& t) {
  t.add("SetSoundManager", &AudioButton::SetSoundManager);
  t.add("ChangeAudioSetting", static_cast<void (AudioButton::*)()>(&AudioButton::ChangeAudioSetting));
  t.add("ChangeAudioSettingTo", static_cast<void (AudioButton::*)(bool)>(&AudioButton::ChangeAudioSetting));
}

// The bank's name is part of the key, so renaming the bank object loses its stored choice.
std::string AudioButton::key() const { return saveStringPrefix + (soundsManager ? soundsManager->name() : ""); }

void AudioButton::start() {
  if (transform().childCount() > 1) offImage = &transform().child(1)->gameObject();
  soundsManager = getComponentInParent<SoundsManagerForTemplate>(true);
  SetSoundManager();
}

void AudioButton::SetSoundManager() {
  if (!soundsManager) return;
  // A missing entry reads as 0, which means sound on.
  const bool muted = Prefs::getInt(key(), 0) != 0;
  soundsManager->thisTemplateCanPlaySounds = !muted;
  if (offImage) offImage->setActive(!muted);
}

void AudioButton::ChangeAudioSetting() {
  if (!soundsManager) return;
  Prefs::setInt(key(), Prefs::getInt(key(), 0) == 0 ? 1 : 0);
  SetSoundManager();
}

void AudioButton::ChangeAudioSetting(bool isOn) {
  if (!soundsManager) return;
  Prefs::setInt(key(), isOn ? 0 : 1);
  SetSoundManager();
}

}  // namespace Vantorel
