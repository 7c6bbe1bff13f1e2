/*
 * Copies the base camera's settings and refits the viewport on each lateUpdate, so a changed
 * screen size needs no notice.
 */
#include "framework/OverlayCameraAdjuster.h"

#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace Vantorel {

void OverlayCameraAdjuster::onEnable() { overlayCam = getComponent<plat::Camera>(); }

plat::Rect OverlayCameraAdjuster::ViewportFor(const plat::Vec2& reference, float screenWidth, float screenHeight) {
  // Sizes of zero or less cannot give an aspect, so the full screen is used.
  if (reference.x <= 0 || reference.y <= 0 || screenWidth <= 0 || screenHeight <= 0) return {0, 0, 1, 1};
  // Screen aspect over reference aspect. A 1080 x 1920 screen with reference 1080 x 2340 gives r =
  // 1.21875, so the width is about 0.82 and each side band 0.09.
  const float r = (screenWidth / screenHeight) / (reference.x / reference.y);
  if (r < 1) return {0, (1 - r) / 2, 1, r};
  return {(1 - 1 / r) / 2, 0, 1 / r, 1};
}

void OverlayCameraAdjuster::lateUpdate() {
  plat::Camera* overlay = overlayCam.get();
  plat::Camera* base = baseCamera.get();
  if (!overlay || !base) return;
  overlay->setOrthographic(base->orthographic());
  overlay->setOrthographicSize(base->orthographicSize());
  overlay->setFieldOfView(base->fieldOfView());
  overlay->setRect(ViewportFor(referenceResolution, static_cast<float>(plat::Screen::width()),
                               static_cast<float>(plat::Screen::height())));
}

}  // namespace Vantorel
