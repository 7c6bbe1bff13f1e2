/*
 * Recomputes the view size from the current screen in each update, so a resized or rotated screen
 * is followed. OrthographicSizeFor holds the arithmetic and needs no camera.
 */
#include "framework/CameraAutoSize.h"

#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/render/Camera.h"

namespace Vantorel {

namespace {
constexpr float kPixelsPerUnit = 100;  // the reference height in pixels is 2 x size x 100
}

void CameraAutoSize::start() { cam = getComponent<plat::Camera>(); }

float CameraAutoSize::OrthographicSizeFor(const plat::Vec2& reference, float screenWidth, float screenHeight) {
  const float size = reference.y / (2 * kPixelsPerUnit);
  // Returns before the divisions below can meet a zero.
  if (reference.y <= 0 || screenHeight <= 0 || screenWidth <= 0) return size;
  const float refAspect = reference.x / reference.y;
  const float screenAspect = screenWidth / screenHeight;
  // Reference 1080 x 2340 gives size 11.7; on a 1080 x 2700 screen, aspect 0.4, this becomes 13.5,
  // which keeps the view 10.8 units wide.
  return refAspect <= screenAspect ? size : refAspect / screenAspect * size;
}

void CameraAutoSize::update() {
  if (!cam) return;
  cam->setOrthographicSize(OrthographicSizeFor(referenceResolution, static_cast<float>(plat::Screen::width()),
                                               static_cast<float>(plat::Screen::height())));
}

}  // namespace Vantorel
