#pragma once
// LockIconClickHandler: forwards a press on a lock icon in the scene (an
// object with a collider) to the parking-slot lock it belongs to: the lock on
// or above the icon, so each icon opens its own slot.
#include "platform/core/Behaviour.h"

class ContainerLock;

class LockIconClickHandler : public plat::Behaviour {
  PLAT_COMPONENT(LockIconClickHandler, plat::Behaviour)

 public:
  plat::Ref<ContainerLock> lock;  ///< the icon's lock; found on or above the icon when unset
  void onPointerDown() override;  ///< the lock's Btn_click, or a warning when the icon has none
};
