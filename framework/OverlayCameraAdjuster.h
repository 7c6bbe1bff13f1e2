#pragma once
// OverlayCameraAdjuster: keeps an overlay camera in step with a base camera
// (projection, size, field of view) and boxes its viewport to the reference
// aspect, centred, with bands top and bottom or left and right.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

namespace plat {
class Camera;
}

namespace Vantorel {

class OverlayCameraAdjuster : public plat::Behaviour {
  PLAT_COMPONENT(OverlayCameraAdjuster, plat::Behaviour)

 public:
  plat::Ref<plat::Camera> baseCamera;
  plat::Vec2 referenceResolution{1080, 2340};
  plat::Ref<plat::Camera> overlayCam;  ///< the camera on the same object, found when enabled

  void onEnable() override;
  void lateUpdate() override;
  /// The normalised viewport that shows the reference aspect centred on a screen.
  static plat::Rect ViewportFor(const plat::Vec2& reference, float screenWidth, float screenHeight);
};

}  // namespace Vantorel
