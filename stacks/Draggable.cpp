/*
 * Turns pointer events into a carried position, a candidate cell and finally a glide run as a
 * coroutine. Press and drag both go through followStep, which places the stack and records the
 * nearest free cell in tempCollidingGrid; that field is then read by the highlight, the release
 * decision and the hand-over. A release picks one of two glides in chooseGlide, and isMovingBack
 * blocks further drags and releases while a glide runs. A cell is tested for being free three
 * times: when it is chosen, at release and on arrival, because it can fill in between.
 */
#include "stacks/Draggable.h"

#include <limits>

#include "framework/CheckForMoreTargetPositions.h"
#include "framework/ColorManager.h"
#include "framework/ShowcaseParent.h"
#include "framework/SphereCaster.h"
#include "platform/core/Runtime.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "stacks/ActiveStackContainersRespawn.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/CheckNeighboursQueue.h"
#include "stacks/UnlockableGrid.h"

namespace Vantorel {

void Draggable::registerOps(plat::OpTable<Draggable>& t) {
  t.add("HighlightOn", &Draggable::HighlightOn);
  t.add("HighlightOff", &Draggable::HighlightOff);
}

void Draggable::start() {
  if (auto* root = ShowcaseParent::Find(*this)) neighboursCheckingQueue = root->getComponentInChildren<CheckNeighboursQueue>(true);
  checkForMoreTargets = getComponentInParent<CheckForMoreTargetPositions>(true);
  mainCam = plat::Camera::main();
  sphereCaster = getComponent<SphereCaster>();
  tempSpawnerParent = getComponentInParent<ActiveStackContainersRespawn>(true);
  // Captured once here, so the glide home and a relative carry height both refer to the place the
  // stack had at start, not to where a drag began.
  originalPosition = transform().position();
  if (gridHighlightPrefab) {
    tempGridHighlightObj = gameObject().runtime().instantiate(*gridHighlightPrefab);
    if (tempGridHighlightObj) tempGridHighlightObj->setActive(false);
  }
}

void Draggable::update() {
  if (plat::Input::getMouseButtonUp(0)) HighlightOff();
}

// Shared by press, drag and pointer-up. Each condition is evaluated afresh on every call, so a
// drag that began freely can be refused halfway, for instance when the neighbour queue stops being
// empty.
bool Draggable::pressGuard() const {
  if (!canDrag) return false;
  if (onlyCanDragIfHasChildren && transform().childCount() == 0) return false;
  if (cannotDragWhileCheckingNeighbours && neighboursCheckingQueue && !neighboursCheckingQueue->IsEmpty()) return false;
  if (cannotDragWhileStackPieceIsJumping)
    if (auto* root = ShowcaseParent::Find(*this); root && root->IsAnyStackJumping()) return false;
  return true;
}

void Draggable::onPointerDown() {
  if (!pressGuard()) return;
  if (!mainCam) mainCam = plat::Camera::main();
  // Only x and y of this offset are used later, in followStep's fallback for a pointer ray that
  // misses the drag floor.
  if (mainCam) mousePosition = plat::Input::mousePosition() - mainCam->worldToScreenPoint(transform().position());
  if (startMovingAtMouseClick) followStep();
}

void Draggable::onDrag(const plat::PointerEventData&) {
  if (!pressGuard() || isMovingBack) return;
  if (disableMeshRendererOnDrag)
    if (auto* r = getComponent<plat::MeshRenderer>()) r->setEnabled(false);
  followStep();
}

void Draggable::onPointerUp() {
  if (!pressGuard()) return;
  chooseGlide(true);
  HighlightOff();
}

// Checks canDrag alone rather than the whole pressGuard. If the guard closes during a drag,
// onPointerUp does nothing, and this call still sends the stack to its cell or home instead of
// leaving it in the air.
void Draggable::onEndDrag(const plat::PointerEventData&) {
  if (!canDrag) return;
  chooseGlide(false);
}

void Draggable::followStep() {
  if (!mainCam) mainCam = plat::Camera::main();
  if (!mainCam) return;
  plat::Transform& t = transform();
  const plat::Vec3 pointer = plat::Input::mousePosition();
  plat::Vec3 target = t.position();
  plat::RaycastHit hit;
  if (plat::Physics::raycast(mainCam->screenPointToRay(pointer), hit, plat::Physics::kInfinity,
                             plat::LayerMask(1u << kDragFloorLayer))) {
    target.x = hit.point.x + dragOffset.x;
    target.z = hit.point.z + dragOffset.z;
  } else {
    // Converting back from screen to world needs a depth, so the stack's current distance from the
    // camera is kept.
    const float depth = mainCam->worldToScreenPoint(t.position()).z;
    // Subtracting the grab offset keeps the stack from jumping to the pointer. Grabbed at (410,
    // 300) with its origin on screen at (400, 290), the offset is (10, 10); a pointer at (510,
    // 300) then gives (500, 290).
    const plat::Vec3 screen = pointer - mousePosition;
    const plat::Vec3 world = mainCam->screenToWorldPoint({screen.x, screen.y, depth});
    target.x = world.x;
    target.z = world.z;
  }
  target.y = carryHeight();
  // Moves of 0.02 units or less skip the sphere cast and keep the previous candidate. The distance
  // includes height, so lifting the stack to its carry height counts as movement.
  if (plat::Vec3::distance(target, t.position()) > 0.02f && sphereCaster) {
    const std::vector<plat::GameObject*> hits = sphereCaster->CastSphere(target);
    if (!hits.empty()) {
      plat::GameObject* candidate = FindClosestObject(target, hits);
      // Must be set before HighlightOn, which reads the cell from this field. Comparing with
      // latestCollidingGrid limits the call to a change of candidate.
      tempCollidingGrid = candidate;
      if (candidate && latestCollidingGrid.get() != candidate) HighlightOn();
      latestCollidingGrid = candidate;
    } else if (tempCollidingGrid) {
      if (auto* cm = tempCollidingGrid->getComponent<ColorManager>()) cm->ResetColorToDefault();
      tempCollidingGrid.reset();
    }
  }
  // Snapping replaces the whole target, including the carry height, so the stack sits at the
  // cell's own position.
  if (isSnappingToGrid && tempCollidingGrid) target = tempCollidingGrid->transform().position();
  t.setPosition(target);
}

bool Draggable::IsFreeCell(const plat::GameObject& cell) {
  return cell.transform().childCount() == 0 && !cell.getComponentInChildren<UnlockableGrid>(true);
}

plat::GameObject* Draggable::FindClosestObject(const plat::Vec3& pos, const std::vector<plat::GameObject*>& objects) {
  plat::GameObject* best = nullptr;
  float bestDist = std::numeric_limits<float>::infinity();
  for (plat::GameObject* o : objects) {
    if (!o || !IsFreeCell(*o)) continue;
    const float d = plat::Vec3::distance(pos, o->transform().position());
    // The strict comparison keeps the earlier entry when two cells are equally far away. If no
    // object is free, the result stays null.
    if (d < bestDist) {
      bestDist = d;
      best = o;
    }
  }
  return best;
}

void Draggable::HighlightOn() {
  if (auto* r = getComponent<plat::MeshRenderer>())
    if (r->materialCount() > 0 && r->sharedMaterials()[0] && r->sharedMaterials()[0]->color() == gridHighlightedColor)
      return;
  // HighlightOff resets the colour of every cell under the root, so the other stacks have to be
  // switched off before this cell is coloured, or they would wipe the new colour.
  if (auto* root = ShowcaseParent::Find(*this))
    for (auto* other : root->getComponentsInChildren<Draggable>())
      if (other != this) other->HighlightOff();
  if (tempCollidingGrid && tempCollidingGrid->getComponent<CheckNeighbours>())
    if (auto* cm = tempCollidingGrid->getComponent<ColorManager>()) cm->ChangeColor(gridHighlightedColor);
  if (tempGridHighlightObj && tempCollidingGrid) {
    tempGridHighlightObj->transform().setPosition(tempCollidingGrid->transform().position() + gridHighlightPlacementOffset);
    tempGridHighlightObj->setActive(true);
  }
}

void Draggable::HighlightOff() {
  if (auto* root = ShowcaseParent::Find(*this))
    for (auto* cell : root->getComponentsInChildren<CheckNeighbours>())
      if (auto* cm = cell->getComponent<ColorManager>()) cm->ResetColorToDefault();
  if (tempGridHighlightObj) tempGridHighlightObj->setActive(false);
}

void Draggable::chooseGlide(bool allowPlaceAnywhere) {
  if (isMovingBack) return;  // the first release of a gesture decides
  if (allowPlaceAnywhere && canPlaceAnywhere) {
    // Undoes the lift. With a start height of 0.5 and fixedHeight 1, the stack is carried at 1.5
    // and set down at 0.5.
    startRoutine(MoveToPosition(transform().position() - plat::Vec3::up() * fixedHeight));
    return;
  }
  if (tempCollidingGrid)
    if (auto* cell = tempCollidingGrid->getComponent<CheckNeighbours>()) {
      if (auto* cm = tempCollidingGrid->getComponent<ColorManager>()) cm->ResetColorToDefault();
      if (IsFreeCell(*tempCollidingGrid)) {
        startRoutine(MoveToPosition(cell->GetNextPosition()));
        return;
      }
    }
  startRoutine(MoveBackToOriginalPosition());
}

plat::Routine Draggable::MoveToPosition(plat::Vec3 targetPos) {
  isMovingBack = true;
  plat::Transform& t = transform();
  // The squared limit 1e-10 means the glide ends within 0.00001 units of the target. A stack that
  // is already there skips the loop and finishes without waiting a frame.
  while ((t.position() - targetPos).sqrMagnitude() >= 1e-10f) {
    co_await plat::nextFrame();
    t.setPosition(plat::Vec3::moveTowards(t.position(), targetPos, movementSpeed * plat::Time::deltaTime()));
  }
  // Cleared before the glide home can start below, since that routine sets the flag for itself.
  isMovingBack = false;
  if (tempCollidingGrid && tempCollidingGrid->getComponent<CheckNeighbours>()) {
    // A cell that filled while the stack glided is not taken: the stack goes home.
    if (!IsFreeCell(*tempCollidingGrid)) {
      startRoutine(MoveBackToOriginalPosition());
      co_return;
    }
    handOver();
    // The hand-over may have destroyed this object or left it inactive, in which case the
    // remaining steps must not touch it.
    if (!this->gameObject().activeInHierarchy() || gameObject().pendingDestroy()) co_return;
  }
  if (disableMeshRendererOnDrag)
    if (auto* r = getComponent<plat::MeshRenderer>()) r->setEnabled(true);
  if (checkForMoreTargets) checkForMoreTargets->CheckIfAnyTargetIsFree();
}

void Draggable::handOver() {
  plat::Transform& cell = tempCollidingGrid->transform();
  auto* check = tempCollidingGrid->getComponent<CheckNeighbours>();
  canDrag = false;
  plat::Transform& t = transform();
  if (t.childCount() > 0 || !getComponent<ColorManager>()) {
    // Works on a copy, because setParent changes the child list during the loop.
    std::vector<plat::Transform*> pieces = t.children();
    for (plat::Transform* p : pieces) p->setParent(&cell, true);
    // Started after the pieces have changed parent, so the cell already holds them when its check
    // begins.
    check->StartCheckNeighbourColorsCoroutine(0, false);
    // Leaves the spawner row before TryToRespawn is called, so this container is no longer among
    // the row's children.
    if (!snapBackToStartPosAfterDragFinished) t.setParent(nullptr, true);
    if (tempSpawnerParent) tempSpawnerParent->TryToRespawn();
    if (checkForMoreTargets) checkForMoreTargets->CheckIfAnyTargetIsFree();
    if (destroyAfterDragFinished) gameObject().runtime().destroy(&gameObject());
    if (snapBackToStartPosAfterDragFinished) {
      // Undoes the lock set at the top, so a container that returns to its start can be dragged
      // again.
      canDrag = true;
      t.setPosition(originalPosition);
    }
  } else {
    // A childless object with a ColorManager is itself the piece. It joins the cell whole and
    // stays undraggable.
    t.setParent(&cell, true);
    check->StartCheckNeighbourColorsCoroutine(0, false);
  }
}

plat::Routine Draggable::MoveBackToOriginalPosition() {
  isMovingBack = true;
  plat::Transform& t = transform();
  while ((t.position() - originalPosition).sqrMagnitude() >= 1e-10f) {
    co_await plat::nextFrame();
    t.setPosition(plat::Vec3::moveTowards(t.position(), originalPosition, movementSpeed * plat::Time::deltaTime()));
  }
  if (disableMeshRendererOnDrag)
    if (auto* r = getComponent<plat::MeshRenderer>()) r->setEnabled(true);
  isMovingBack = false;
}

}  // namespace Vantorel
