#pragma once
// TweenCore: engine-side state of one tween — target, timing (delay, duration,
// loops), easing and callbacks. Subclasses read their start values when the
// tween starts (after its delay) and write the value for a given progress.
// Game code holds a Tween handle, never a TweenCore.
#include <cstdint>
#include <functional>
#include <memory>

#include "platform/core/Ref.h"
#include "platform/tween/Easing.h"

namespace plat {

/// How a tween repeats: from the start, back and forth, or from where the last loop ended.
enum class LoopType : uint8_t { Restart, Yoyo, Incremental };

class TweenCore {
 public:
  /// target may be null (a tween of free values or a delayed call); else the tween dies with it.
  TweenCore(Object* target, float duration);
  virtual ~TweenCore() = default;
  TweenCore(const TweenCore&) = delete;
  TweenCore& operator=(const TweenCore&) = delete;

  // Configuration (the Tween handle forwards to these).
  void setEase(Ease e) { ease_ = e; }                          ///< curve over each loop
  void setLoops(int count, LoopType t);                        ///< count < 0 (or -1) repeats forever
  void setDelay(float s) { delay_ = s > 0 ? s : 0; }           ///< seconds before the first loop
  void setRelative(bool on) { relative_ = on; }                ///< end value taken as an offset from the start
  void setUnscaled(bool on) { unscaled_ = on; }                ///< advance on real time, ignoring the time scale
  void setOnUpdate(std::function<void()> f) { callbacks().onUpdate = std::move(f); }      ///< after each value change
  void setOnComplete(std::function<void()> f) { callbacks().onComplete = std::move(f); }  ///< once, at the end
  void setOnKill(std::function<void()> f) { callbacks().onKill = std::move(f); }          ///< when it stops for any reason but its target dying
  void setOnStart(std::function<void()> f) { callbacks().onStart = std::move(f); }        ///< once, after the delay, before the first value
  void setPaused(bool p) { paused_ = p; }                      ///< a paused tween keeps its place
  /// Jumps to the "from" value now and plays toward the current value; false when this kind has no from.
  virtual bool applyFrom(bool relative);

  // Control.
  void kill(bool complete);        ///< stops; with complete, lands on the end first (completion callback included)
  void killQuiet();                ///< stops without touching the target or calling anything
  void advance(float dt);          ///< one frame of dt seconds (delay first); kills itself once complete
  void gotoTime(double t);         ///< places the tween t seconds after its delay (used by sequences)
  /// Asks the memory system for this tween's state (reads nothing: a tween stepped soon is a cache hit).
  void prefetchState() const;

  // State.
  uint64_t id() const { return id_; }                        ///< unique for the run
  bool killed() const { return killed_; }                    ///< stopped (the handle reads inactive)
  bool started() const { return started_; }                  ///< past its delay
  bool completed() const { return complete_; }               ///< reached its end
  bool paused() const { return paused_; }                    ///< held where it is
  bool unscaled() const { return unscaled_; }                ///< advances on real time
  bool sequenced() const { return sequenced_; }              ///< owned by a sequence
  void setSequenced() { sequenced_ = true; }                 ///< set by the sequence taking it
  float duration() const { return duration_; }               ///< one loop
  float delay() const { return delay_; }                     ///< seconds before the first loop
  int loops() const { return loops_; }                       ///< loop count (-1: endless)
  LoopType loopType() const { return loopType_; }            ///< how loops repeat
  Ease ease() const { return ease_; }                        ///< curve over each loop
  bool relative() const { return relative_; }                ///< end value is an offset from the start
  double position() const { return position_; }              ///< seconds played after the delay
  double fullDuration() const;                               ///< all loops (infinity when endless)
  Object* target() const { return target_.object(); }        ///< null once destroyed (or when none)
  bool hasTarget() const { return kind_ != TargetKind::None; }  ///< made with a target
  /// The target is gone (destroyed or being destroyed): the tween must not touch it.
  bool targetAlive() const;
  /// Tweens this object (or, for an object, one of its components); sequences look at their parts.
  virtual bool matches(const Object& o) const;

 protected:
  virtual void setup() {}                        ///< reads start values (once, when the tween starts)
  virtual void apply(float progress, int loop) = 0;  ///< writes the value for an eased progress, in loop `loop`
  virtual void onKilled() {}                     ///< after killing (sequences stop their parts)
  /// What game code asked to be called; kept apart (made on first use) so the state a frame reads stays small.
  struct Callbacks {
    std::function<void()> onUpdate, onComplete, onKill, onStart;
  };
  void fireIf(std::function<void()> Callbacks::*f, const char* what);  ///< fires one of own callbacks if set
  void fireKill();                               ///< lets go of the callbacks, then calls the kill callback
  void fire(const std::function<void()>& f, const char* what);  ///< calls a callback, logging a throw
  void endCallbacks();                           ///< drops the callbacks once no callback of this tween runs
  virtual void releaseCallbacks();               ///< drops every callback (and what it holds)
  float duration_;

 private:
  enum class TargetKind : uint8_t { None, GameObject, Component, Other };
  Callbacks& callbacks();
  // What every frame reads lies in the first line (with the table pointer); the rest, and the
  // callbacks out of line, only when configuring, starting, ending or calling back.
  double position_ = 0;
  Ref<Object> target_;
  std::unique_ptr<Callbacks> callbacks_;
  float delay_ = 0;
  float delayDone_ = 0;
  int loops_ = 1;
  TargetKind kind_ = TargetKind::None;
  Ease ease_ = Easing::kDefault;
  LoopType loopType_ = LoopType::Restart;
  bool bornDead_ = false;  // made on a target whose destruction was already requested
  bool unscaled_ = false;
  bool paused_ = false;
  bool started_ = false;
  bool complete_ = false;
  bool killed_ = false;
  bool sequenced_ = false;
  bool relative_ = false;
  bool releasePending_ = false;
  int firing_ = 0;
  uint64_t id_;
};

}  // namespace plat
