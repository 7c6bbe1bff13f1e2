#pragma once
// VideoPlayer: plays a video clip in real (unscaled) time, like sound, and
// raises loopPointReached each time the clip reaches its end: a looping player
// starts over, any other stops. A clip of length 0 never ends. Headless, a
// clip is prepared at once.
#include <memory>

#include "platform/audio/VideoClip.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace plat {

class VideoPlayer : public Behaviour {
  PLAT_COMPONENT(VideoPlayer, Behaviour)

 public:
  VideoPlayer() = default;
  VideoPlayer(const VideoPlayer& o);  ///< copies the settings, clip and event bindings; the copy is not playing

  const std::shared_ptr<VideoClip>& clip() const { return clip_; }
  void setClip(std::shared_ptr<VideoClip> c);         ///< stops and unprepares
  bool playOnAwake() const { return playOnAwake_; }    ///< plays when enabled (default true)
  void setPlayOnAwake(bool on) { playOnAwake_ = on; }
  bool isLooping() const { return looping_; }
  void setLooping(bool on) { looping_ = on; }
  float playbackSpeed() const { return speed_; }       ///< default 1
  void setPlaybackSpeed(float s);                      ///< negative speeds are refused with a log

  void prepare();                                      ///< readies the clip (logged without one)
  bool isPrepared() const { return prepared_; }
  void play();                                         ///< prepares when needed, then plays (logged when disabled or without a clip)
  void pause();
  void stop();                                         ///< stops and rewinds to 0
  bool isPlaying() const { return playing_; }
  bool isPaused() const { return prepared_ && !playing_ && time_ > 0; }
  double time() const { return time_; }                ///< seconds into the clip
  void setTime(double t);                              ///< clamped to the clip
  double length() const { return clip_ ? clip_->length() : 0.0; }

  Event<> loopPointReached;                            ///< the clip reached its end
  Event<> prepareCompleted;                            ///< prepare() finished

  /// Moves the video on by dt real seconds; called by the video module.
  void advance(float dt);

  void onEnable() override;
  void onDisable() override;

  static void registerOps(OpTable<VideoPlayer>& t);

 private:
  std::shared_ptr<VideoClip> clip_;
  bool playOnAwake_ = true;
  bool looping_ = false;
  float speed_ = 1;
  bool prepared_ = false;
  bool playing_ = false;
  double time_ = 0;
};

}  // namespace plat
