#pragma once
// RaycastFilter: implemented (by multiple inheritance) by a component on an
// interface element that decides per screen point whether the element takes
// the pointer there.
#include "platform/math/Vec2.h"

namespace plat {

class Camera;

class RaycastFilter {
 public:
  virtual ~RaycastFilter() = default;
  /// True when the element takes the pointer at this screen point (cam: the canvas event camera or null).
  virtual bool isRaycastLocationValid(Vec2 screenPoint, Camera* cam) = 0;
};

}  // namespace plat
