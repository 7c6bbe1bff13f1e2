/*
 * Keeps the fill amount within 0..1 and sizes the rectangle to its sprite.
 */
#include "platform/ui/Image.h"

#include "platform/math/Mathf.h"
#include "platform/ui/RectTransform.h"

namespace plat {

void Image::setFillAmount(float v) { fillAmount_ = mathf::clamp01(v); }

void Image::setNativeSize() {
  if (!sprite_) return;
  RectTransform* r = rectTransform();
  // With both anchors equal the parent adds nothing, so the size delta is the whole size.
  r->setAnchorMax(r->anchorMin());
  r->setSizeDelta(sprite_->size());
}

}  // namespace plat
