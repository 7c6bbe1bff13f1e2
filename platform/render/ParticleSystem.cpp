/*
 * Tracks a particle effect as a list of remaining lifetimes plus a small play state. The public
 * controls apply to each system returned by targets(), while update() scales the frame time and
 * passes it to advance(), which ages particles before emitting new ones. Ageing continues after
 * stop(), so leftover particles still run out; only a pause freezes them.
 */
#include "platform/render/ParticleSystem.h"

#include "platform/core/EnabledRegistry.h"
#include "platform/core/Runtime.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace plat {

// The play state is left to its in-class defaults. A new setting must be listed here, or copies
// will lose it.
ParticleSystem::ParticleSystem(const ParticleSystem& o)
    : Behaviour(o),
      duration_(o.duration_),
      loop_(o.loop_),
      playOnAwake_(o.playOnAwake_),
      startColor_(o.startColor_),
      startLifetime_(o.startLifetime_),
      startSize_(o.startSize_),
      startSpeed_(o.startSpeed_),
      simSpeed_(o.simSpeed_),
      unscaled_(o.unscaled_),
      maxParticles_(o.maxParticles_),
      rate_(o.rate_),
      burst_(o.burst_) {}

void ParticleSystem::setDuration(float d) {
  // Negated so that NaN is refused along with zero and negatives; fmod() in advance() needs a
  // positive duration.
  if (!(d > 0)) {
    Log::error("ParticleSystem on '", name(), "': duration must be positive (", d, ")");
    return;
  }
  duration_ = d;
}

std::vector<ParticleSystem*> ParticleSystem::targets(bool withChildren) {
  if (!withChildren) return {this};
  return gameObject().getComponentsInChildren<ParticleSystem>(true);  // self first
}

void ParticleSystem::playSelf() {
  // Resuming returns early so that cycle time, emission debt and the burst flag carry on where
  // they were.
  if (paused_) {
    paused_ = false;
    return;
  }
  if (!playing_) {
    time_ = 0;
    emitDebt_ = 0;
    burstDone_ = false;
  }
  playing_ = true;
  emitting_ = true;
}

void ParticleSystem::play(bool withChildren) {
  for (ParticleSystem* p : targets(withChildren)) p->playSelf();
}

void ParticleSystem::pause(bool withChildren) {
  for (ParticleSystem* p : targets(withChildren))
    if (p->playing_) p->paused_ = true;
}

void ParticleSystem::stop(bool withChildren, bool clearParticles) {
  for (ParticleSystem* p : targets(withChildren)) {
    p->playing_ = false;
    p->paused_ = false;
    p->emitting_ = false;
    if (clearParticles) p->particles_.clear();
  }
}

void ParticleSystem::clear(bool withChildren) {
  for (ParticleSystem* p : targets(withChildren)) p->particles_.clear();
}

void ParticleSystem::emit(int count) {
  // At the cap the remaining count is dropped, not queued; a negative count adds nothing.
  for (int i = 0; i < count && static_cast<int>(particles_.size()) < maxParticles_; ++i)
    particles_.push_back(startLifetime_);
}

void ParticleSystem::onEnable() {
  gameObject().runtime().module<EnabledRegistry<ParticleSystem>>().add(*this);
  if (playOnAwake_) playSelf();
}

void ParticleSystem::onDisable() {
  if (auto* r = gameObject().runtime().findModule<EnabledRegistry<ParticleSystem>>()) r->remove(*this);
  stop(false, true);
}

void ParticleSystem::advance(float dt) {
  for (float& l : particles_) l -= dt;
  particles_.erase(std::remove_if(particles_.begin(), particles_.end(), [](float l) { return l <= 0; }),
                   particles_.end());
  if (!playing_ || !emitting_) return;
  if (!burstDone_) {
    emit(burst_);
    burstDone_ = true;
  }
  float run = dt;
  // A one-shot emits only for what is left of its cycle: at 4.5 s of 5, a 0.75 s step counts as
  // 0.5 s.
  if (!loop_ && time_ + run > duration_) run = std::max(0.0f, duration_ - time_);
  emitDebt_ += rate_ * run;
  int whole = static_cast<int>(std::floor(emitDebt_));
  // The fraction carries over: at rate 10, a 0.25 s step makes 2.5, emits 2 and keeps 0.5, so the
  // next such step emits 3.
  emitDebt_ -= static_cast<float>(whole);
  emit(whole);
  time_ += dt;
  if (time_ >= duration_) {
    if (loop_) {
      // Keeps the overshoot, so 5.25 s of a 5 s cycle continues at 0.25; the burst follows on the
      // next advance().
      time_ = std::fmod(time_, duration_);
      burstDone_ = false;
    } else {
      time_ = duration_;
      emitting_ = false;
    }
  }
}

void ParticleSystem::update() {
  if (paused_) return;
  const FrameTime& ft = gameObject().runtime().time();
  float dt = (unscaled_ ? ft.unscaledDeltaTime : ft.deltaTime) * simSpeed_;
  if (dt > 0) advance(dt);
  // A finished one-shot system stops once its last particle is gone.
  if (playing_ && !emitting_ && particles_.empty()) playing_ = false;
}

}  // namespace plat
