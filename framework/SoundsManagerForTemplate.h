#pragma once
// SoundsManagerForTemplate: the sound bank, one play operation per game event,
// all silent while the bank's sound switch is off. Plays through AudioManager
// on a temporary source per clip.
#include <memory>

#include "platform/core/Behaviour.h"

namespace plat {
class AudioClip;
class AudioSource;
}

namespace Vantorel {

class SoundsManagerForTemplate : public plat::Behaviour {
  PLAT_COMPONENT(SoundsManagerForTemplate, plat::Behaviour)

 public:
  using Clip = std::shared_ptr<plat::AudioClip>;
  static inline plat::Ref<SoundsManagerForTemplate> instance;
  bool updateToWavs = false;
  bool thisTemplateCanPlaySounds = true;
  bool thisTemplateCanPlayMusic = true;
  Clip soundsEffect_VuvudUze_ScrewOut, soundsEffect_VuvudUze_ScrewIn, soundsEffect_VuvudUze_ContainerFilled,
      soundsEffect_VuvudUze_ContainerIn, soundsEffect_VuvudUze_ContainerOut, soundsEffect_Level_Won,
      soundsEffect_Level_Failed, soundsEffect_Button, soundsEffect_DrillingSnd, soundsEffect_HammerSnd,
      soundsEffect_FallingSnd, soundsEffect_SweepSnd, soundsEffect_WinSnd, soundsEffect_Shuffle,
      soundsEffect_Drone, soundsEffect_FillFull;
  plat::Ref<plat::AudioSource> audioSource;  ///< the music player's source, looked up at each switch

  void awake() override { instance = this; }
  void start() override;

  void PlaySound_VuvudUze_ScrewOut() { play(soundsEffect_VuvudUze_ScrewOut); }
  void PlaySound_VuvudUze_ScrewIn() { play(soundsEffect_VuvudUze_ScrewIn); }
  void PlaySound_VuvudUze_ContainerFilled() { play(soundsEffect_VuvudUze_ContainerFilled); }
  void PlaySound_VuvudUze_ContainerIn() { play(soundsEffect_VuvudUze_ContainerIn); }
  void PlaySound_VuvudUze_ContainerOut() { play(soundsEffect_VuvudUze_ContainerOut); }
  void PlaySound_VuvudUze_Add_hole() { play(soundsEffect_DrillingSnd); }
  void PlaySound_VuvudUze_Break_Obj() { play(soundsEffect_HammerSnd); }
  void PlaySound_VuvudUze_Part_Falling() { play(soundsEffect_FallingSnd); }
  void PlaySound_VuvudUze_Sweep() { play(soundsEffect_SweepSnd); }
  void PlaySound_VuvudUze_Shuffle() { play(soundsEffect_Shuffle); }
  void PlaySound_VuvudUze_Drone() { play(soundsEffect_Drone); }
  void PlaySound_VuvudUze_FillFull() { play(soundsEffect_FillFull); }
  void PlaySound_Level_Won() { play(soundsEffect_Level_Won); }
  void PlaySound_Level_Failed() { play(soundsEffect_Level_Failed); }
  void PlaySound_VuvudUze_Completed() { play(soundsEffect_WinSnd); }
  void PlaySound_VuvudUze_Button() { play(soundsEffect_Button); }

  void SetSoundEffects(bool isOn);   ///< the settings page's sound switch (stored, saved)
  void SetMusicToggle(bool state);   ///< the settings page's music switch (stored, saved)
  void SetMusicState(bool state);    ///< plays or stops the music player
  /// The newest bank's button sound, when a bank exists.
  static void ButtonSound();
  static void registerOps(plat::OpTable<SoundsManagerForTemplate>& t);

 private:
  void play(const Clip& clip);
};

}  // namespace Vantorel
