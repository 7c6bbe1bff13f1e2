/*
 * Converts between screen, world and rectangle-local points, with a null camera choosing the
 * overlay rules. The hit test is a chain: the screen point becomes a ray, the ray meets the
 * rectangle's plane, the meeting point goes into local space and is compared there with rect(). A
 * miss at an early step returns false through the later ones and leaves the caller's output
 * unwritten.
 */
#include "platform/ui/RectUtility.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/math/Plane.h"
#include "platform/ui/RectTransform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"

namespace plat {

// An overlay ray starts well in front of every overlay element (which sit near z = 0).
static constexpr float kOverlayRayStart = -100000.0f;

Ray RectUtility::screenPointToRay(Camera* cam, const Vec2& sp) {
  if (cam) return cam->screenPointToRay(Vec3(sp.x, sp.y, 0));
  return Ray(Vec3(sp.x, sp.y, kOverlayRayStart), Vec3::forward());
}

Vec2 RectUtility::worldToScreenPoint(Camera* cam, const Vec3& world) {
  if (cam) {
    Vec3 s = cam->worldToScreenPoint(world);
    return Vec2(s.x, s.y);
  }
  return Vec2(world.x, world.y);
}

Vec3 RectUtility::screenToWorldPoint(Camera* cam, const Vec3& sp) {
  if (cam) return cam->screenToWorldPoint(sp);
  return sp;
}

bool RectUtility::screenPointToWorldPointInRectangle(const RectTransform& rect, const Vec2& sp, Camera* cam,
                                                     Vec3& world) {
  const Transform& t = rect.transform();
  Ray ray = screenPointToRay(cam, sp);
  // The plane passes through the Transform's position, which is the pivot, and turns with the
  // rectangle.
  Plane plane(t.rotation() * Vec3::back(), t.position());
  float enter = 0;
  if (!plane.raycast(ray, enter)) {
    // An overlay ray always meets a facing rectangle; a plane behind the start still counts there.
    if (cam || enter == 0) return false;
  }
  world = ray.getPoint(enter);
  return true;
}

bool RectUtility::screenPointToLocalPointInRectangle(const RectTransform& rect, const Vec2& sp, Camera* cam,
                                                     Vec2& local) {
  Vec3 w;
  if (!screenPointToWorldPointInRectangle(rect, sp, cam, w)) return false;
  Vec3 l = rect.transform().inverseTransformPoint(w);
  local = Vec2(l.x, l.y);
  return true;
}

bool RectUtility::rectangleContainsScreenPoint(const RectTransform& rect, const Vec2& sp, Camera* cam) {
  Vec2 local;
  if (!screenPointToLocalPointInRectangle(rect, sp, cam, local)) return false;
  // Both sides are in local space with the pivot as origin, so a turned rectangle needs no special
  // case. A width of 100 with pivot 0.5 accepts x from -50 to 50.
  Rect r = rect.rect();
  return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

Vec2 RectUtility::screenCentre(const RectTransform& rect) {
  const auto c = rect.worldCorners();
  // Corners 0 and 2 are opposite, so their average is the middle even when rotated: (0, 0) and
  // (200, 100) give (100, 50).
  return worldToScreenPoint(eventCameraOf(rect), (c[0] + c[2]) * 0.5f);
}

Camera* RectUtility::eventCameraOf(const RectTransform& rect) {
  Canvas* canvas = rect.gameObject().getComponentInParent<Canvas>(true);
  // A nested canvas defers to its root for the camera; the nearest canvas is used when it reports
  // no root.
  if (Canvas* root = canvas ? canvas->rootCanvas() : nullptr) canvas = root;
  return canvas ? canvas->eventCamera() : nullptr;
}

}  // namespace plat
