/*
 * Keeps tweens and callbacks with their times in items_ and grows duration_ to cover them. Parts
 * must be placed before the start; from then on apply() turns progress into seconds, rewinds parts
 * that now lie ahead, and then places the reached ones in insertion order. prev_ and lastLoop_
 * remember the last step, so that callbacks fire only when time passes them.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>

#include "platform/base/Log.h"

namespace plat {

SequenceCore::SequenceCore() : TweenCore(nullptr, 0) { setEase(Ease::Linear); }

bool SequenceCore::contains(const TweenCore& t) const {
  if (&t == this) return true;
  for (const Item& it : items_) {
    if (!it.tween) continue;
    if (it.tween.get() == &t) return true;
    // Nested sequences are searched too, so insert() also catches a cycle that runs through
    // several levels.
    if (auto* s = dynamic_cast<const SequenceCore*>(it.tween.get()); s && s->contains(t)) return true;
  }
  return false;
}

bool SequenceCore::insert(double at, const std::shared_ptr<TweenCore>& t) {
  if (!t || t->killed()) {
    Log::error("sequence: the tween to add is empty or already stopped");
    return false;
  }
  if (started() || killed()) {
    Log::error("sequence: parts can only be added before it starts playing");
    return false;
  }
  if (t->sequenced() || t->started()) {
    Log::error("sequence: the tween to add already plays on its own or in another sequence");
    return false;
  }
  if (auto* s = dynamic_cast<SequenceCore*>(t.get()); s && s->contains(*this)) {
    Log::error("sequence: a sequence cannot contain itself");
    return false;
  }
  if (t->loops() < 0) {
    Log::warning("sequence: an endless tween inside a sequence plays one loop");
    // An endless part has no finite length to add to duration_ below.
    t->setLoops(1, t->loopType());
  }
  at = std::max(at, 0.0);
  t->setSequenced();
  items_.push_back({at, t, {}});
  lastStart_ = at;
  // The longest part decides the length: after a 2 second tween at 0, joining a 3 second one with
  // delay 1 gives 4.
  duration_ = static_cast<float>(std::max<double>(duration_, at + t->delay() + t->fullDuration()));
  return true;
}

void SequenceCore::insertCallback(double at, std::function<void()> f) {
  if (started() || killed()) {
    Log::error("sequence: callbacks can only be added before it starts playing");
    return;
  }
  at = std::max(at, 0.0);
  items_.push_back({at, nullptr, std::move(f)});
  duration_ = static_cast<float>(std::max<double>(duration_, at));
}

void SequenceCore::appendInterval(float s) {
  if (s > 0 && !started()) duration_ += s;
}

void SequenceCore::prependInterval(float s) {
  if (s <= 0 || started()) return;
  for (Item& it : items_) it.at += s;
  // The join point moves with the parts, or a later join() would land too early.
  lastStart_ += s;
  duration_ += s;
}

bool SequenceCore::matches(const Object& o) const {
  for (const Item& it : items_)
    if (it.tween && !it.tween->killed() && it.tween->matches(o)) return true;
  return false;
}

void SequenceCore::apply(float progress, int loop) {
  const double now = static_cast<double>(progress) * duration_;
  if (loop != lastLoop_) {
    // A value below zero lets callbacks at time 0 fire in the new loop.
    prev_ = -1;
    lastLoop_ = loop;
  }
  // Parts not reached yet go back to their start first, latest first, so that
  // earlier parts on the same value write last.
  for (size_t i = items_.size(); i-- > 0;) {
    TweenCore* c = items_[i].tween.get();
    if (!c || c->killed() || !c->started() || c->position() <= 0) continue;
    if (now - items_[i].at - c->delay() >= 0) continue;
    if (!c->targetAlive()) {
      c->killQuiet();
      continue;
    }
    c->gotoTime(0);
    // Moving a part can run user code that kills this sequence.
    if (killed()) return;
  }
  for (size_t i = 0; i < items_.size(); ++i) {
    Item& it = items_[i];
    if (!it.tween) {
      // A step from 0.9 to 1.1 fires a callback at 1.0; the next step starts from 1.1 and does not
      // repeat it.
      if (it.at > prev_ && it.at <= now) {
        fire(it.callback, "sequence");
        if (killed()) return;
      }
      continue;
    }
    TweenCore& c = *it.tween;
    if (c.killed()) continue;
    const double local = now - it.at - c.delay();
    if (local < 0) continue;
    const double span = c.fullDuration();
    // A completed part is not placed again past its end, so it does not rewrite a value another
    // part may now drive.
    if (c.completed() && local >= span) continue;
    if (!c.targetAlive()) {
      c.killQuiet();
      continue;
    }
    // A step beyond the end still lands exactly on it: local 1.2 with span 1 goes to 1.
    c.gotoTime(std::min(local, span));
    if (killed()) return;
  }
  prev_ = now;
}

void SequenceCore::releaseCallbacks() {
  TweenCore::releaseCallbacks();
  for (Item& it : items_) it.callback = nullptr;  // the parts stay: one of them may be running a callback
}

void SequenceCore::onKilled() {
  for (Item& it : items_)
    if (it.tween) it.tween->killQuiet();
}

}  // namespace plat
