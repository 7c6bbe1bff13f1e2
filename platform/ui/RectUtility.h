#pragma once
// RectUtility: conversions between screen points, world points and points in
// an interface rectangle. A null camera means a screen overlay canvas, whose
// world space is screen space.
#include "platform/math/Ray.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

class Camera;
class RectTransform;

class RectUtility {
 public:
  RectUtility() = delete;

  /// Ray through a screen point: the camera's ray, or straight along +Z for an overlay.
  static Ray screenPointToRay(Camera* cam, const Vec2& screenPoint);
  /// Screen point of a world point: through the camera, or its x and y for an overlay.
  static Vec2 worldToScreenPoint(Camera* cam, const Vec3& world);
  /// World point at a screen point and a depth (z: distance from the camera; for an overlay z is kept).
  static Vec3 screenToWorldPoint(Camera* cam, const Vec3& screenPoint);
  /// Where the screen point's ray meets the rectangle's plane, in world space; false when it misses the plane.
  static bool screenPointToWorldPointInRectangle(const RectTransform& rect, const Vec2& screenPoint, Camera* cam,
                                                 Vec3& world);
  /// The same point in the rectangle's local space (origin at its pivot).
  static bool screenPointToLocalPointInRectangle(const RectTransform& rect, const Vec2& screenPoint, Camera* cam,
                                                 Vec2& local);
  /// Screen point of the rectangle's middle, through the event camera of its canvas (overlay: its x and y).
  static Vec2 screenCentre(const RectTransform& rect);
  /// Event camera of the root canvas the rectangle is drawn on: null for an overlay canvas or none.
  static Camera* eventCameraOf(const RectTransform& rect);
  /// True when the screen point falls inside the rectangle (edges included).
  static bool rectangleContainsScreenPoint(const RectTransform& rect, const Vec2& screenPoint, Camera* cam = nullptr);
};

}  // namespace plat
