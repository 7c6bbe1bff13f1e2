/*
 * Decides whether the element takes a touch or lets it fall through its round hole.
 */
#include "jam/HoleRaycastFilter.h"

#include <algorithm>

#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"

bool HoleRaycastFilter::isRaycastLocationValid(plat::Vec2 screenPoint, plat::Camera* cam) {
  if (!holeRect) return true;
  plat::Vec2 local;
  if (!plat::RectUtility::screenPointToLocalPointInRectangle(*holeRect, screenPoint, cam, local)) return true;
  const plat::Rect r = holeRect->rect();
  // A 200 by 120 rectangle gives radius 60, centred on the local origin.
  const float radius = std::min(r.width, r.height) / 2;
  return local.magnitude() > radius;  // inside the circle the touch passes through
}
