#include "platform/tween/TweenModule.h"

#include <algorithm>

#include "platform/core/Runtime.h"

namespace plat {

TweenModule::TweenModule(Runtime& rt) : RuntimeModule(rt) {}

TweenModule::~TweenModule() {
  // The runtime is going away: stop everything without calling back into game code.
  for (auto& t : tweens_) t->killQuiet();
}

Tween TweenModule::add(const std::shared_ptr<TweenCore>& t) {
  if (!t) return {};
  tweens_.push_back(t);
  return Tween(t);
}

void TweenModule::animationPhase() {
  const FrameTime& ft = runtime().time();
  // One pass: advance each live tween and close the array up over those that ended. Tweens
  // made during the pass (by callbacks) are appended and start with the next frame. Ended
  // tweens are swapped behind the live ones rather than dropped, so the array has no empty
  // entry while callbacks may look at it, and each tween outlives its own step.
  // Tweens sit wherever they were made: their state is asked for 16 tweens ahead, and the
  // target (whose address the state holds) 8 ahead, so each step finds them in the cache.
  constexpr size_t kStateAhead = 16, kTargetAhead = 8;
  const size_t n = tweens_.size();
  size_t live = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i + kStateAhead < n) tweens_[i + kStateAhead]->prefetchState();
    if (i + kTargetAhead < n) tweens_[i + kTargetAhead]->prefetchTarget();
    TweenCore* t = tweens_[i].get();
    if (t->killed() || t->sequenced()) continue;
    t->advance(t->unscaled() ? ft.unscaledDeltaTime : ft.deltaTime);
    if (t->killed() || t->sequenced()) continue;
    if (live != i) tweens_[live].swap(tweens_[i]);
    ++live;
  }
  for (size_t i = n; i < tweens_.size(); ++i) tweens_[live++].swap(tweens_[i]);
  tweens_.resize(live);
}

int TweenModule::killAll(const Object& target, bool complete) {
  int n = 0;
  // Copy first: completion callbacks may start or kill other tweens.
  std::vector<std::shared_ptr<TweenCore>> hit;
  for (auto& t : tweens_)
    if (!t->killed() && !t->sequenced() && t->matches(target)) hit.push_back(t);
  for (auto& t : hit) {
    if (t->killed()) continue;
    t->kill(complete);
    ++n;
  }
  return n;
}

int TweenModule::killEverything(bool complete) {
  int n = 0;
  std::vector<std::shared_ptr<TweenCore>> all = tweens_;
  for (auto& t : all) {
    if (t->killed() || t->sequenced()) continue;
    t->kill(complete);
    ++n;
  }
  return n;
}

int TweenModule::countOf(const Object& target) const {
  int n = 0;
  for (auto& t : tweens_)
    if (!t->killed() && !t->sequenced() && t->targetAlive() && t->matches(target)) ++n;
  return n;
}

size_t TweenModule::activeCount() const {
  size_t n = 0;
  for (auto& t : tweens_)
    if (!t->killed() && !t->sequenced()) ++n;
  return n;
}

}  // namespace plat
