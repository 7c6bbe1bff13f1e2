/*
 * Tracks enabled cameras in one process-wide list and converts points between world, viewport and
 * screen. World points pass through view space, then are divided by the half size of the view at
 * their depth; the way back multiplies by that same half size. Screen conversions add only the
 * pixel rectangle, so they build on the viewport ones. Position and rotation are read from the
 * transform on each call, so moving the object needs no refresh here.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace plat {

namespace {
// Enabled cameras in enabling order. Cameras leave it when disabled or destroyed, so no entry outlives its camera.
std::vector<Camera*>& registry() {
  static std::vector<Camera*> list;
  return list;
}

// Does nothing when the camera is not listed, so disabling and then destroying it may both call
// this.
void unregister(Camera* c) {
  auto& l = registry();
  l.erase(std::remove(l.begin(), l.end(), c), l.end());
}
}  // namespace

std::vector<Camera*> Camera::allCameras() {
  std::vector<Camera*> out;
  Runtime* rt = Runtime::tryCurrent();
  // The list is shared by all runtimes, hence the filter. Cameras awaiting destruction may still
  // be listed and are skipped. With no current runtime nothing matches and the result is empty.
  for (Camera* c : registry())
    if (&c->gameObject().runtime() == rt && !c->pendingDestroy() && !c->gameObject().pendingDestroy())
      out.push_back(c);
  return out;
}

Camera* Camera::main() {
  std::vector<Camera*> all = allCameras();
  for (Camera* c : all)
    if (c->gameObject().compareTag("MainCamera")) return c;
  return all.empty() ? nullptr : all.front();
}

void Camera::onEnable() {
  // Removing first prevents a duplicate entry and moves a re-enabled camera to the end, which
  // affects which one main() falls back to.
  unregister(this);
  registry().push_back(this);
}

void Camera::onDisable() { unregister(this); }
void Camera::onDestroy() { unregister(this); }

void Camera::setFieldOfView(float deg) {
  if (!(deg > 0 && deg < 180)) {
    Log::error("Camera on '", name(), "': field of view ", deg, " outside (0, 180)");
    // Out-of-range input is still applied after clamping: 200 becomes 179 and 0 becomes 0.00001.
    deg = mathf::clamp(deg, 0.00001f, 179.0f);
  }
  fov_ = deg;
}

Rect Camera::pixelRect() const {
  const ScreenState& s = gameObject().runtime().screen();
  float w = static_cast<float>(s.width), h = static_cast<float>(s.height);
  // Edges are clamped, not the size: on an 800-pixel-wide screen, x = -0.5 with width 1 leaves 0
  // to 0.5, so 400 pixels. A rectangle wholly off screen ends up with zero size.
  float x0 = mathf::clamp01(rect_.xMin()), x1 = mathf::clamp01(rect_.xMax());
  float y0 = mathf::clamp01(rect_.yMin()), y1 = mathf::clamp01(rect_.yMax());
  return Rect(x0 * w, y0 * h, mathf::max(0.0f, x1 - x0) * w, mathf::max(0.0f, y1 - y0) * h);
}

int Camera::pixelWidth() const { return static_cast<int>(std::lround(pixelRect().width)); }
int Camera::pixelHeight() const { return static_cast<int>(std::lround(pixelRect().height)); }

float Camera::aspect() const {
  if (aspect_ > 0) return aspect_;
  Rect r = pixelRect();
  // An empty viewport yields 1 rather than a division by zero.
  return r.height > 0 && r.width > 0 ? r.width / r.height : 1.0f;
}

Vec2 Camera::halfExtentAt(float depth) const {
  if (ortho_) return {orthoSize_ * aspect(), orthoSize_};
  // With a 90 degree view at depth 10 the half height is 10; aspect 2 makes the half width 20. A
  // negative depth gives negative extents.
  float t = std::tan(fov_ * mathf::kDeg2Rad * 0.5f) * depth;
  return {t * aspect(), t};
}

Mat4 Camera::projectionMatrix() const {
  if (!ortho_) return Mat4::perspective(fov_, aspect(), near_, far_);
  Vec2 e = halfExtentAt(1);
  return Mat4::ortho(-e.x, e.x, -e.y, e.y, near_, far_);
}

Mat4 Camera::cameraToWorldMatrix() const {
  return Mat4::trs(transform().position(), transform().rotation(), Vec3::one());
}

Mat4 Camera::worldToCameraMatrix() const { return cameraToWorldMatrix().inverse(); }

Vec3 Camera::worldToViewportPoint(const Vec3& world) const {
  Vec3 v = Quat::inverse(transform().rotation()) * (world - transform().position());
  Vec2 e;
  if (ortho_) {
    e = halfExtentAt(1);
  } else {
    // A point on the camera plane has no projection; nudge it so the result stays finite.
    float z = std::fabs(v.z) < 1e-7f ? (v.z < 0 ? -1e-7f : 1e-7f) : v.z;
    // Behind the camera the extents are negative, so x and y come out mirrored; callers must check
    // that the returned z is positive before using them.
    e = halfExtentAt(z);
  }
  float nx = e.x != 0 ? v.x / e.x : 0, ny = e.y != 0 ? v.y / e.y : 0;
  return {(nx + 1) * 0.5f, (ny + 1) * 0.5f, v.z};
}

Vec3 Camera::viewportToWorldPoint(const Vec3& vp) const {
  // In perspective, depth 0 has zero extent, so every viewport point maps to the camera position.
  Vec2 e = halfExtentAt(vp.z);
  Vec3 v((vp.x * 2 - 1) * e.x, (vp.y * 2 - 1) * e.y, vp.z);
  return transform().position() + transform().rotation() * v;
}

Vec3 Camera::viewportToScreenPoint(const Vec3& vp) const {
  Rect r = pixelRect();
  return {r.x + vp.x * r.width, r.y + vp.y * r.height, vp.z};
}

Vec3 Camera::screenToViewportPoint(const Vec3& s) const {
  Rect r = pixelRect();
  return {r.width > 0 ? (s.x - r.x) / r.width : 0, r.height > 0 ? (s.y - r.y) / r.height : 0, s.z};
}

Vec3 Camera::worldToScreenPoint(const Vec3& world) const { return viewportToScreenPoint(worldToViewportPoint(world)); }

Vec3 Camera::screenToWorldPoint(const Vec3& s) const { return viewportToWorldPoint(screenToViewportPoint(s)); }

Ray Camera::viewportPointToRay(const Vec3& vp) const {
  Vec3 origin = viewportToWorldPoint(Vec3(vp.x, vp.y, near_));
  if (ortho_) return Ray(origin, transform().forward());
  Vec2 e = halfExtentAt(1);
  // This direction covers one unit of depth, so off-centre rays are longer than 1 before being
  // handed to Ray.
  Vec3 dir = transform().rotation() * Vec3((vp.x * 2 - 1) * e.x, (vp.y * 2 - 1) * e.y, 1);
  return Ray(origin, dir);
}

Ray Camera::screenPointToRay(const Vec3& s) const { return viewportPointToRay(screenToViewportPoint(s)); }

}  // namespace plat
