/*
 * Tracks whether a control is pressed and usable, and shows that as a tint on its target graphic.
 * Pointer events and setters change a field and then call updateTint, which asks state() and picks
 * the colour. The tint is not recomputed on reading, so a new setter that affects it must make the
 * same call.
 */
#include "platform/ui/Selectable.h"

#include "platform/core/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Graphic.h"
#include "platform/input/PointerEventData.h"

namespace plat {

void Selectable::awake() {
  // A graphic assigned earlier wins; otherwise the one on the same object is used, if there is
  // one.
  if (!targetGraphic_) targetGraphic_ = Ref<Graphic>(getComponent<Graphic>());
  updateTint();
}

void Selectable::onEnable() { updateTint(); }

void Selectable::onDisable() {
  pressed_ = false;
  // The tint stays on the graphic until replaced, so it is reset to white here.
  if (Graphic* g = targetGraphic_.get()) g->setTint(Color::white());
}

void Selectable::setInteractable(bool on) {
  interactable_ = on;
  // Dropping the press keeps the control from showing as pressed when it is switched on again.
  if (!on) pressed_ = false;
  updateTint();
}

bool Selectable::isInteractable() const { return interactable_ && CanvasGroup::allowsInteraction(gameObject()); }

void Selectable::setTargetGraphic(Graphic* g) {
  // The former graphic would otherwise keep the last state colour.
  if (Graphic* old = targetGraphic_.get(); old && old != g) old->setTint(Color::white());
  targetGraphic_ = Ref<Graphic>(g);
  updateTint();
}

void Selectable::setTransition(Transition t) {
  transition_ = t;
  updateTint();
}

void Selectable::setColors(const ColorBlock& c) {
  colors_ = c;
  updateTint();
}

Selectable::State Selectable::state() const {
  // Disabled outranks pressed: a control held down while its canvas group stops allowing
  // interaction shows as disabled.
  if (!isInteractable()) return State::Disabled;
  if (pressed_) return State::Pressed;
  return State::Normal;
}

void Selectable::onPointerPress(const PointerEventData& e) {
  if (e.button != 0 || !isInteractable()) return;
  pressed_ = true;
  updateTint();
}

void Selectable::onPointerRelease(const PointerEventData& e) {
  // Interactability is not asked here, so a press is cleared even if the control was disabled
  // meanwhile.
  if (e.button != 0) return;
  pressed_ = false;
  updateTint();
}

void Selectable::updateTint() {
  Graphic* g = targetGraphic_.get();
  if (!g) return;
  if (transition_ != Transition::ColorTint) {
    // Switching the transition to None thus removes a tint set before.
    g->setTint(Color::white());
    return;
  }
  Color c = colors_.normalColor;
  switch (state()) {
    case State::Normal: c = colors_.normalColor; break;
    case State::Highlighted: c = colors_.highlightedColor; break;
    case State::Pressed: c = colors_.pressedColor; break;
    case State::Selected: c = colors_.selectedColor; break;
    case State::Disabled: c = colors_.disabledColor; break;
  }
  g->setTint(c * colors_.colorMultiplier);
}

}  // namespace plat
