/*
 * A press finds the ContainerLock on or above this icon, keeps it in lock for later presses and
 * hands over to its Btn_click.
 */
#include "jam/LockIconClickHandler.h"

#include "jam/ContainerLock.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"

void LockIconClickHandler::onPointerDown() {
  if (!lock) lock = getComponentInParent<ContainerLock>(true);
  if (!lock) {
    plat::Log::warning(gameObject().name(), " tried to unlock but has no ContainerLock.");
    return;
  }
  plat::Log::info("LockIconClickHandler: ", gameObject().name(), " opens slot ", lock->SlotNumber());
  lock->Btn_click();
}
