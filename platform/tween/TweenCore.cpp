#include "platform/tween/TweenCore.h"

#include <algorithm>
#include <cmath>
#include <exception>
#include <limits>

#include "platform/base/Log.h"
#include "platform/core/Component.h"
#include "platform/core/GameObject.h"

namespace plat {

namespace {
uint64_t g_nextTweenId = 1;
}

TweenCore::TweenCore(Object* target, float duration)
    : duration_(duration > 0 ? duration : 0), target_(target), id_(g_nextTweenId++) {
  if (!target) {
    kind_ = TargetKind::None;
  } else if (auto* go = dynamic_cast<GameObject*>(target)) {
    kind_ = TargetKind::GameObject;
    bornDead_ = go->pendingDestroy();
  } else if (auto* c = dynamic_cast<Component*>(target)) {
    kind_ = TargetKind::Component;
    bornDead_ = c->pendingDestroy();
  } else {
    kind_ = TargetKind::Other;
  }
}

void TweenCore::prefetchState() const {
  // The engine state and, for value tweens, the setter and values that follow it.
  const char* p = reinterpret_cast<const char*>(this);
  __builtin_prefetch(p);
  __builtin_prefetch(p + 64);
  __builtin_prefetch(p + 127);
}

void TweenCore::setLoops(int count, LoopType t) {
  loops_ = count < 0 ? -1 : std::max(count, 1);
  loopType_ = t;
}

bool TweenCore::applyFrom(bool) { return false; }

double TweenCore::fullDuration() const {
  if (loops_ < 0) return duration_ > 0 ? std::numeric_limits<double>::infinity() : 0.0;
  return static_cast<double>(duration_) * loops_;
}

// The runtime marks the liveness cells that exist when a destruction is requested, so this is
// one load; a tween made on an object already being destroyed holds a cell made after that.
bool TweenCore::targetAlive() const { return kind_ == TargetKind::None || (!bornDead_ && target_.stays()); }

bool TweenCore::matches(const Object& o) const {
  Object* t = target_.object();
  if (!t) return false;
  if (t == &o) return true;
  return kind_ == TargetKind::Component && &static_cast<Component*>(t)->gameObject() == &o;
}

void TweenCore::fire(const std::function<void()>& f, const char* what) {
  if (!f) return;
  ++firing_;
  try {
    f();
  } catch (const std::exception& e) {
    Log::error("tween ", what, " callback threw: ", e.what());
  } catch (...) {
    Log::error("tween ", what, " callback threw");
  }
  if (--firing_ == 0 && releasePending_) {
    releasePending_ = false;
    releaseCallbacks();
  }
}

TweenCore::Callbacks& TweenCore::callbacks() {
  if (!callbacks_) callbacks_ = std::make_unique<Callbacks>();
  return *callbacks_;
}

void TweenCore::fireIf(std::function<void()> Callbacks::*f, const char* what) {
  if (callbacks_ && (*callbacks_).*f) fire((*callbacks_).*f, what);
}

void TweenCore::fireKill() {
  std::function<void()> onKill;
  if (callbacks_) onKill = std::move(callbacks_->onKill);
  endCallbacks();
  if (onKill) fire(onKill, "kill");
}

void TweenCore::endCallbacks() {
  // Callbacks may hold handles to this tween; letting them go breaks such cycles.
  // A callback that is running (and ended its own tween) is let go when it returns.
  if (firing_ > 0) releasePending_ = true;
  else releaseCallbacks();
}

void TweenCore::releaseCallbacks() {
  if (!callbacks_) return;
  callbacks_->onUpdate = nullptr;
  callbacks_->onComplete = nullptr;
  callbacks_->onKill = nullptr;
  callbacks_->onStart = nullptr;
}

void TweenCore::killQuiet() {
  if (killed_) return;
  killed_ = true;
  onKilled();
  endCallbacks();
}

void TweenCore::kill(bool complete) {
  if (killed_) return;
  if (!targetAlive()) {
    killQuiet();
    return;
  }
  if (complete && !complete_) {
    double end = loops_ < 0 ? static_cast<double>(duration_) : fullDuration();
    if (loops_ < 0) {
      // An endless tween completes at the end of its current loop.
      double loopsDone = duration_ > 0 ? std::floor(position_ / duration_) : 0.0;
      end = (loopsDone + 1) * duration_;
    }
    delayDone_ = delay_;
    gotoTime(end);
    if (!complete_) {  // endless: the value sits on the loop's end, completion is still reported
      complete_ = true;
      fireIf(&Callbacks::onComplete, "completion");
    }
    if (killed_) return;  // the completion callback killed it
  }
  killed_ = true;
  onKilled();
  fireKill();
}

void TweenCore::advance(float dt) {
  if (killed_ || paused_) return;
  if (!targetAlive()) {
    killQuiet();
    return;
  }
  if (delayDone_ < delay_) {
    delayDone_ += dt;
    if (delayDone_ < delay_) return;
    dt = delayDone_ - delay_;
    delayDone_ = delay_;
  }
  gotoTime(position_ + dt);
  if (complete_ && !killed_) {
    killed_ = true;
    onKilled();
    fireKill();
  }
}

void TweenCore::gotoTime(double t) {
  if (killed_) return;
  if (!started_) {
    started_ = true;
    setup();
    fireIf(&Callbacks::onStart, "start");
    if (killed_ || !targetAlive()) return;
  }
  const double full = fullDuration();
  if (duration_ <= 0) {
    // Zero or negative duration: lands on the end value at once.
    position_ = 0;
    apply(1.0f, 0);
  } else {
    t = std::clamp(t, 0.0, full);
    position_ = t;
    int loop;
    float frac;
    if (t >= full) {
      loop = loops_ - 1;
      frac = 1;
    } else {
      double l = std::floor(t / duration_);
      loop = static_cast<int>(l);
      frac = static_cast<float>(t / duration_ - l);
    }
    if (loopType_ == LoopType::Yoyo && (loop % 2) == 1) frac = 1 - frac;
    apply(Easing::evaluate(ease_, frac), loop);
  }
  fireIf(&Callbacks::onUpdate, "update");
  if (killed_) return;  // the update callback stopped it
  const bool done = duration_ <= 0 || t >= full;
  if (done && !complete_) {
    complete_ = true;
    fireIf(&Callbacks::onComplete, "completion");
  } else if (!done) {
    complete_ = false;
  }
}

}  // namespace plat
