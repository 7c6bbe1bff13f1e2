#pragma once
// ToggleGroup: keeps at most one of its toggles on (exactly one unless
// allowSwitchOff).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {

class Toggle;

class ToggleGroup final : public Behaviour {
  PLAT_COMPONENT(ToggleGroup, Behaviour)

 public:
  ToggleGroup() = default;
  ToggleGroup(const ToggleGroup& o) : Behaviour(o), allowSwitchOff_(o.allowSwitchOff_) {}  ///< members rejoin

  bool allowSwitchOff() const { return allowSwitchOff_; }   ///< every toggle may be off
  void setAllowSwitchOff(bool on) { allowSwitchOff_ = on; }
  void registerToggle(Toggle& t);                           ///< called by a toggle joining the group
  void unregisterToggle(Toggle& t);                         ///< called by a toggle leaving the group
  void notifyToggleOn(Toggle& t, bool notify = true);       ///< t turned on: the others turn off
  bool anyTogglesOn() const;
  std::vector<Toggle*> activeToggles() const;               ///< the members that are on
  std::vector<Toggle*> toggles() const;                     ///< every live member, in joining order
  void setAllTogglesOff(bool notify = true);                ///< turns every member off, even without allowSwitchOff
  void ensureValidState();                                  ///< exactly one on unless switching off is allowed

  void start() override;

 private:
  bool allowSwitchOff_ = false;
  std::vector<Ref<Toggle>> toggles_;
};

}  // namespace plat
