/*
 * Turns calls on a behaviour into requests to its object's runtime: the enabled switch asks for a
 * refresh of the component, while routines and delayed calls go to the routine scheduler with this
 * behaviour as their owner. Requests that fail the checks here are logged and dropped.
 */
#include "platform/core/Behaviour.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

namespace plat {

void Behaviour::setEnabled(bool on) {
  if (enabled_ == on) return;
  // Stored before the refresh, so isEnabled() already gives the new value while the runtime works
  // on it.
  enabled_ = on;
  gameObject().runtime().refreshComponent(*this);
}

bool Behaviour::isActiveAndEnabled() const { return enabled_ && gameObject().activeInHierarchy(); }

RoutineHandle Behaviour::startRoutine(Routine r) {
  // Tests the object, not enabled_: a disabled behaviour on an active object can still start
  // routines.
  if (!gameObject().activeInHierarchy() || pendingDestroy() || gameObject().isTemplate()) {
    Log::error("routine not started: '", name(), "' is inactive or destroyed");
    return {};
  }
  return RoutineHandle(gameObject().runtime().routines().start(*this, std::move(r)));
}

void Behaviour::stopRoutine(const RoutineHandle& h) {
  if (h) gameObject().runtime().routines().stop(h.id());
}

void Behaviour::stopAllRoutines() { gameObject().runtime().routines().stopAll(*this); }

void Behaviour::invoke(const std::string& op, float delay) {
  if (!type().findOp(op)) {
    Log::error("invoke: no operation '", op, "' on ", type().name(), " ('", name(), "')");
    return;
  }
  // Rate 0 means a single call; invokeRepeating refuses rates of 0 or less, so the two never mix.
  gameObject().runtime().routines().invoke(*this, op, delay, 0);
}

void Behaviour::invokeRepeating(const std::string& op, float delay, float rate) {
  if (!type().findOp(op)) {
    Log::error("invokeRepeating: no operation '", op, "' on ", type().name(), " ('", name(), "')");
    return;
  }
  if (rate <= 0) {
    Log::error("invokeRepeating: the rate of '", op, "' must be positive");
    return;
  }
  gameObject().runtime().routines().invoke(*this, op, delay, rate);
}

// The scheduler takes the name by pointer, where null stands for every operation of this
// behaviour.
void Behaviour::cancelInvoke(const std::string& op) { gameObject().runtime().routines().cancelInvoke(*this, &op); }
void Behaviour::cancelInvoke() { gameObject().runtime().routines().cancelInvoke(*this, nullptr); }
bool Behaviour::isInvoking(const std::string& op) const {
  return gameObject().runtime().routines().isInvoking(*this, &op);
}
bool Behaviour::isInvoking() const { return gameObject().runtime().routines().isInvoking(*this, nullptr); }

}  // namespace plat
