/*
 * Lets the player drag a board around and eases it to a snapped angle afterwards. A press between
 * the screen heights of the lowest and highest child starts a drag, and each frame then turns the
 * board by the pointer's horizontal movement. Releasing the button calls SnapRotation, which sets
 * targetRotation, and frames without a drag ease towards that target.
 */
#include "framework/Rotate.h"

#include <limits>

#include "framework/MainCameraController.h"
#include "framework/ShowcaseParent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/render/Camera.h"
#include "stacks/CheckNeighboursQueue.h"

namespace Vantorel {

namespace {
constexpr float kSettleRate = 10;  // slerp factor per second towards the snap target
}

void Rotate::registerOps(plat::OpTable<Rotate>& t) { t.add("SnapRotation", &Rotate::SnapRotation); }

void Rotate::start() {
  screen_width = static_cast<float>(plat::Screen::width());
  showcaseParent = ShowcaseParent::Find(*this);
  mainCam = plat::Camera::main();
  // Makes the present rotation the first target, so the board stays put until a snap changes it.
  targetRotation = transform().rotation();
}

bool Rotate::busy() const {
  ShowcaseParent* root = showcaseParent.get();
  if (onlyRotateIfGameIsInFocus && !MainCameraController::IsFocused(root)) return true;
  // A template without a root or a queue counts as busy, which blocks held presses.
  if (!root || !root->getComponentInChildren<CheckNeighboursQueue>(true)) return true;
  return root->IsAnyStackJumping();
}

bool Rotate::pressOnBoard(float y) const {
  plat::Camera* cam = mainCam.get();
  if (!cam) return false;
  // The bounds start inverted, so a board without children accepts no press.
  float lowest = std::numeric_limits<float>::infinity();
  float highest = -lowest;
  for (plat::Transform* child : transform().children()) {
    const float h = cam->worldToScreenPoint(child->position()).y;
    lowest = std::min(lowest, h);
    highest = std::max(highest, h);
  }
  return y > lowest && y < highest;
}

void Rotate::update() {
  // Only a held button is blocked here; with none held, the board goes on settling even while the
  // template is busy.
  if (plat::Input::getMouseButton(0) && onlyRotateIfGameIsStill && busy()) return;
  const plat::Vec3 pointer = plat::Input::mousePosition();
  if (plat::Input::getMouseButtonDown(0) && pressOnBoard(pointer.y)) {
    fingerDownPosition = plat::Vec2(pointer.x, pointer.y);
    isDragging = true;
    lastXPosition = pointer.x;
  }
  if (plat::Input::getMouseButtonUp(0)) {
    fingerUpPosition = plat::Vec2(pointer.x, pointer.y);
    isDragging = false;
    SnapRotation();
  }
  plat::Transform& tr = transform();
  if (!isDragging) {
    tr.setRotation(plat::Quat::slerp(tr.rotation(), targetRotation, plat::Time::deltaTime() * kSettleRate));
    return;
  }
  const float width = screen_width > 0 ? screen_width : 1.0f;
  // At the default speed 2, dragging 540 pixels on a 1080 pixel wide screen turns the board by 1
  // degree.
  tr.rotate(plat::Vec3::up(), (pointer.x - lastXPosition) * dragSpeed / width, plat::Space::World);
  lastXPosition = pointer.x;
}

float Rotate::SnappedAngle(float degrees, float step) {
  if (step == 0) return degrees;
  // With step 60, an angle of 100 gives 1.67, rounds to 2 and becomes 120.
  return step * static_cast<float>(plat::mathf::roundToInt(degrees / step));
}

void Rotate::SnapRotation() {
  const float y = transform().eulerAngles().y;
  // Only the angle about up is kept; x and z are set to 0, so the board settles level.
  targetRotation = plat::Quat::euler(0, SnappedAngle(y, snapRotationDegreeOnY), 0);
}

}  // namespace Vantorel
