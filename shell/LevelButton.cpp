/*
 * Finds the lock icon's own button once, at creation.
 */
#include "shell/LevelButton.h"

#include "platform/core/GameObject.h"
#include "platform/ui/Button.h"

void LevelButton::awake() {
  if (lockIcon) lockButton = lockIcon->getComponent<plat::Button>();
}
