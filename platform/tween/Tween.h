#pragma once
// Tween: the handle game code keeps for a tween. Setters chain
// (`Tweens::move(t, to, 1).ease(Ease::OutBounce).loops(2, LoopType::Yoyo)`);
// every call on a tween that has ended or was never made does nothing, and
// the queries read "not active". A routine can wait for it: `co_await tween;`
// resumes once it completes or is killed. A handle keeps the tween's small
// state readable after it ended; the tween drops its callbacks when it ends.
#include <functional>
#include <memory>

#include "platform/core/Routine.h"
#include "platform/tween/Easing.h"
#include "platform/tween/TweenCore.h"

namespace plat {

class Tween {
 public:
  Tween() = default;                                       ///< an empty handle
  explicit Tween(std::shared_ptr<TweenCore> core) : core_(std::move(core)) {}

  Tween& ease(Ease e);                                     ///< easing curve (default OutQuad; sequences Linear)
  Tween& loops(int count, LoopType type = LoopType::Restart);  ///< play count times (-1: forever)
  Tween& delay(float seconds);                             ///< wait before starting
  Tween& relative(bool on = true);                         ///< the end value is an offset from the start value
  /// Plays from the given end value (or current + end when relative) back to the current value; jumps there now.
  Tween& from(bool relative = false);
  Tween& unscaled(bool on = true);                         ///< advance on real time (time scale ignored)
  Tween& onUpdate(std::function<void()> f);                ///< after every value change
  Tween& onComplete(std::function<void()> f);              ///< once, when it reaches its end
  Tween& onKill(std::function<void()> f);                  ///< when it stops (end, kill, completion); not when its target dies
  Tween& pause();                                          ///< holds it where it is
  Tween& play();                                           ///< resumes a paused tween

  void kill(bool complete = false);                        ///< stops it; with complete, lands on the end value first
  void complete();                                         ///< lands on the end value (completion callback), then stops

  bool isActive() const;                                   ///< not yet ended or killed
  bool isPlaying() const;                                  ///< active and not paused
  bool isComplete() const;                                 ///< reached its end
  float duration(bool includeLoops = true) const;          ///< seconds (infinity for endless loops); 0 when inactive
  float elapsed() const;                                   ///< seconds played after the delay
  explicit operator bool() const { return isActive(); }
  /// Waits in a routine until the tween is no longer active.
  WaitAwaiter completion() const;
  std::shared_ptr<TweenCore> core() const { return core_; }  ///< the engine state (null for an empty handle)

 protected:
  std::shared_ptr<TweenCore> live() const;                 ///< the core when still active
  std::shared_ptr<TweenCore> core_;
};

/// `co_await tween;` inside a plat::Routine.
inline WaitAwaiter operator co_await(const Tween& t) { return t.completion(); }

}  // namespace plat
