/*
 * Passes each Clickable component, not its game object, to the runtime's destroy while this object
 * awakes.
 */
#include "framework/DisableAllClickableScriptsInChildren.h"

#include "platform/core/Runtime.h"
#include "stacks/Clickable.h"

namespace Vantorel {

void DisableAllClickableScriptsInChildren::awake() {
  for (Clickable* c : getComponentsInChildren<Clickable>(true)) gameObject().runtime().destroy(c);
}

}  // namespace Vantorel
