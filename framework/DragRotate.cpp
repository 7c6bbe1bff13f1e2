/*
 * Turns pointer, pinch and idle time into rotation and scale of the object's transform. Each
 * update handles the pointer first, then the pinch, the idle turn and the coasting, so the drag
 * state and idle timer set first steer the later steps. Without a ColorChoseHandler a drag writes
 * a velocity, which the last step applies and damps; with one it changes two stored angles and
 * sets the rotation from them. Scale and pivot changes glide over several frames as routines.
 */
#include "framework/DragRotate.h"

#include <cmath>

#include "jam/ColorChoseHandler.h"
#include "jam/TutorialHandler.h"
#include "mechanics/Block.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/input/Input.h"
#include "platform/math/Mathf.h"
#include "platform/math/Quat.h"
#include "shell/PauseManager.h"

namespace Vantorel {

using plat::Input;
using plat::Vec3;

void DragRotate::registerOps(plat::OpTable<DragRotate>& t) {
  t.add("ZoomIn", &DragRotate::ZoomIn);
  t.add("ZoomOut", &DragRotate::ZoomOut);
  t.add("RepositionAtStart", &DragRotate::RepositionAtStart);
  t.add("UpdateScale", &DragRotate::UpdateScale);
}

float DragRotate::zoomFactor(int level) { return plat::mathf::clamp(1 + 0.25f * static_cast<float>(level), 0.85f, 1.1f); }

void DragRotate::start() {
  startPosition = transform().position();
  invoke("RepositionAtStart", 0.2f);
  if (plat::Application::platform() == plat::PlatformKind::Web) rotationSpeed = 28;
  else if (plat::Application::platform() == plat::PlatformKind::Android) rotationSpeed = 5.5f;
  UpdateScale();
  if (!model && transform().childCount() > 0) model = &transform().child(0)->gameObject();
  const Vec3 e = transform().eulerAngles();
  yRotaction = e.y;
  // Pitch in (-180, 180]: a model tilted below 0 reads as 330 and would clamp to the top limit.
  xRotaction = e.x > 180 ? e.x - 360 : e.x;
  canrotayeY = !ColorChoseHandler::Instance;
}

void DragRotate::update() {
  if (TutorialHandler::Instance && TutorialHandler::Instance->isTutorialActive) return;
  const bool colourRush = static_cast<bool>(ColorChoseHandler::Instance);
  const float dt = plat::Time::deltaTime();
  pointerInput(colourRush);
  pinch();
  if (!isDragging) {
    idleTimer += dt;
    if (idleTimer >= idleThreshold) {
      if (colourRush) {
        // Goes through the stored angle because the next drag rebuilds the rotation from it;
        // turning the transform alone would make the model snap back.
        yRotaction += autoRotationSpeed * dt;
        transform().setRotation(plat::Quat::euler(xRotaction, yRotaction, 0));
      } else {
        transform().rotate(Vec3::up(), autoRotationSpeed * dt, plat::Space::Self);
      }
    }
  }
  if (colourRush) return;
  if (rotationVelocity.magnitude() > 0.01f) {
    transform().rotate(Vec3::up(), rotationVelocity.x * dt, plat::Space::World);
    if (!isFlatLevel) transform().rotate(Vec3::right(), rotationVelocity.y * dt, plat::Space::World);
    // Removes a share of the velocity per frame, 10% at damping 5 and a 0.02 s frame. The clamp
    // keeps a long frame from overshooting zero and reversing the spin.
    rotationVelocity = plat::Vec2::lerp(rotationVelocity, plat::Vec2(0, 0), plat::mathf::clamp01(rotationDamp * dt));
  }
}

void DragRotate::pointerInput(bool colourRush) {
  const Vec3 pointer = Input::mousePosition();
  if (Input::getMouseButtonDown(0)) {
    lastMousePosition = pointer;
    isDragging = true;
    idleTimer = 0;
  } else if (Input::getMouseButtonUp(0)) {
    isDragging = false;
    return;
  } else if (!isDragging) {
    return;
  }
  if (PauseManager::instance && !PauseManager::instance->IsPointerInsideArea()) return;
  if (colourRush) {
    const float h = Input::getAxis("Mouse X");
    const float v = Input::getAxis("Mouse Y");
    // Only the axis with the larger movement turns the model in a frame, so a slightly slanted
    // drag does not mix yaw and pitch.
    if (std::fabs(h) > std::fabs(v)) {
      yRotaction -= h * rotationSpeed;
    } else if (v != 0) {
      xRotaction -= v * rotationSpeed;
      if (isLimit) xRotaction = plat::mathf::clamp(xRotaction, minXRotation, maxXRotation);
    }
    transform().setRotation(plat::Quat::euler(xRotaction, yRotaction, 0));
  } else {
    // Overwritten on every dragged frame, not accumulated: holding the pointer still sets it to
    // zero, so the model coasts only if it was moving just before release.
    rotationVelocity.x = -(pointer.x - lastMousePosition.x) * rotationSpeed;
    rotationVelocity.y = isFlatLevel ? 0 : (pointer.y - lastMousePosition.y) * rotationSpeed;
  }
  lastMousePosition = pointer;
  idleTimer = 0;
}

void DragRotate::pinch() {
  if (Input::touchCount() != 2) {
    isPinching = false;
    return;
  }
  const plat::Vec2 a = Input::getTouch(0).position, b = Input::getTouch(1).position;
  const float d = plat::Vec2::distance(a, b);
  if (!isPinching) {
    isPinching = true;
    initialPinchDistance = d;
    initialZoomLevel = static_cast<float>(zoomLevel);
    return;
  }
  // Two touches that began at the same point give no ratio to measure against, and the division
  // below would be by zero.
  if (initialPinchDistance <= 0) return;
  // Steps count from the level at the start of the pinch, so they do not add up frame by frame.
  // Fingers going from 200 to 290 apart give 0.45 / 0.2 = 2.25, rounded to 2 steps: level -1
  // becomes 1.
  const int steps = plat::mathf::roundToInt((d / initialPinchDistance - 1) / 0.2f);
  const int level = plat::mathf::clamp(steps + static_cast<int>(initialZoomLevel), minZoomLevel, maxZoomLevel);
  if (level != zoomLevel) {
    zoomLevel = level;
    UpdateScale();
  }
}

void DragRotate::ZoomIn() {
  if (zoomLevel >= maxZoomLevel) return;
  ++zoomLevel;
  UpdateScale();
}

void DragRotate::ZoomOut() {
  if (zoomLevel <= minZoomLevel) return;
  --zoomLevel;
  UpdateScale();
}

void DragRotate::UpdateScale() {
  stopAllRoutines();  // a pivot glide in progress stops where it is
  startRoutine(scaleGlide(zoomFactor(zoomLevel)));
}

plat::Routine DragRotate::scaleGlide(float factor) {
  // Starting from the current scale lets a new glide take over from an interrupted one without a
  // jump.
  const Vec3 from = transform().localScale();
  const Vec3 to(factor, factor, factor);
  float elapsed = 0;
  while (elapsed < 0.3f) {
    elapsed += plat::Time::deltaTime();
    transform().setLocalScale(Vec3::lerp(from, to, plat::mathf::clamp01(elapsed / 0.3f)));
    co_await plat::nextFrame();
  }
  transform().setLocalScale(to);
}

void DragRotate::RepositionAtStart() {
  if (gameObject().activeInHierarchy()) RepositionCentralPivot(nullptr);
}

void DragRotate::RepositionCentralPivot(plat::Transform* doNotInclude) {
  plat::Transform& self = transform();
  // Taken out of this transform first, so neither the pivot shift nor the glide that follows
  // carries the excluded child along.
  if (doNotInclude && doNotInclude->parent() == &self) doNotInclude->setParent(self.parent(), true);
  Vec3 sum;
  int n = 0;
  for (plat::Transform* c : self.children()) {
    if (c == doNotInclude) continue;
    if (c->name().find(includeObjectsWithNameIntoPivotCalculation) == std::string::npos) continue;
    if (auto* block = c->gameObject().getComponent<Block>(); block && block->isMoving) continue;
    sum = sum + c->position();
    ++n;
  }
  if (n == 0) {
    plat::Log::warning("No valid children found for pivot calculation.");
    return;
  }
  latestCentralPivot = sum / static_cast<float>(n);
  // Includes the children the average skipped, since moving the parent shifts them too. Positions
  // must be read before setPosition, or the shifted ones would be restored.
  std::vector<plat::Transform*> kids = self.children();
  std::vector<Vec3> worldPositions;
  for (plat::Transform* c : kids) worldPositions.push_back(c->position());
  self.setPosition(latestCentralPivot);
  for (size_t i = 0; i < kids.size(); ++i) kids[i]->setPosition(worldPositions[i]);  // nothing moves on screen
  // The pivot now sits at the centre of the counted blocks, so gliding it to startPosition brings
  // that centre there. Blocks at x 0 and 2 put the pivot at 1.
  startRoutine(pivotGlide());
}

plat::Routine DragRotate::pivotGlide() {
  const Vec3 from = transform().position();
  float elapsed = 0;
  while (elapsed < pivotAdjustingDuration) {
    elapsed += plat::Time::deltaTime();
    transform().setPosition(Vec3::lerp(from, startPosition, plat::mathf::clamp01(elapsed / pivotAdjustingDuration)));
    co_await plat::nextFrame();
  }
  transform().setPosition(startPosition);
}

}  // namespace Vantorel
