/*
 * Connects listener components to their runtime's mixer and forwards the static volume and pause
 * calls to the current runtime's mixer, which holds those values.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace plat {

namespace {
// Logs and returns null without a current runtime; getters then fall back to volume 1 and not
// paused, and setters do nothing.
AudioMixer* currentMixer(const char* what) {
  Runtime* rt = Runtime::tryCurrent();
  if (!rt) {
    Log::error("AudioListener.", what, ": no runtime");
    return nullptr;
  }
  return &rt->module<AudioMixer>();
}
}  // namespace

float AudioListener::volume() {
  AudioMixer* m = currentMixer("volume");
  return m ? m->listenerVolume() : 1.0f;
}

void AudioListener::setVolume(float v) {
  if (AudioMixer* m = currentMixer("setVolume")) m->setListenerVolume(v);
}

bool AudioListener::pause() {
  AudioMixer* m = currentMixer("pause");
  return m && m->paused();
}

void AudioListener::setPause(bool p) {
  if (AudioMixer* m = currentMixer("setPause")) m->setPaused(p);
}

void AudioListener::onEnable() { gameObject().runtime().module<AudioMixer>().add(*this); }

void AudioListener::onDisable() {
  // Disabling does nothing more when the runtime has no mixer to leave.
  if (AudioMixer* m = gameObject().runtime().findModule<AudioMixer>()) m->remove(*this);
}

}  // namespace plat
