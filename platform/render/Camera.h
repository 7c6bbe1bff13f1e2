#pragma once
// Camera: a view into the world and the conversions between world, viewport
// and screen points. The camera sits at its object's position and looks along
// its +Z (left-handed, Y up; the object's scale is ignored). Screen points are
// pixels with the origin at the bottom-left and y up; viewport points are 0..1
// across the camera's own viewport rectangle; the z of a screen or viewport
// point is its distance in front of the camera plane (view-space depth).
#include <cstdint>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Color.h"
#include "platform/math/Mat4.h"
#include "platform/math/Ray.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec3.h"

namespace plat {

/// What a camera clears its viewport to before drawing.
enum class CameraClearFlags { Skybox, SolidColor, Depth, Nothing };

class Camera final : public Behaviour {
  PLAT_COMPONENT(Camera, Behaviour)

 public:
  Camera() = default;
  Camera(const Camera& o) = default;

  /// The first enabled camera whose object is tagged "MainCamera", else the first enabled camera, else null.
  static Camera* main();
  /// Every enabled camera on an active object of the current runtime, in the order they were enabled.
  static std::vector<Camera*> allCameras();
  static int allCamerasCount() { return static_cast<int>(allCameras().size()); }

  // Projection.
  bool orthographic() const { return ortho_; }
  void setOrthographic(bool o) { ortho_ = o; }
  float fieldOfView() const { return fov_; }             ///< vertical, degrees (perspective)
  void setFieldOfView(float deg);                        ///< kept within (0, 180) with a log otherwise
  float orthographicSize() const { return orthoSize_; }  ///< half the view height in world units
  void setOrthographicSize(float s) { orthoSize_ = s; }
  float nearClipPlane() const { return near_; }
  void setNearClipPlane(float n) { near_ = n; }
  float farClipPlane() const { return far_; }
  void setFarClipPlane(float f) { far_ = f; }
  /// Width over height: the set value, else the viewport's pixel size.
  float aspect() const;
  void setAspect(float a) { aspect_ = a; }               ///< fixed aspect (<= 0 returns to automatic)
  void resetAspect() { aspect_ = 0; }

  // Viewport and drawing order.
  Rect rect() const { return rect_; }                    ///< normalised viewport rectangle (0..1)
  void setRect(const Rect& r) { rect_ = r; }
  Rect pixelRect() const;                                ///< viewport in screen pixels (clipped to the screen)
  int pixelWidth() const;
  int pixelHeight() const;
  float depth() const { return depth_; }                 ///< higher draws later (on top)
  void setDepth(float d) { depth_ = d; }
  Color backgroundColor() const { return background_; }
  void setBackgroundColor(const Color& c) { background_ = c; }
  CameraClearFlags clearFlags() const { return clear_; }
  void setClearFlags(CameraClearFlags f) { clear_ = f; }
  uint32_t cullingMask() const { return cullingMask_; }  ///< layers drawn (and hit by pointer rays)
  void setCullingMask(uint32_t m) { cullingMask_ = m; }

  // Matrices.
  Mat4 projectionMatrix() const;                         ///< view space (+Z forward) to clip space
  Mat4 worldToCameraMatrix() const;                      ///< world to view space (+Z forward)
  Mat4 cameraToWorldMatrix() const;                      ///< view space to world

  // Conversions.
  Vec3 worldToViewportPoint(const Vec3& world) const;
  Vec3 viewportToWorldPoint(const Vec3& viewport) const;
  Vec3 worldToScreenPoint(const Vec3& world) const;
  Vec3 screenToWorldPoint(const Vec3& screen) const;
  Vec3 screenToViewportPoint(const Vec3& screen) const;
  Vec3 viewportToScreenPoint(const Vec3& viewport) const;
  /// Ray from the near plane through a screen point (z ignored); along forward for an orthographic camera.
  Ray screenPointToRay(const Vec3& screen) const;
  Ray screenPointToRay(const Vec2& screen) const { return screenPointToRay(Vec3(screen.x, screen.y, 0)); }
  Ray viewportPointToRay(const Vec3& viewport) const;

  void onEnable() override;
  void onDisable() override;
  void onDestroy() override;

 private:
  Vec2 halfExtentAt(float depth) const;  // half size of the view at a depth (ortho: independent of it)

  bool ortho_ = false;
  float fov_ = 60;
  float orthoSize_ = 5;
  float near_ = 0.3f;
  float far_ = 1000;
  float aspect_ = 0;
  Rect rect_{0, 0, 1, 1};
  float depth_ = 0;
  Color background_{0.19f, 0.3f, 0.47f, 0};
  CameraClearFlags clear_ = CameraClearFlags::Skybox;
  uint32_t cullingMask_ = 0xFFFFFFFFu;
};

}  // namespace plat
