#pragma once
// AnimationState: one clip as a player holds it: its own time, speed, wrap
// mode and playing flag. advance() moves the time and reports the events the
// move crossed.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/anim/AnimationClip.h"

namespace plat {

class AnimationState {
 public:
  AnimationState(std::string name, std::shared_ptr<AnimationClip> clip);

  const std::string& name() const { return name_; }                       ///< name the player knows it by
  const std::shared_ptr<AnimationClip>& clip() const { return clip_; }    ///< the clip (never null)
  float length() const { return clip_->length(); }                        ///< the clip's length
  float time() const { return time_; }                                    ///< seconds into the clip
  void setTime(float t);                                                  ///< moves without firing events (clamped to >= 0)
  float normalizedTime() const;                                           ///< time / length (0 for an empty clip)
  float speed() const { return speed_; }                                  ///< time multiplier, default 1
  void setSpeed(float s);                                                 ///< negative speeds are refused with a log
  WrapMode wrapMode() const { return wrap_; }                             ///< from the clip unless changed
  void setWrapMode(WrapMode w) { wrap_ = w; }
  bool playing() const { return playing_; }                               ///< started and not stopped or ended

  /// Starts from time 0; `frame` is the frame count at the call (the frame it starts in adds no time).
  void start(int64_t frame);
  /// Stops and rewinds to 0.
  void halt();
  /// Adds dt seconds (times speed) unless the state started in `frame`; appends the crossed events.
  /// Returns true when a once clip reached its end (the state then stops).
  bool advance(float dt, int64_t frame, std::vector<AnimationEvent>& fired);
  /// Time at which to sample the pose now (the end of a finished once clip, else the time).
  float poseTime() const { return poseTime_; }

 private:
  std::string name_;
  std::shared_ptr<AnimationClip> clip_;
  float time_ = 0;
  float poseTime_ = 0;
  float speed_ = 1;
  WrapMode wrap_;
  bool playing_ = false;
  bool fresh_ = false;  // events at the current time have not fired yet
  int64_t startFrame_ = -1;
};

}  // namespace plat
