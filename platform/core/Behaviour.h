#pragma once
// Behaviour: a component with an enabled switch, timed routines and delayed
// calls by operation name.
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Routine.h"

namespace plat {

class Behaviour : public Component {
  PLAT_ABSTRACT_COMPONENT(Behaviour, Component)

 public:
  Behaviour() = default;
  Behaviour(const Behaviour& o) : Component(o), enabled_(o.enabled_) {}

  bool isEnabled() const override { return enabled_; }
  bool enabled() const { return enabled_; }            ///< own switch
  void setEnabled(bool on);                            ///< switches onEnable / onDisable as needed
  bool isActiveAndEnabled() const;                     ///< enabled and its object active in the hierarchy

  /// Starts a routine; it runs synchronously to its first wait. Fails (empty handle) on an inactive object.
  RoutineHandle startRoutine(Routine r);
  void stopRoutine(const RoutineHandle& h);            ///< stops one routine of this behaviour
  void stopAllRoutines();                              ///< stops every routine of this behaviour

  void invoke(const std::string& op, float delay);     ///< calls the named operation after delay (scaled)
  void invokeRepeating(const std::string& op, float delay, float rate);  ///< and then every rate seconds
  void cancelInvoke(const std::string& op);            ///< cancels the pending calls of one operation
  void cancelInvoke();                                 ///< cancels all pending calls of this behaviour
  bool isInvoking(const std::string& op) const;        ///< a call of this operation is pending
  bool isInvoking() const;                             ///< any call is pending

 private:
  bool enabled_ = true;
};

}  // namespace plat
