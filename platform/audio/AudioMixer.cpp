/*
 * Keeps the enabled sources and listeners, advances the sources once per frame and publishes what
 * they play for a device to mix. frameBegin() moves the sources' times, then publish() rebuilds
 * mixVoices_; mix() reads that list and moves a separate cursor in each voice, so source time and
 * device position run apart. mixMutex_ guards only mixVoices_: the source lists, the volume and
 * the pause flag are read in publish() and not in mix().
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/base/Log.h"
#include "platform/core/Runtime.h"

namespace plat {

namespace {
template <class T>
void addRef(std::vector<Ref<T>>& list, T& item) {
  for (const Ref<T>& r : list)
    if (r.get() == &item) return;
  list.emplace_back(item);
}
template <class T>
void eraseRef(std::vector<Ref<T>>& list, T& item) {
  list.erase(std::remove_if(list.begin(), list.end(), [&](const Ref<T>& r) { return r.get() == &item || !r; }),
             list.end());
}
}  // namespace

AudioMixer::AudioMixer(Runtime& rt) : RuntimeModule(rt) {}

AudioMixer::~AudioMixer() {
  // Closing first keeps the device from calling mix() while the members it uses are destroyed.
  if (output_) output_->close();
}

void AudioMixer::frameBegin() {
  if (!paused_) {
    const float dt = runtime().time().unscaledDeltaTime;
    const std::vector<Ref<AudioSource>> list = sources_;
    for (const Ref<AudioSource>& r : list)
      if (AudioSource* s = r.get()) s->advance(dt);
  }
  if (output_) publish();
}

void AudioMixer::add(AudioSource& s) { addRef(sources_, s); }
void AudioMixer::remove(AudioSource& s) { eraseRef(sources_, s); }
void AudioMixer::add(AudioListener& l) { addRef(listeners_, l); }
void AudioMixer::remove(AudioListener& l) { eraseRef(listeners_, l); }

bool AudioMixer::hasListener() const {
  for (const Ref<AudioListener>& r : listeners_)
    if (r) return true;
  return false;
}

std::vector<AudioVoice> AudioMixer::playing() const {
  std::vector<AudioVoice> out;
  for (const Ref<AudioSource>& r : sources_)
    if (AudioSource* s = r.get()) s->voices(out);
  return out;
}

void AudioMixer::setListenerVolume(float v) { volume_ = std::clamp(v, 0.0f, 1.0f); }

void AudioMixer::setOutput(std::unique_ptr<AudioOutput> out) {
  if (output_) output_->close();
  output_.reset();
  {
    std::lock_guard<std::mutex> lock(mixMutex_);
    // Drops the cursors of the old device, so publish() starts the new one from the sources' own
    // times.
    mixVoices_.clear();
  }
  if (!out) return;
  if (!out->open(*this)) {
    Log::error("audio output could not be opened; sound stays headless");
    return;
  }
  output_ = std::move(out);
  publish();
}

void AudioMixer::publish() {
  const float master = (paused_ || !hasListener()) ? 0.0f : volume_;
  std::vector<AudioVoice> now = playing();
  std::lock_guard<std::mutex> lock(mixMutex_);
  std::vector<MixVoice> next;
  next.reserve(now.size());
  for (const AudioVoice& v : now) {
    double cursor = v.time;
    for (const MixVoice& old : mixVoices_)
      if (old.id == v.id) cursor = old.cursor;  // the device keeps its own position
    next.push_back({v.id, v.clip, cursor, v.muted ? 0.0f : v.volume * master, v.pitch, v.loop});
  }
  mixVoices_ = std::move(next);
}

int AudioMixer::mix(float* out, int frames, int channels, int sampleRate) {
  if (!out || frames <= 0 || channels <= 0 || sampleRate <= 0) return 0;
  std::fill(out, out + static_cast<size_t>(frames) * static_cast<size_t>(channels), 0.0f);
  std::lock_guard<std::mutex> lock(mixMutex_);
  const double tick = 1.0 / sampleRate;
  for (MixVoice& v : mixVoices_) {
    const AudioClip& c = *v.clip;
    const double len = c.length();
    for (int f = 0; f < frames; ++f) {
      if (v.cursor >= len) {
        // A voice that has ended leaves the rest of the buffer silent. A loop keeps its overshoot:
        // cursor 2.5 in a 2 second clip becomes 0.5. Length 0 stops here too, since fmod by 0
        // gives NaN.
        if (!v.loop || len <= 0) break;
        v.cursor = std::fmod(v.cursor, len);
      }
      // A voice with gain 0 skips the sampling but still moves its cursor, so it comes back at the
      // right place.
      if (v.gain > 0 && c.hasSamples()) {
        // Cursor 0.5 at 44100 Hz reads index 22050. A mono clip feeds each output channel; a
        // stereo clip on four channels gives 0, 1, 0, 1.
        const int src = static_cast<int>(v.cursor * c.sampleRate());
        for (int ch = 0; ch < channels; ++ch)
          out[f * channels + ch] += v.gain * c.sample(src, c.channels() == 1 ? 0 : ch % c.channels());
      }
      v.cursor += tick * v.pitch;
    }
  }
  // Voices add up and can leave the range: 0.8 + 0.7 = 1.5 is cut to 1.
  for (int i = 0; i < frames * channels; ++i) out[i] = std::clamp(out[i], -1.0f, 1.0f);
  return frames;
}

}  // namespace plat
