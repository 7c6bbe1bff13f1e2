#pragma once
// AudioMixer: the runtime's sound module. At the start of every frame it moves
// the enabled audio sources on by the frame's real (unscaled) time, so sound is
// not frozen by time scale 0 (the listener's pause freezes it), and publishes
// what plays for a device to mix. Headless by default: it only reports
// (playing()); an AudioOutput, when set, pulls samples through mix().
#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio/AudioOutput.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Ref.h"
#include "platform/core/RuntimeModule.h"

namespace plat {

class AudioSource;
class AudioListener;

class AudioMixer : public RuntimeModule {
 public:
  explicit AudioMixer(Runtime& rt);
  ~AudioMixer() override;
  void frameBegin() override;

  void add(AudioSource& s);              ///< an enabled source (its onEnable)
  void remove(AudioSource& s);           ///< a disabled or destroyed source
  void add(AudioListener& l);
  void remove(AudioListener& l);
  bool hasListener() const;              ///< an enabled listener exists (without one nothing is heard)

  /// Every sound playing now, in the order the sources were enabled.
  std::vector<AudioVoice> playing() const;

  float listenerVolume() const { return volume_; }     ///< master volume 0..1
  void setListenerVolume(float v);                     ///< clamped to 0..1
  bool paused() const { return paused_; }              ///< every source frozen and silent
  void setPaused(bool p) { paused_ = p; }

  /// Sets the device (null for none); the previous one is closed. An output that fails to open is dropped.
  void setOutput(std::unique_ptr<AudioOutput> out);
  AudioOutput* output() const { return output_.get(); }
  /// Fills `frames` interleaved frames of `channels` at `sampleRate` with the published sounds and moves
  /// the device's own play positions on. Safe to call from the device thread. Returns frames written.
  int mix(float* out, int frames, int channels, int sampleRate);

 private:
  struct MixVoice {
    uint64_t id;
    std::shared_ptr<AudioClip> clip;
    double cursor;  // seconds into the clip as heard by the device
    float gain;
    float pitch;
    bool loop;
  };
  void publish();

  std::vector<Ref<AudioSource>> sources_;
  std::vector<Ref<AudioListener>> listeners_;
  float volume_ = 1;
  bool paused_ = false;
  std::unique_ptr<AudioOutput> output_;
  std::mutex mixMutex_;
  std::vector<MixVoice> mixVoices_;
};

}  // namespace plat
