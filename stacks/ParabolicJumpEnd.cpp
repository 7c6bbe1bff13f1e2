/*
 * Filters trigger entries down to the one watched transform: an unset reference ignores them all,
 * and a piece without ParabolicJump still uses the trigger up.
 */
#include "stacks/ParabolicJumpEnd.h"

#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/physics/Collider.h"
#include "stacks/ParabolicJump.h"

namespace Vantorel {

void ParabolicJumpEnd::onTriggerEnter(plat::Collider& other) {
  if (!objectToPosition || &other.transform() != objectToPosition.get()) return;
  if (auto* jump = other.getComponent<ParabolicJump>()) jump->FinishJumping();
  gameObject().runtime().destroy(&gameObject());
}

}  // namespace Vantorel
