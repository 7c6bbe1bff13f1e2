#include "platform/tween/Tween.h"

#include <limits>

#include "platform/base/Log.h"

namespace plat {

std::shared_ptr<TweenCore> Tween::live() const {
  return core_ && !core_->killed() ? core_ : nullptr;
}

Tween& Tween::ease(Ease e) {
  if (auto c = live()) c->setEase(e);
  return *this;
}

Tween& Tween::loops(int count, LoopType type) {
  if (auto c = live()) {
    if (count < 0 && c->sequenced()) {
      Log::warning("tween: a tween inside a sequence cannot loop forever; it plays once");
      count = 1;
    }
    c->setLoops(count, type);
  }
  return *this;
}

Tween& Tween::delay(float seconds) {
  if (auto c = live()) c->setDelay(seconds);
  return *this;
}

Tween& Tween::relative(bool on) {
  if (auto c = live()) c->setRelative(on);
  return *this;
}

Tween& Tween::from(bool relative) {
  if (auto c = live())
    if (!c->applyFrom(relative)) Log::error("tween: 'from' needs a value tween that has not started yet");
  return *this;
}

Tween& Tween::unscaled(bool on) {
  if (auto c = live()) c->setUnscaled(on);
  return *this;
}

Tween& Tween::onUpdate(std::function<void()> f) {
  if (auto c = live()) c->setOnUpdate(std::move(f));
  return *this;
}

Tween& Tween::onComplete(std::function<void()> f) {
  if (auto c = live()) c->setOnComplete(std::move(f));
  return *this;
}

Tween& Tween::onKill(std::function<void()> f) {
  if (auto c = live()) c->setOnKill(std::move(f));
  return *this;
}

Tween& Tween::pause() {
  if (auto c = live()) c->setPaused(true);
  return *this;
}

Tween& Tween::play() {
  if (auto c = live()) c->setPaused(false);
  return *this;
}

void Tween::kill(bool complete) {
  if (auto c = live()) c->kill(complete);
}

void Tween::complete() { kill(true); }

bool Tween::isActive() const { return live() != nullptr; }

bool Tween::isPlaying() const {
  auto c = live();
  return c && !c->paused();
}

bool Tween::isComplete() const { return core_ && core_->completed(); }

float Tween::duration(bool includeLoops) const {
  auto c = live();
  if (!c) return 0;
  return includeLoops ? static_cast<float>(c->fullDuration()) : c->duration();
}

float Tween::elapsed() const { return core_ ? static_cast<float>(core_->position()) : 0.0f; }

WaitAwaiter Tween::completion() const {
  std::weak_ptr<TweenCore> w = core_;
  return waitUntil([w] {
    auto c = w.lock();
    return !c || c->killed();
  });
}

}  // namespace plat
