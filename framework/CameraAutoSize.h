#pragma once
// CameraAutoSize: sizes an orthographic camera every frame so that the
// reference portrait always fits: its full height on wider screens, its full
// width (and more height) on narrower ones.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec2.h"

namespace plat {
class Camera;
}

namespace Vantorel {

class CameraAutoSize : public plat::Behaviour {
  PLAT_COMPONENT(CameraAutoSize, plat::Behaviour)

 public:
  plat::Vec2 referenceResolution{1080, 2340};
  plat::Ref<plat::Camera> cam;  ///< the camera on the same object, found on the first frame

  void start() override;
  void update() override;
  /// The orthographic size for a screen: height / 200 of the reference, times reference aspect over
  /// screen aspect when the screen is narrower.
  static float OrthographicSizeFor(const plat::Vec2& reference, float screenWidth, float screenHeight);
};

}  // namespace Vantorel
