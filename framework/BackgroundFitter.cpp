/*
 * Orthographic size is half the view height, so size 5 at aspect 0.5 gives a scale of 5 by 10.
 */
#include "framework/BackgroundFitter.h"

#include "platform/core/Transform.h"
#include "platform/render/Camera.h"

namespace Vantorel {

void BackgroundFitter::lateUpdate() {
  plat::Camera* cam = targetCamera.get();
  if (!cam) return;
  const float height = 2 * cam->orthographicSize();
  transform().setLocalScale(plat::Vec3(height * cam->aspect(), height, 1));
}

}  // namespace Vantorel
