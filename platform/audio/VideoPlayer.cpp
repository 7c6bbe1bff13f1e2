/*
 * Tracks the position of one clip and raises events when it is prepared and when it reaches its
 * end. play() goes through prepare(), and the moving is done by advance(), which the video module
 * calls once per frame. Listeners of both events may destroy the player, so no member is touched
 * after an event without a check.
 */
#include "platform/audio/VideoPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/VideoModule.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace plat {

VideoPlayer::VideoPlayer(const VideoPlayer& o)
    : Behaviour(o),
      loopPointReached(o.loopPointReached),
      prepareCompleted(o.prepareCompleted),
      clip_(o.clip_),
      playOnAwake_(o.playOnAwake_),
      looping_(o.looping_),
      speed_(o.speed_) {}

void VideoPlayer::setClip(std::shared_ptr<VideoClip> c) {
  if (c == clip_) return;
  clip_ = std::move(c);
  playing_ = false;
  prepared_ = false;
  time_ = 0;
}

void VideoPlayer::setPlaybackSpeed(float s) {
  if (s < 0) {
    Log::error("VideoPlayer on '", name(), "': negative speed ", s, " refused");
    return;
  }
  speed_ = s;
}

void VideoPlayer::prepare() {
  if (!clip_) {
    Log::error("VideoPlayer on '", name(), "': nothing to prepare, no clip");
    return;
  }
  if (prepared_) return;
  // Set before the event, so a listener that calls prepare() or play() does not raise it again.
  prepared_ = true;
  prepareCompleted.invoke();
}

void VideoPlayer::play() {
  if (!isActiveAndEnabled()) {
    Log::warning("VideoPlayer on '", name(), "': cannot play while disabled or inactive");
    return;
  }
  if (!clip_) {
    Log::warning("VideoPlayer on '", name(), "': play without a clip");
    return;
  }
  Ref<VideoPlayer> self(this);
  prepare();  // its event may destroy the player
  if (!self) return;
  playing_ = true;
}

void VideoPlayer::pause() { playing_ = false; }

void VideoPlayer::stop() {
  playing_ = false;
  time_ = 0;
}

// Without a clip, or with one of length 0, the range is 0..0 and the time becomes 0.
void VideoPlayer::setTime(double t) { time_ = std::clamp(t, 0.0, std::max(0.0, length())); }

void VideoPlayer::advance(float dt) {
  if (!playing_ || !clip_ || dt <= 0) return;
  time_ += static_cast<double>(dt) * speed_;
  const double len = clip_->length();
  if (len <= 0 || time_ < len) return;
  if (looping_) {
    // Keeps the overshoot: 2.5 in a 2 second clip becomes 0.5. A step across several lengths still
    // raises the event once.
    time_ = std::fmod(time_, len);
  } else {
    time_ = len;
    playing_ = false;
  }
  loopPointReached.invoke();  // last: listeners may load a scene or destroy the player
}

void VideoPlayer::onEnable() {
  gameObject().runtime().module<VideoModule>().add(*this);
  if (playOnAwake_ && clip_) play();
}

void VideoPlayer::onDisable() {
  // prepared_ stays set, so playing the same clip later does not raise prepareCompleted again.
  stop();
  if (VideoModule* m = gameObject().runtime().findModule<VideoModule>()) m->remove(*this);
}

void VideoPlayer::registerOps(OpTable<VideoPlayer>& t) {
  t.add("Play", &VideoPlayer::play);
  t.add("Pause", &VideoPlayer::pause);
  t.add("Stop", &VideoPlayer::stop);
  t.add("Prepare", &VideoPlayer::prepare);
}

}  // namespace plat
