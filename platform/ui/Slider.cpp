/*
 * Keeps a number inside a range and mirrors it in the anchors of a fill and a handle rectangle.
 * Changes to the value pass through set(), which clamps, stores, redraws and then raises the
 * event. Presses and drags end there too, once the pointer position has been turned into a 0..1
 * fraction along the track. Setters for the range, the rounding and the direction redraw by
 * themselves, since the fraction can change while the value does not.
 */
#include "platform/ui/Slider.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Mathf.h"
#include "platform/ui/Canvas.h"
#include "platform/input/PointerEventData.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"

namespace plat {

// The limits are sorted first, so a slider whose min is above its max still clamps: min 10, max 0
// and v 12 give 10.
float Slider::clampValue(float v) const {
  float lo = mathf::min(min_, max_), hi = mathf::max(min_, max_);
  v = mathf::clamp(v, lo, hi);
  if (whole_) v = mathf::round(v);
  return v;
}

void Slider::setValue(float v) { set(v, true); }
void Slider::setValueWithoutNotify(float v) { set(v, false); }

void Slider::set(float v, bool notify) {
  float c = clampValue(v);
  // Compared after clamping, so dragging on past an end raises no further events.
  if (c == value_) return;
  value_ = c;
  // Stored and redrawn before the event, so a listener that reads the slider sees the new state.
  updateVisuals();
  if (notify) onValueChanged_.invoke(value_);
}

float Slider::normalizedValue() const {
  if (mathf::approximately(min_, max_)) return 0;
  return mathf::inverseLerp(min_, max_, value_);
}

// With limits 10 and 20, n = 0.25 gives 12.5, which whole-number mode then rounds to 12.
void Slider::setNormalizedValue(float n) { setValue(mathf::lerp(min_, max_, mathf::clamp01(n))); }

void Slider::setMinValue(float v) {
  min_ = v;
  set(value_, true);
  // set() returns early when the value survives the new limit, yet its fraction has moved: 5 in
  // 0..10 sits at 0.5, and with min -10 at 0.75.
  updateVisuals();
}

void Slider::setMaxValue(float v) {
  max_ = v;
  set(value_, true);
  updateVisuals();
}

void Slider::setWholeNumbers(bool on) {
  whole_ = on;
  set(value_, true);
  updateVisuals();
}

void Slider::setDirection(Direction d) {
  direction_ = d;
  updateVisuals();
}

void Slider::setFillRect(RectTransform* r) {
  fill_ = Ref<RectTransform>(r);
  updateVisuals();
}

void Slider::setHandleRect(RectTransform* r) {
  handle_ = Ref<RectTransform>(r);
  updateVisuals();
}

void Slider::onEnable() {
  Selectable::onEnable();
  updateVisuals();
}

void Slider::updateVisuals() {
  float n = normalizedValue();
  bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  int axis = vertical ? 1 : 0;
  if (RectTransform* f = fill_.get()) {
    Vec2 lo = Vec2::zero(), hi = Vec2::one();
    // With n = 0.25 a reversed fill covers 0.75..1 of the axis, a normal one 0..0.25; the other
    // axis stays at 0..1.
    if (reversed) lo[axis] = 1 - n;
    else hi[axis] = n;
    f->setAnchorMin(lo);
    f->setAnchorMax(hi);
  }
  if (RectTransform* h = handle_.get()) {
    Vec2 lo = Vec2::zero(), hi = Vec2::one();
    float at = reversed ? 1 - n : n;
    lo[axis] = at;
    hi[axis] = at;
    h->setAnchorMin(lo);
    h->setAnchorMax(hi);
  }
}

void Slider::updateFromPointer(const PointerEventData& e) {
  // The track is the rectangle the fill or handle moves in, else the slider's own.
  RectTransform* track = nullptr;
  // The parent is measured because the handle itself moves with the value.
  if (RectTransform* h = handle_.get(); h && h->transform().parent())
    track = h->transform().parent()->gameObject().getComponent<RectTransform>();
  if (!track)
    if (RectTransform* f = fill_.get(); f && f->transform().parent())
      track = f->transform().parent()->gameObject().getComponent<RectTransform>();
  if (!track) track = RectTransform::of(gameObject());
  Canvas* c = nullptr;
  // The nearest Canvas at or above this object supplies the camera; without one the camera is
  // null.
  for (Transform* t = &transform(); t && !c; t = t->parent()) c = t->gameObject().getComponent<Canvas>();
  Vec2 local;
  if (!RectUtility::screenPointToLocalPointInRectangle(*track, e.position, c ? c->eventCamera() : nullptr, local))
    return;
  Rect r = track->rect();
  bool vertical = direction_ == Direction::BottomToTop || direction_ == Direction::TopToBottom;
  bool reversed = direction_ == Direction::RightToLeft || direction_ == Direction::TopToBottom;
  float span = vertical ? r.height : r.width;
  if (span <= 0) return;
  // Subtracting the near edge makes the result independent of the pivot: width 200, xMin -100 and
  // local.x -50 give 50 / 200 = 0.25, or 0.75 when reversed.
  float n = vertical ? (local.y - r.yMin()) / span : (local.x - r.xMin()) / span;
  n = mathf::clamp01(n);
  setNormalizedValue(reversed ? 1 - n : n);
}

void Slider::onPointerPress(const PointerEventData& e) {
  Selectable::onPointerPress(e);
  if (e.button != 0 || !isActiveAndEnabled() || !isInteractable()) return;
  updateFromPointer(e);
}

void Slider::onDrag(const PointerEventData& e) {
  if (e.button != 0 || !isActiveAndEnabled() || !isInteractable()) return;
  updateFromPointer(e);
}

void Slider::registerOps(OpTable<Slider>& t) { t.add("SetValue", &Slider::setValue); }

}  // namespace plat
