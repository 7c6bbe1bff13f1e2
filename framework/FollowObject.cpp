/*
 * Copies the target's position plus an offset in lateUpdate; once the target is gone, it searches
 * for a cell to follow instead.
 */
#include "framework/FollowObject.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "stacks/CheckNeighbours.h"

namespace Vantorel {

void FollowObject::registerOps(plat::OpTable<FollowObject>& t) {
  t.add("TryToFindCloseGrid", &FollowObject::TryToFindCloseGrid);
  t.add("DeferDestroy", &FollowObject::DeferDestroy);
}

void FollowObject::lateUpdate() {
  if (plat::Transform* target = objectToFollow.get()) {
    transform().setPosition(target->position() + followOffset);
    return;
  }
  TryToFindCloseGrid();
}

void FollowObject::TryToFindCloseGrid() {
  // The object sits a full offset away from its target, so the search must span that length: an
  // offset of (0, 3, 4) reaches 5.2.
  const float reach = followOffset.magnitude() + kReachMargin;
  const plat::Vec3 here = transform().position();
  if (plat::Transform* parent = transform().parent())
    for (CheckNeighbours* cell : parent->getComponentsInChildren<CheckNeighbours>())
      if (plat::Vec3::distance(cell->transform().position(), here) <= reach) objectToFollow = &cell->transform();
  // A target that was already set also prevents removal, even when no cell is in reach.
  if (!objectToFollow) gameObject().runtime().destroy(&gameObject());
}

void FollowObject::DeferDestroy(plat::GameObject* obj) {
  if (obj) obj->runtime().destroy(obj);
}

}  // namespace Vantorel
