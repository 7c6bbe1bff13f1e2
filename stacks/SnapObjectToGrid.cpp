/*
 * Each update compares the object's world position with the last recorded one and, when it has
 * moved and snapping is on for the current mode, puts it on the closest grid point; recording the
 * position after the snap keeps that move from triggering another.
 */
#include "stacks/SnapObjectToGrid.h"

#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "stacks/GridMovementsController.h"

namespace Vantorel {

void SnapObjectToGrid::registerOps(plat::OpTable<SnapObjectToGrid>& t) { t.add("SnapToGrid", &SnapObjectToGrid::SnapToGrid); }

void SnapObjectToGrid::onEnable() { lastPosition = transform().position(); }

void SnapObjectToGrid::update() {
  const bool on = plat::Application::isPlaying() ? snapInPlayMode : snapInEditMode;
  if (!on) return;
  // The distance is squared, so 1e-10 stands for a move of 0.00001 units; smaller drift is
  // ignored.
  if ((transform().position() - lastPosition).sqrMagnitude() < 1e-10f) return;
  SnapToGrid();
  lastPosition = transform().position();
}

void SnapObjectToGrid::SnapToGrid() {
  plat::Transform* scope = transform().parent() ? transform().parent() : &transform();
  // Looked up afresh each time, so a controller disabled since the last snap is dropped.
  gridController.reset();
  for (GridMovementsController* c : scope->gameObject().getComponentsInChildren<GridMovementsController>())
    if (c->isActiveAndEnabled()) {
      gridController = c;
      break;
    }
  if (!gridController) return;
  const plat::Vec3 p = transform().position();
  plat::Vec3 q = gridController->GetClosestGridPoint(p + snapOffset);
  if (keepAxis == AxisLock::X) q.x = p.x;
  if (keepAxis == AxisLock::Y) q.y = p.y;
  if (keepAxis == AxisLock::Z) q.z = p.z;
  transform().setPosition(q);
}

}  // namespace Vantorel
