#pragma once
// RaycastResult: one interface element under a screen point, as the event
// system's ray cast reports it (topmost first).
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

class Graphic;

struct RaycastResult {
  Ref<GameObject> gameObject;   ///< the element's object
  Ref<Graphic> graphic;         ///< the graphic that was hit
  int layer = 0;                ///< the object's layer
  int sortingOrder = 0;         ///< sorting order of its canvas
  int depth = 0;                ///< draw position within its canvas (higher is drawn later)
  float distance = 0;           ///< distance along the ray from the camera (0 for an overlay)
  Vec3 worldPosition;           ///< hit point in world space
  Vec2 screenPosition;          ///< the screen point that was cast
  bool isValid() const { return static_cast<bool>(gameObject); }  ///< something was hit
};

}  // namespace plat
