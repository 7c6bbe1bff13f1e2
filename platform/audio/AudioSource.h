#pragma once
// AudioSource: plays its clip, and any number of one-shot clips on top of it,
// while active and enabled. Sources advance in real (unscaled) time, so a
// time scale of 0 does not freeze sound; AudioListener::setPause does.
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioVoice.h"
#include "platform/core/Behaviour.h"

namespace plat {

class AudioSource : public Behaviour {
  PLAT_COMPONENT(AudioSource, Behaviour)

 public:
  AudioSource() = default;
  AudioSource(const AudioSource& o);  ///< copies the settings and clip; the copy is not playing

  const std::shared_ptr<AudioClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<AudioClip> c);        ///< changing the clip stops the playing one
  float volume() const { return volume_; }           ///< 0..1, default 1
  void setVolume(float v);                           ///< clamped to 0..1
  float pitch() const { return pitch_; }             ///< playback rate, default 1
  void setPitch(float p);                            ///< clamped to 0..3
  bool loop() const { return loop_; }
  void setLoop(bool on) { loop_ = on; }
  bool mute() const { return mute_; }                ///< plays silently
  void setMute(bool on) { mute_ = on; }
  bool playOnAwake() const { return playOnAwake_; }  ///< plays the clip when enabled (default true)
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }

  void play();                                       ///< the clip from the start (logged when disabled or without a clip)
  void playOneShot(std::shared_ptr<AudioClip> c, float volumeScale = 1);  ///< a clip over whatever plays
  void stop();                                       ///< the clip and every one-shot
  void pause();                                      ///< holds the clip and the one-shots where they are
  void unPause();
  bool isPaused() const { return paused_; }
  bool isPlaying() const;                            ///< the clip or a one-shot plays (paused sources do not)
  float time() const { return time_; }               ///< seconds into the clip
  void setTime(float t);                             ///< clamped to the clip
  size_t oneShotCount() const { return oneShots_.size(); }

  /// Moves every sound by dt real seconds (times the pitch); called by the mixer.
  void advance(float dt);
  /// Appends what this source plays now.
  void voices(std::vector<AudioVoice>& out) const;

  void onEnable() override;
  void onDisable() override;

  static void registerOps(OpTable<AudioSource>& t);

 private:
  struct OneShot {
    uint64_t id;
    std::shared_ptr<AudioClip> clip;
    float volumeScale;
    float time;
  };

  std::shared_ptr<AudioClip> clip_;
  float volume_ = 1;
  float pitch_ = 1;
  bool loop_ = false;
  bool mute_ = false;
  bool playOnAwake_ = true;
  bool playing_ = false;
  bool paused_ = false;
  float time_ = 0;
  uint64_t voiceId_ = 0;
  std::vector<OneShot> oneShots_;
};

}  // namespace plat
