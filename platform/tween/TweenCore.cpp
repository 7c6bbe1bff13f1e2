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
    : duration_(duration > 0 ? duration : 0), id_(g_nextTweenId++), target_(target) {
  if (!target) kind_ = TargetKind::None;
  else if (dynamic_cast<GameObject*>(target)) kind_ = TargetKind::GameObject;
  else if (dynamic_cast<Component*>(target)) kind_ = TargetKind::Component;
  else kind_ = TargetKind::Other;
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

bool TweenCore::targetAlive() const {
  switch (kind_) {
    case TargetKind::None: return true;
    case TargetKind::GameObject: {
      auto* go = static_cast<GameObject*>(target_.object());
      return go && !go->pendingDestroy();
    }
    case TargetKind::Component: {
      auto* c = static_cast<Component*>(target_.object());
      return c && !c->pendingDestroy();
    }
    case TargetKind::Other: return target_.object() != nullptr;
  }
  return false;
}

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

void TweenCore::endCallbacks() {
  // Callbacks may hold handles to this tween; letting them go breaks such cycles.
  // A callback that is running (and ended its own tween) is let go when it returns.
  if (firing_ > 0) releasePending_ = true;
  else releaseCallbacks();
}

void TweenCore::releaseCallbacks() {
  onUpdate_ = nullptr;
  onComplete_ = nullptr;
  onKill_ = nullptr;
  onStart_ = nullptr;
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
      fire(onComplete_, "completion");
    }
    if (killed_) return;  // the completion callback killed it
  }
  killed_ = true;
  onKilled();
  auto onKill = std::move(onKill_);
  endCallbacks();
  fire(onKill, "kill");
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
    auto onKill = std::move(onKill_);
    endCallbacks();
    fire(onKill, "kill");
  }
}

void TweenCore::gotoTime(double t) {
  if (killed_) return;
  if (!started_) {
    started_ = true;
    setup();
    fire(onStart_, "start");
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
  fire(onUpdate_, "update");
  if (killed_) return;  // the update callback stopped it
  const bool done = duration_ <= 0 || t >= full;
  if (done && !complete_) {
    complete_ = true;
    fire(onComplete_, "completion");
  } else if (!done) {
    complete_ = false;
  }
}

}  // namespace plat
