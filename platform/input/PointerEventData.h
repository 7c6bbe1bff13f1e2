#pragma once
// PointerEventData: what a pointer handler is told about the pointer: where it
// is, how it moved, where it was pressed and what the camera ray hits.
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

class Camera;
class GameObject;

struct PointerEventData {
  int pointerId = -1;               ///< -1 for the mouse, else the finger id
  int button = 0;                   ///< 0 left, 1 right, 2 middle
  Vec2 position;                    ///< screen pixels now
  Vec2 delta;                       ///< movement since the previous frame
  Vec2 pressPosition;               ///< screen pixels at the press
  bool dragging = false;            ///< a drag has begun (moved past the drag threshold)
  Ref<GameObject> pressedObject;    ///< object the press landed on (or null)
  Ref<GameObject> dragObject;       ///< object receiving the drag notifications (or null)
  Ref<GameObject> hitObject;        ///< object under the pointer now (or null)
  Vec3 hitPoint;                    ///< world point under the pointer (valid with hitObject)
  Vec3 hitNormal;                   ///< surface normal there
  float hitDistance = 0;            ///< ray distance to it
  Ref<Camera> camera;               ///< camera the ray was cast from
};

}  // namespace plat
