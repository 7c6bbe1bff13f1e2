/*
 * Plays sounds by adding an AudioSource per clip to one host object, soundEffectSource or else
 * this object. canPlaySounds gates every play; DisableAllSoundEffects clears it and no method here
 * sets it back.
 */
#include "framework/AudioManager.h"

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace Vantorel {

plat::GameObject& AudioManager::effectHost() { return soundEffectSource ? *soundEffectSource : gameObject(); }

void AudioManager::playTemporary(const Clip& clip, float volume) {
  if (!canPlaySounds || !clip) return;
  auto* src = effectHost().addComponent<plat::AudioSource>();
  src->setPlayOnAwake(false);
  src->setClip(clip);
  src->setVolume(volume);
  src->play();
  // The half second of slack keeps the source past the clip's end: a 2 s clip is removed after 2.5
  // s.
  gameObject().runtime().destroy(src, clip->length() + 0.5f);
}

void AudioManager::PlaySoundEffect(const Clip& soundClip) { playTemporary(soundClip, 1.0f); }
void AudioManager::LowPlaySoundEffect(const Clip& soundClip) { playTemporary(soundClip, 0.2f); }

void AudioManager::PlaySoundEffect(const std::string& nameOfSoundClip) {
  if (!canPlaySounds) return;
  for (const Clip& c : soundEffects) {
    // Null entries are skipped and the first clip with the name wins; an unknown name plays
    // nothing.
    if (!c || c->name() != nameOfSoundClip) continue;
    auto* src = effectHost().addComponent<plat::AudioSource>();
    src->setPlayOnAwake(false);
    src->setClip(c);
    src->play();
    return;
  }
}

void AudioManager::DisableAllSoundEffects() {
  canPlaySounds = false;
  // Takes every AudioSource on the host, including any not added by this class.
  for (auto* s : effectHost().getComponents<plat::AudioSource>()) gameObject().runtime().destroy(s);
}

}  // namespace Vantorel
