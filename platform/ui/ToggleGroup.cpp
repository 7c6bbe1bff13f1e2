/*
 * Tracks member toggles and turns the others off when one comes on. It acts through the toggles'
 * own setters, which call back into anyTogglesOn() and allowSwitchOff(), so the order of changes
 * matters. Members are kept in joining order, which also decides who wins when the state is
 * repaired.
 */
#include "platform/ui/ToggleGroup.h"

#include <algorithm>

#include "platform/base/Log.h"
#include "platform/ui/Toggle.h"

namespace plat {

void ToggleGroup::registerToggle(Toggle& t) {
  for (auto& r : toggles_)
    if (r.get() == &t) return;
  toggles_.emplace_back(&t);
}

void ToggleGroup::unregisterToggle(Toggle& t) {
  // References whose toggle no longer exists are dropped in the same pass.
  toggles_.erase(std::remove_if(toggles_.begin(), toggles_.end(),
                                [&](const Ref<Toggle>& r) { return !r || r.get() == &t; }),
                 toggles_.end());
}

std::vector<Toggle*> ToggleGroup::toggles() const {
  std::vector<Toggle*> out;
  for (auto& r : toggles_)
    if (Toggle* t = r.get()) out.push_back(t);
  return out;
}

void ToggleGroup::notifyToggleOn(Toggle& on, bool notify) {
  bool known = false;
  for (Toggle* t : toggles()) known = known || t == &on;
  if (!known) {
    Log::error("ToggleGroup on '", name(), "': toggle '", on.name(), "' is not in the group");
    return;
  }
  // toggles() returns a separate list, so a listener that makes a toggle join or leave does not
  // invalidate this loop's iterators.
  for (Toggle* t : toggles()) {
    if (t == &on || !t->isOn()) continue;
    if (notify) t->setIsOn(false);
    else t->setIsOnWithoutNotify(false);
  }
}

bool ToggleGroup::anyTogglesOn() const {
  for (Toggle* t : toggles())
    if (t->isOn()) return true;
  return false;
}

std::vector<Toggle*> ToggleGroup::activeToggles() const {
  std::vector<Toggle*> out;
  for (Toggle* t : toggles())
    if (t->isOn()) out.push_back(t);
  return out;
}

void ToggleGroup::setAllTogglesOff(bool notify) {
  bool old = allowSwitchOff_;
  // Without this, the last toggle on in a strict group would refuse to go off in Toggle::set().
  allowSwitchOff_ = true;
  for (Toggle* t : toggles()) {
    if (notify) t->setIsOn(false);
    else t->setIsOnWithoutNotify(false);
  }
  allowSwitchOff_ = old;
}

void ToggleGroup::ensureValidState() {
  // Of toggles A, B and C with B and C on, B stays; C may go off because B still counts as on.
  std::vector<Toggle*> on = activeToggles();
  std::vector<Toggle*> all = toggles();
  if (!allowSwitchOff_ && on.empty() && !all.empty()) {
    all.front()->setIsOn(true);
    return;
  }
  // Keep only the first of several toggles that are on.
  for (size_t i = 1; i < on.size(); ++i) on[i]->setIsOn(false);
}

void ToggleGroup::start() { ensureValidState(); }

}  // namespace plat
