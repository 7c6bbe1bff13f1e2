/*
 * Plays one clip per game event and carries the sound and music switches. Every play operation
 * hands its clip to one shared gate, which tests the bank's own sound flag; start fills that flag
 * from the settings and the sound switch updates it. Music takes another path: the audio manager
 * holds the player object, and its source is started or stopped directly.
 */
#include "framework/SoundsManagerForTemplate.h"

#include "framework/AudioManager.h"
#include "framework/GameSettings.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"

using plat::Prefs;

namespace Vantorel {

void SoundsManagerForTemplate::registerOps(plat::OpTable<SoundsManagerForTemplate>& t) {
  using S = SoundsManagerForTemplate;
  t.add("PlaySound_VuvudUze_ScrewOut", &S::PlaySound_VuvudUze_ScrewOut);
  t.add("PlaySound_VuvudUze_ScrewIn", &S::PlaySound_VuvudUze_ScrewIn);
  t.add("PlaySound_VuvudUze_ContainerFilled", &S::PlaySound_VuvudUze_ContainerFilled);
  t.add("PlaySound_VuvudUze_ContainerIn", &S::PlaySound_VuvudUze_ContainerIn);
  t.add("PlaySound_VuvudUze_ContainerOut", &S::PlaySound_VuvudUze_ContainerOut);
  t.add("PlaySound_VuvudUze_Add_hole", &S::PlaySound_VuvudUze_Add_hole);
  t.add("PlaySound_VuvudUze_Break_Obj", &S::PlaySound_VuvudUze_Break_Obj);
  t.add("PlaySound_VuvudUze_Part_Falling", &S::PlaySound_VuvudUze_Part_Falling);
  t.add("PlaySound_VuvudUze_Sweep", &S::PlaySound_VuvudUze_Sweep);
  t.add("PlaySound_VuvudUze_Shuffle", &S::PlaySound_VuvudUze_Shuffle);
  t.add("PlaySound_VuvudUze_Drone", &S::PlaySound_VuvudUze_Drone);
  t.add("PlaySound_VuvudUze_FillFull", &S::PlaySound_VuvudUze_FillFull);
  t.add("PlaySound_Level_Won", &S::PlaySound_Level_Won);
  t.add("PlaySound_Level_Failed", &S::PlaySound_Level_Failed);
  t.add("PlaySound_VuvudUze_Completed", &S::PlaySound_VuvudUze_Completed);
  t.add("PlaySound_VuvudUze_Button", &S::PlaySound_VuvudUze_Button);
  t.add("SetSoundEffects", &S::SetSoundEffects);
  t.add("SetMusicToggle", &S::SetMusicToggle);
  t.add("SetMusicState", &S::SetMusicState);
}

void SoundsManagerForTemplate::start() {
  // The stored setting replaces whatever value the flag had before.
  thisTemplateCanPlaySounds = GameSettings::SoundOn();
  // A player that is already set is kept; the tag search only fills a gap, and SetMusicState
  // relies on the result.
  if (AudioManager::Instance && !AudioManager::Instance->MusicEffectSource)
    AudioManager::Instance->MusicEffectSource = gameObject().runtime().findWithTag("Music");
  thisTemplateCanPlayMusic = GameSettings::MusicOn();
}

void SoundsManagerForTemplate::play(const Clip& clip) {
  // The mute test comes first, so a silent bank does not warn about a missing audio manager.
  if (!thisTemplateCanPlaySounds) return;
  if (!AudioManager::Instance) {
    plat::Log::warning("sound bank '", name(), "': no audio manager in the scene");
    return;
  }
  AudioManager::Instance->PlaySoundEffect(clip);
}

void SoundsManagerForTemplate::ButtonSound() {
  // This goes through the ordinary play operation, so the newest bank's sound flag applies here as
  // well.
  if (instance) instance->PlaySound_VuvudUze_Button();
}

void SoundsManagerForTemplate::SetSoundEffects(bool isOn) {
  // The flag must change along with the stored setting, because play() looks at the flag alone and
  // would otherwise keep the old state.
  thisTemplateCanPlaySounds = isOn;
  GameSettings::Set(GameSettings::kSoundKey, isOn);
  Prefs::save();
}

void SoundsManagerForTemplate::SetMusicToggle(bool state) {
  // SetMusicState only logs and returns when it finds no player, so the choice is stored either
  // way.
  SetMusicState(state);
  Prefs::setInt("MusicToggle", state ? 1 : 0);
  Prefs::save();
}

void SoundsManagerForTemplate::SetMusicState(bool state) {
  plat::GameObject* music = AudioManager::Instance ? AudioManager::Instance->MusicEffectSource.get() : nullptr;
  // The source is looked up on each switch and becomes null when the player or its source is
  // missing, so an earlier one is not reused.
  audioSource = music ? music->getComponent<plat::AudioSource>() : nullptr;
  if (!audioSource) {
    plat::Log::info("sound bank: no music player found");
    return;
  }
  if (state) audioSource->play();
  else audioSource->stop();
}

}  // namespace Vantorel
