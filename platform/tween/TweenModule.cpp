#include "platform/tween/TweenModule.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/Runtime.h"

namespace plat {

TweenModule::TweenModule(Runtime& rt) : RuntimeModule(rt) {}

TweenModule::~TweenModule() {
  // The runtime is going away: stop everything without calling back into game code.
  for (auto& e : tweens_) e.tween->killQuiet();
}

Tween TweenModule::add(const std::shared_ptr<TweenCore>& t) {
  if (!t) return {};
  Object* o = t->target();
  const char* hot = reinterpret_cast<const char*>(o);
  if (o && dynamic_cast<Component*>(o)) hot += sizeof(Component);
  tweens_.push_back({t, o ? o->controlIfAny() : nullptr, hot});
  return Tween(t);
}

void TweenModule::animationPhase() {
  const FrameTime& ft = runtime().time();
  // One pass: advance each live tween and close the array up over those that ended. Tweens
  // made during the pass (by callbacks) are appended and start with the next frame. Ended
  // tweens are swapped behind the live ones rather than dropped, so the array has no empty
  // entry while callbacks may look at it, and each tween outlives its own step.
  // The tweens' state is asked for 16 tweens ahead, and the targets' liveness cells and the
  // fields their setters write 8 ahead, so each step finds them in the cache.
  constexpr size_t kStateAhead = 32, kTargetAhead = 16;
  const size_t n = tweens_.size();
  size_t live = 0;
  for (size_t i = 0; i < n; ++i) {
    if (i + kStateAhead < n) tweens_[i + kStateAhead].tween->prefetchState();
    if (i + kTargetAhead < n && tweens_[i + kTargetAhead].cell) {
      const Entry& ahead = tweens_[i + kTargetAhead];
      __builtin_prefetch(ahead.cell);
      __builtin_prefetch(ahead.hot, 1);
      __builtin_prefetch(static_cast<const char*>(ahead.hot) + 63, 1);
    }
    TweenCore* t = tweens_[i].tween.get();
    if (t->killed() || t->sequenced()) continue;
    t->advance(t->unscaled() ? ft.unscaledDeltaTime : ft.deltaTime);
    if (t->killed() || t->sequenced()) continue;
    if (live != i) std::swap(tweens_[live], tweens_[i]);
    ++live;
  }
  for (size_t i = n; i < tweens_.size(); ++i) std::swap(tweens_[live++], tweens_[i]);
  tweens_.resize(live);
}

int TweenModule::killAll(const Object& target, bool complete) {
  int n = 0;
  // Copy first: completion callbacks may start or kill other tweens.
  std::vector<std::shared_ptr<TweenCore>> hit;
  for (auto& e : tweens_)
    if (!e.tween->killed() && !e.tween->sequenced() && e.tween->matches(target)) hit.push_back(e.tween);
  for (auto& t : hit) {
    if (t->killed()) continue;
    t->kill(complete);
    ++n;
  }
  return n;
}

int TweenModule::killEverything(bool complete) {
  int n = 0;
  std::vector<std::shared_ptr<TweenCore>> all;
  all.reserve(tweens_.size());
  for (auto& e : tweens_) all.push_back(e.tween);
  for (auto& t : all) {
    if (t->killed() || t->sequenced()) continue;
    t->kill(complete);
    ++n;
  }
  return n;
}

int TweenModule::countOf(const Object& target) const {
  int n = 0;
  for (auto& e : tweens_)
    if (!e.tween->killed() && !e.tween->sequenced() && e.tween->targetAlive() && e.tween->matches(target)) ++n;
  return n;
}

size_t TweenModule::activeCount() const {
  size_t n = 0;
  for (auto& e : tweens_)
    if (!e.tween->killed() && !e.tween->sequenced()) ++n;
  return n;
}

}  // namespace plat
