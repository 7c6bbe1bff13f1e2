/*
 * Works out the colour an element is shown in and whether it takes the pointer at a screen point.
 * The hit test checks the rectangle first, then the element's own hit filter, then the filter
 * components from this object up to the root canvas. The first refusal ends it.
 */
#include "platform/ui/Graphic.h"

#include <exception>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RaycastFilter.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"

namespace plat {

Color Graphic::shownColor() const {
  Color c = color_ * tint_;
  c.a *= CanvasGroup::groupAlpha(gameObject());
  return c;
}

// Can add the component even though it is const, so raycast dereferences the result without a
// test.
RectTransform* Graphic::rectTransform() const { return RectTransform::of(gameObject()); }

Canvas* Graphic::canvas() const {
  for (Transform* t = &transform(); t; t = t->parent())
    if (auto* c = t->gameObject().getComponent<Canvas>())
      if (c->isEnabled()) return c;
  return nullptr;
}

bool Graphic::raycast(const Vec2& screenPoint, Camera* cam) const {
  if (!RectUtility::rectangleContainsScreenPoint(*rectTransform(), screenPoint, cam)) return false;
  try {
    if (hitFilter_ && !hitFilter_(screenPoint, cam)) return false;
    // Filters on the element and on its parents up to the root canvas all have a say.
    for (Transform* t = &transform(); t; t = t->parent()) {
      GameObject& go = t->gameObject();
      for (Component* c : go.components()) {
        auto* f = dynamic_cast<RaycastFilter*>(c);
        if (f && c->isEnabled() && !f->isRaycastLocationValid(screenPoint, cam)) return false;
      }
      // Tested after the component loop, so filters on the root canvas object itself still count.
      if (auto* cv = go.getComponent<Canvas>(); cv && cv->isEnabled() && cv->isRootCanvas()) break;
    }
  } catch (const std::exception& e) {
    Log::error("hit filter of '", name(), "' failed: ", e.what());
    // A filter that throws counts as a refusal.
    return false;
  } catch (...) {
    Log::error("hit filter of '", name(), "' failed");
    return false;
  }
  return true;
}

}  // namespace plat
