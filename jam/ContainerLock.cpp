/*
 * Binds one parking slot to its on-screen lock icon and turns an unlock into a request for the
 * next container. start finds the icon from the slot's place in the row and wires its button. The
 * free and the rewarded unlock then do the same work: clear the flag, hide the icon and end in
 * Unlock.
 */
#include "jam/ContainerLock.h"

#include <string>

#include "framework/SpaceChildrenEvenly.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainersManager.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/ui/Button.h"
#include "shell/PauseManager.h"

void ContainerLock::registerOps(plat::OpTable<ContainerLock>& t) {
  t.add("UnlockContainer", &ContainerLock::UnlockContainer);
  t.add("OnLockIconClicked", &ContainerLock::OnLockIconClicked);
  t.add("watch", &ContainerLock::watch);
  t.add("Unlock", &ContainerLock::Unlock);
  t.add("Btn_click", &ContainerLock::Btn_click);
  t.add("UpdateLockIcon", &ContainerLock::UpdateLockIcon);
  t.add("CenterLockIcon", &ContainerLock::CenterLockIcon);
}

int ContainerLock::SlotNumber() const { return transform().siblingIndex(); }

void ContainerLock::start() {
  if (auto* row = getComponentInParent<Vantorel::SpaceChildrenEvenly>(true)) {
    parentTransform = &row->transform();
    const int n = SlotNumber();
    lockIcon = gameObject().runtime().find("Container_Lock-" + std::to_string(n + 1));
    if (!lockIcon) {
      plat::Log::warning("ContainerLock: no lock icon named Container_Lock-", n + 1);
    } else if (auto* button = lockIcon->getComponent<plat::Button>()) {
      // The listener tests its Ref because the button may outlive this lock. n is fixed here, so a
      // later reorder of the row does not change what the icon opens. Slot 2, for example, uses
      // Container_Lock-3, and its tap calls watchvideo(2).
      plat::Ref<ContainerLock> self(this);
      button->onClick().addListener([self, n] {
        if (!self) return;
        if (n <= 1) self->OnLockIconClicked(n);
        else if (PauseManager::instance) PauseManager::instance->watchvideo(n);
      });
    } else {
      plat::Log::warning("ContainerLock: lock icon Container_Lock-", n + 1, " has no button");
    }
  }
  containersManager = ContainersManager::instance;
  UpdateLockIcon();
}

void ContainerLock::OnLockIconClicked(int) {
  isLocked = false;
  if (lockIcon) lockIcon->setActive(false);
  Unlock();
}

void ContainerLock::UnlockContainer() {
  isLocked = false;
  if (lockIcon) lockIcon->setActive(false);
  Unlock();
}

void ContainerLock::Unlock() {
  // With a ColorChoseHandler in the level, the slot opens but no container is sent from here.
  if (containersManager && !ColorChoseHandler::Instance) containersManager->MoveNextContainerToFinalPos();
}

void ContainerLock::Btn_click() {
  if (!isLocked) return;
  if (containersManager && containersManager->HasNextContainerToMove()) Unlock();
  else plat::Log::info("No containers available to unlock!");
}

void ContainerLock::UpdateLockIcon() {
  if (lockIcon) lockIcon->setActive(isLocked);
}

void ContainerLock::CenterLockIcon() {
  if (lockIcon) lockIcon->transform().setLocalPosition(plat::Vec3::zero());
}
