#pragma once
// Graphic: base of every visible interface element (images, texts). It has a
// colour, a switch for taking pointer ray casts and an optional per-element
// hit filter; Selectables tint it without touching its colour.
#include <functional>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Vec2.h"

namespace plat {

class Camera;
class Canvas;
class RectTransform;

class Graphic : public Behaviour {
  PLAT_ABSTRACT_COMPONENT(Graphic, Behaviour)

 public:
  using HitFilter = std::function<bool(Vec2 screenPoint, Camera* cam)>;

  Graphic() = default;

  Color color() const { return color_; }                  ///< own colour
  virtual void setColor(const Color& c) { color_ = c; }
  float alpha() const { return color_.a; }                ///< alpha of the own colour
  void setAlpha(float a) { Color c = color_; c.a = a; setColor(c); }
  Color tint() const { return tint_; }                    ///< state tint set by a Selectable (white = none)
  void setTint(const Color& c) { tint_ = c; }
  Color shownColor() const;                               ///< colour times tint times the canvas-group alpha
  bool raycastTarget() const { return raycastTarget_; }   ///< takes pointer ray casts
  void setRaycastTarget(bool on) { raycastTarget_ = on; }
  void setHitFilter(HitFilter f) { hitFilter_ = std::move(f); }  ///< extra test per screen point (null = none)
  const HitFilter& hitFilter() const { return hitFilter_; }

  RectTransform* rectTransform() const;                   ///< the object's rectangle (added when missing)
  Canvas* canvas() const;                                 ///< nearest canvas above (or on) the object
  /// True when the screen point is inside the rectangle and every filter on the object accepts it.
  bool raycast(const Vec2& screenPoint, Camera* cam) const;

 private:
  Color color_ = Color::white();
  Color tint_ = Color::white();
  bool raycastTarget_ = true;
  HitFilter hitFilter_;
};

}  // namespace plat
