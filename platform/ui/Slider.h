#pragma once
// Slider: a value between minValue and maxValue set by pressing or dragging
// along its rectangle. With wholeNumbers the value is rounded to the nearest
// integer, halves to even.
#include "platform/core/Event.h"
#include "platform/core/Ref.h"
#include "platform/ui/DragHandler.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace plat {

class RectTransform;

class Slider final : public Selectable, public DragHandler {
  PLAT_COMPONENT(Slider, Selectable)

 public:
  enum class Direction { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

  Slider() = default;

  float value() const { return value_; }
  void setValue(float v);                              ///< clamped and rounded; raises onValueChanged on change
  void setValueWithoutNotify(float v);
  float normalizedValue() const;                       ///< value mapped to 0..1 (0 when the range is empty)
  void setNormalizedValue(float n);
  float minValue() const { return min_; }
  void setMinValue(float v);                           ///< re-clamps the value
  float maxValue() const { return max_; }
  void setMaxValue(float v);                           ///< re-clamps the value
  bool wholeNumbers() const { return whole_; }
  void setWholeNumbers(bool on);                       ///< re-rounds the value
  Direction direction() const { return direction_; }
  void setDirection(Direction d);
  RectTransform* fillRect() const { return fill_.get(); }      ///< stretched to the value
  void setFillRect(RectTransform* r);
  RectTransform* handleRect() const { return handle_.get(); }  ///< placed at the value
  void setHandleRect(RectTransform* r);
  Event<float>& onValueChanged() { return onValueChanged_; }

  void onPointerPress(const PointerEventData& e) override;
  void onDrag(const PointerEventData& e) override;
  void onEnable() override;
  static void registerOps(OpTable<Slider>& t);

 private:
  void set(float v, bool notify);
  float clampValue(float v) const;
  void updateVisuals();
  void updateFromPointer(const PointerEventData& e);

  float min_ = 0;
  float max_ = 1;
  bool whole_ = false;
  float value_ = 0;
  Direction direction_ = Direction::LeftToRight;
  Ref<RectTransform> fill_;
  Ref<RectTransform> handle_;
  Event<float> onValueChanged_;
};

}  // namespace plat
