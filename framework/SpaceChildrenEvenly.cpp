/*
 * Child positions are recomputed from scratch on each OrderChildren call, so repeated calls do not
 * drift; update repeats it while checkAlways is set.
 */
#include "framework/SpaceChildrenEvenly.h"

#include "platform/core/GameObject.h"

namespace Vantorel {

void SpaceChildrenEvenly::registerOps(plat::OpTable<SpaceChildrenEvenly>& t) {
  t.add("OrderChildren", &SpaceChildrenEvenly::OrderChildren);
}

void SpaceChildrenEvenly::update() {
  if (checkAlways) OrderChildren();
}

void SpaceChildrenEvenly::OrderChildren() {
  const plat::Transform& tr = transform();
  if (tr.childCount() == 0) return;
  int active = 0;
  for (plat::Transform* c : tr.children()) active += c->gameObject().activeSelf() ? 1 : 0;
  // With 3 active children and distance (1, 0, 0) the factor is -(3 - 1) / 2 = -1, so the slots
  // run from -1 to 1.
  const plat::Vec3 start = isCentered ? distance * (-(active - 1) / 2.0f) : plat::Vec3::zero();
  float i = 0;
  for (plat::Transform* c : tr.children()) {
    c->setLocalPosition(start + distance * i);
    i += 1;
  }
}

}  // namespace Vantorel
