/*
 * Holds an on/off state and keeps a check graphic and an optional group in step with it. A toggle
 * joins its group when enabled and leaves when disabled or destroyed. Changes go through set(),
 * which consults the group before it redraws and raises the event.
 */
#include "platform/ui/Toggle.h"

#include "platform/ui/Graphic.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/ToggleGroup.h"

namespace plat {

void Toggle::onEnable() {
  Selectable::onEnable();
  if (ToggleGroup* g = group_.get()) g->registerToggle(*this);
  updateCheck();
}

void Toggle::onDisable() {
  Selectable::onDisable();
  if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
}

void Toggle::onDestroy() {
  if (ToggleGroup* g = group_.get()) g->unregisterToggle(*this);
}

void Toggle::setGroup(ToggleGroup* g) {
  if (ToggleGroup* old = group_.get()) old->unregisterToggle(*this);
  group_ = Ref<ToggleGroup>(g);
  if (g && isActiveAndEnabled()) {
    g->registerToggle(*this);
    // A toggle that joins while on takes over: members already on are switched off.
    if (isOn_) g->notifyToggleOn(*this);
  }
}

void Toggle::setGraphic(Graphic* g) {
  graphic_ = Ref<Graphic>(g);
  updateCheck();
}

void Toggle::setIsOn(bool on) { set(on, true); }
void Toggle::setIsOnWithoutNotify(bool on) { set(on, false); }

void Toggle::set(bool on, bool notify) {
  if (isOn_ == on) return;
  // Stored before the group is told, so that anyTogglesOn() already counts this toggle when the
  // others ask to switch off.
  isOn_ = on;
  ToggleGroup* g = group_.get();
  if (g && g->isActiveAndEnabled() && isActiveAndEnabled()) {
    if (isOn_) {
      g->notifyToggleOn(*this, notify);
    } else if (!g->allowSwitchOff() && !g->anyTogglesOn()) {
      // Neither the graphic nor a listener has seen the change yet, so restoring the flag is
      // enough.
      isOn_ = true;  // the last toggle on in a strict group stays on
      return;
    }
  }
  updateCheck();
  if (notify) onValueChanged_.invoke(isOn_);
}

void Toggle::updateCheck() {
  if (Graphic* g = graphic_.get()) {
    Color t = g->tint();
    t.a = isOn_ ? 1.0f : 0.0f;
    g->setTint(t);
  }
}

void Toggle::onPointerClick(const PointerEventData& e) {
  if (e.button != 0 || !isActiveAndEnabled() || !isInteractable()) return;
  setIsOn(!isOn_);
}

void Toggle::registerOps(OpTable<Toggle>& t) { t.add("SetIsOn", &Toggle::setIsOn); }

}  // namespace plat
