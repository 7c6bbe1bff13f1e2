#pragma once
// AudioManager: the audio facade. Each played clip gets a temporary audio
// source of its own on the sound-effect object, removed 0.5 s after the clip.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

namespace plat {
class AudioClip;
}

namespace Vantorel {

class AudioManager : public plat::Behaviour {
  PLAT_COMPONENT(AudioManager, plat::Behaviour)

 public:
  using Clip = std::shared_ptr<plat::AudioClip>;
  static inline plat::Ref<AudioManager> Instance;
  bool canPlaySounds = true;
  bool canPlayMusic = true;
  plat::Ref<plat::GameObject> soundEffectSource;  ///< receives the temporary sources (own object when unset)
  plat::Ref<plat::GameObject> MusicEffectSource;  ///< the music player object
  std::vector<Clip> soundEffects;                 ///< clips played by name

  void awake() override { Instance = this; }
  void PlaySoundEffect(const Clip& soundClip);        ///< on a temporary source
  void LowPlaySoundEffect(const Clip& soundClip);     ///< the same at volume 0.2
  void PlaySoundEffect(const std::string& nameOfSoundClip);  ///< a named clip; its source stays
  void DisableAllSoundEffects();                      ///< silences and removes every effect source

 private:
  plat::GameObject& effectHost();
  void playTemporary(const Clip& clip, float volume);
};

}  // namespace Vantorel
