#pragma once
// ParticleSystem: a particle effect's settings and playing state. No particle
// is simulated beyond its remaining lifetime: the model tracks play / stop /
// pause, the cycle time, emission (rate and explicit emits) and how many
// particles are alive, which is what game code observes. Its looks are drawn
// by a ParticleSystemRenderer on the same object.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"

namespace plat {

class ParticleSystem final : public Behaviour {
  PLAT_COMPONENT(ParticleSystem, Behaviour)

 public:
  ParticleSystem() = default;
  ParticleSystem(const ParticleSystem& o);         ///< copies the settings; the copy starts stopped

  // Playing; withChildren also reaches the particle systems below this object.
  void play(bool withChildren = true);             ///< starts (or resumes) emitting; restarts a stopped cycle
  void pause(bool withChildren = true);            ///< freezes emission and particles
  void stop(bool withChildren = true, bool clearParticles = false);  ///< stops emitting; alive particles fade out
  void clear(bool withChildren = true);            ///< removes every alive particle
  void emit(int count);                            ///< adds count particles now (capped at maxParticles)
  bool isPlaying() const { return playing_ && !paused_; }
  bool isPaused() const { return paused_; }
  bool isStopped() const { return !playing_ && !paused_; }
  bool isEmitting() const { return playing_ && !paused_ && emitting_; }
  bool isAlive() const { return isPlaying() || !particles_.empty(); }  ///< playing or particles remain
  int particleCount() const { return static_cast<int>(particles_.size()); }
  float time() const { return time_; }             ///< seconds into the current cycle

  // Main settings.
  float duration() const { return duration_; }     ///< length of one cycle, seconds
  void setDuration(float d);
  bool loop() const { return loop_; }
  void setLoop(bool l) { loop_ = l; }
  bool playOnAwake() const { return playOnAwake_; }  ///< plays each time it is enabled
  void setPlayOnAwake(bool p) { playOnAwake_ = p; }
  Color startColor() const { return startColor_; }
  void setStartColor(const Color& c) { startColor_ = c; }
  float startLifetime() const { return startLifetime_; }
  void setStartLifetime(float s) { startLifetime_ = s; }
  float startSize() const { return startSize_; }
  void setStartSize(float s) { startSize_ = s; }
  float startSpeed() const { return startSpeed_; }
  void setStartSpeed(float s) { startSpeed_ = s; }
  float simulationSpeed() const { return simSpeed_; }
  void setSimulationSpeed(float s) { simSpeed_ = s; }
  bool useUnscaledTime() const { return unscaled_; }
  void setUseUnscaledTime(bool u) { unscaled_ = u; }
  int maxParticles() const { return maxParticles_; }
  void setMaxParticles(int m) { maxParticles_ = m < 0 ? 0 : m; }
  // Emission.
  float rateOverTime() const { return rate_; }     ///< particles per second while emitting
  void setRateOverTime(float r) { rate_ = r < 0 ? 0 : r; }
  int burstCount() const { return burst_; }        ///< particles emitted at the start of each cycle
  void setBurstCount(int n) { burst_ = n < 0 ? 0 : n; }

  void onEnable() override;
  void onDisable() override;
  void update() override;

 private:
  void playSelf();
  void advance(float dt);
  std::vector<ParticleSystem*> targets(bool withChildren);

  float duration_ = 5;
  bool loop_ = true;
  bool playOnAwake_ = true;
  Color startColor_ = Color::white();
  float startLifetime_ = 5;
  float startSize_ = 1;
  float startSpeed_ = 5;
  float simSpeed_ = 1;
  bool unscaled_ = false;
  int maxParticles_ = 1000;
  float rate_ = 10;
  int burst_ = 0;

  bool playing_ = false;
  bool paused_ = false;
  bool emitting_ = false;
  bool burstDone_ = false;
  float time_ = 0;
  float emitDebt_ = 0;
  std::vector<float> particles_;  // remaining lifetime of each alive particle
};

}  // namespace plat
