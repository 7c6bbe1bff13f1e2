/*
 * Moves one clip's playback time forward and collects the events the move crosses. The fresh_ flag
 * makes the next event range include its start; otherwise ranges exclude it, so an event on a
 * boundary between two steps fires once. The pose time is kept apart from the playback time
 * because it must stay within the clip.
 */
#include "platform/anim/AnimationState.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"

namespace plat {

namespace {
// More loops than this in one frame only repeat the same events; they are skipped.
constexpr int kMaxLoopsPerAdvance = 64;
}  // namespace

AnimationState::AnimationState(std::string name, std::shared_ptr<AnimationClip> clip)
    : name_(std::move(name)), clip_(std::move(clip)), wrap_(clip_->wrapMode()) {}

// With length 2, setting 5 gives time 1 when looping; otherwise the time stays 5 and the pose is
// taken at 2.
void AnimationState::setTime(float t) {
  time_ = std::max(0.0f, t);
  if (wrap_ == WrapMode::Loop && length() > 0) time_ = std::fmod(time_, length());
  poseTime_ = std::min(time_, length());
  fresh_ = false;
}

float AnimationState::normalizedTime() const {
  const float len = length();
  return len > 0 ? time_ / len : 0.0f;
}

void AnimationState::setSpeed(float s) {
  if (s < 0) {
    Log::error("animation state '", name_, "': negative speed ", s, " refused");
    return;
  }
  speed_ = s;
}

void AnimationState::start(int64_t frame) {
  playing_ = true;
  fresh_ = true;
  time_ = 0;
  poseTime_ = 0;
  startFrame_ = frame;
}

// poseTime_ is left alone, so the end pose can still be read after a once clip stops.
void AnimationState::halt() {
  playing_ = false;
  fresh_ = false;
  time_ = 0;
}

bool AnimationState::advance(float dt, int64_t frame, std::vector<AnimationEvent>& fired) {
  if (!playing_) return false;
  const float step = frame == startFrame_ ? 0.0f : std::max(0.0f, dt) * speed_;
  const float len = length();
  float next = time_ + step;

  if (wrap_ == WrapMode::Loop && len > 0) {
    int loops = 0;
    // With length 1, time 0.8 and step 0.5, next is 1.3: events in (0.8, 1] are collected, then
    // those from 0 to 0.3 inclusive.
    while (next >= len) {
      if (loops++ < kMaxLoopsPerAdvance) clip_->eventsBetween(time_, len, fresh_, fired);
      next -= len;
      time_ = 0;
      fresh_ = true;
    }
    clip_->eventsBetween(time_, next, fresh_, fired);
    time_ = next;
    poseTime_ = next;
    fresh_ = false;
    return false;
  }

  const float end = std::min(next, len);
  if (end > time_ || fresh_) clip_->eventsBetween(time_, end, fresh_, fired);
  fresh_ = false;
  // A looping clip of length 0 is handled here, since subtracting 0 in the wrap loop would never
  // end.
  if (wrap_ == WrapMode::ClampForever || (wrap_ == WrapMode::Loop && len <= 0)) {
    time_ = next;
    poseTime_ = end;
    return false;
  }
  if (next >= len) {
    poseTime_ = len;
    halt();
    return true;
  }
  time_ = next;
  poseTime_ = next;
  return false;
}

}  // namespace plat
