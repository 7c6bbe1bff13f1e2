/*
 * Carries out the hit of a swing: it spawns a short-lived effect at the target, starts the removal
 * of that cell's stack and then lets go of the target, so a repeated Impact does nothing.
 */
#include "stacks/HammerSkill.h"

#include "platform/core/Runtime.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/SkillButton.h"

namespace Vantorel {

void HammerSkill::registerOps(plat::OpTable<HammerSkill>& t) { t.add("Impact", &HammerSkill::Impact); }

void HammerSkill::Impact() {
  if (!target) return;
  plat::Runtime& rt = gameObject().runtime();
  if (effectToSpawnOnImpact)
    if (plat::GameObject* fx = rt.instantiate(*effectToSpawnOnImpact, target->position(), plat::Quat::identity()))
      rt.destroy(fx, 1);
  if (auto* cell = target->getComponentInParent<CheckNeighbours>()) cell->StartRemovingAllPiecesInStack();
  // A different piece tapped in the meantime keeps its place in the shared reference.
  if (SkillButton::currentlyTappedPiece.get() == target.get()) SkillButton::currentlyTappedPiece.reset();
  target.reset();
}

}  // namespace Vantorel
