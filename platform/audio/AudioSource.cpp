/*
 * Tracks the play position of one main clip and of a list of one-shots, and reports them as
 * voices. advance() moves both by the same pitch-scaled step and drops what has ended; voices()
 * then describes the rest. play() and playOneShot() take a fresh id each time, by which the mixer
 * tells a restarted sound from one still running. onEnable() registers with the mixer, and
 * onDisable() stops everything before leaving it.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioMixer.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace plat {

namespace {
uint64_t nextVoiceId() {
  // Counting starts at 1, so the default voiceId_ of 0 is never handed out.
  static uint64_t next = 0;
  return ++next;
}
}  // namespace

AudioSource::AudioSource(const AudioSource& o)
    : Behaviour(o),
      clip_(o.clip_),
      volume_(o.volume_),
      pitch_(o.pitch_),
      loop_(o.loop_),
      mute_(o.mute_),
      playOnAwake_(o.playOnAwake_) {}

void AudioSource::setClip(std::shared_ptr<AudioClip> c) {
  // Setting the same clip again lets it play on. A different one leaves the one-shots and the
  // pause flag alone.
  if (c == clip_) return;
  clip_ = std::move(c);
  playing_ = false;
  time_ = 0;
}

void AudioSource::setVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioSource::setPitch(float p) { pitch_ = std::clamp(p, 0.0f, 3.0f); }

void AudioSource::play() {
  if (!isActiveAndEnabled()) {
    Log::warning("AudioSource on '", name(), "': cannot play while disabled or inactive");
    return;
  }
  if (!clip_) {
    Log::warning("AudioSource on '", name(), "': play without a clip");
    return;
  }
  playing_ = true;
  // Also releases one-shots that pause() was holding.
  paused_ = false;
  time_ = 0;
  voiceId_ = nextVoiceId();
}

void AudioSource::playOneShot(std::shared_ptr<AudioClip> c, float volumeScale) {
  if (!c) {
    Log::error("AudioSource on '", name(), "': playOneShot without a clip");
    return;
  }
  if (!isActiveAndEnabled()) {
    Log::warning("AudioSource on '", name(), "': cannot play a one-shot while disabled or inactive");
    return;
  }
  // A paused source accepts the one-shot but holds it at 0 until unPause() or play().
  oneShots_.push_back({nextVoiceId(), std::move(c), std::max(0.0f, volumeScale), 0.0f});
}

void AudioSource::stop() {
  playing_ = false;
  paused_ = false;
  time_ = 0;
  oneShots_.clear();
}

void AudioSource::pause() { paused_ = true; }

void AudioSource::unPause() { paused_ = false; }

bool AudioSource::isPlaying() const { return !paused_ && (playing_ || !oneShots_.empty()); }

void AudioSource::setTime(float t) {
  const float len = clip_ ? clip_->length() : 0.0f;
  time_ = std::clamp(t, 0.0f, len);
}

void AudioSource::advance(float dt) {
  if (paused_ || dt <= 0) return;
  const float step = dt * pitch_;
  if (playing_ && clip_) {
    const float len = clip_->length();
    time_ += step;
    if (time_ >= len) {
      // In a 2 second clip, 1.9 + 0.3 wraps to 0.2 when looping; otherwise the clip ends and
      // rewinds to 0. A looping clip of length 0 ends too, because fmod by 0 would give NaN.
      if (loop_ && len > 0) {
        time_ = std::fmod(time_, len);
      } else {
        playing_ = false;
        time_ = 0;
      }
    }
  }
  for (OneShot& s : oneShots_) s.time += step;
  oneShots_.erase(std::remove_if(oneShots_.begin(), oneShots_.end(),
                                 [](const OneShot& s) { return s.time >= s.clip->length(); }),
                  oneShots_.end());
}

void AudioSource::voices(std::vector<AudioVoice>& out) const {
  if (paused_) return;
  Ref<AudioSource> self(const_cast<AudioSource*>(this));
  if (playing_ && clip_) out.push_back({voiceId_, self, clip_, time_, volume_, pitch_, loop_, false, mute_});
  for (const OneShot& s : oneShots_)
    out.push_back({s.id, self, s.clip, s.time, volume_ * s.volumeScale, pitch_, false, true, mute_});
}

void AudioSource::onEnable() {
  gameObject().runtime().module<AudioMixer>().add(*this);
  if (playOnAwake_ && clip_) play();
}

void AudioSource::onDisable() {
  stop();
  // The lookup can give null, and then there is no list to leave.
  if (AudioMixer* m = gameObject().runtime().findModule<AudioMixer>()) m->remove(*this);
}

void AudioSource::registerOps(OpTable<AudioSource>& t) {
  t.add("Play", &AudioSource::play);
  t.add("Stop", &AudioSource::stop);
  t.add("Pause", &AudioSource::pause);
  t.add("UnPause", &AudioSource::unPause);
}

}  // namespace plat
