/*
 * Takes the related objects' colliders out of use at start and passes one jump request on to each
 * of them when asked.
 */
#include "framework/OnClickRelation.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/physics/Collider.h"
#include "stacks/JumpFlip.h"

namespace Vantorel {

void OnClickRelation::registerOps(plat::OpTable<OnClickRelation>& t) {
  t.add("EvaluateRelationMethods", &OnClickRelation::EvaluateRelationMethods);
}

void OnClickRelation::start() {
  for (const auto& t : targetObjects)
    if (t)
      if (auto* c = t->getComponent<plat::Collider>()) c->setEnabled(false);
}

void OnClickRelation::EvaluateRelationMethods() {
  if (!jumpFlip) return;
  for (const auto& t : targetObjects) {
    // Empty entries are skipped silently and a missing JumpFlip is logged; either way the
    // remaining targets still get their jump.
    if (!t) continue;
    if (auto* j = t->getComponent<JumpFlip>()) j->JumpAndFlipObject();
    else plat::Log::warning("OnClickRelation '", name(), "': '", t->name(), "' has no JumpFlip");
  }
}

}  // namespace Vantorel
