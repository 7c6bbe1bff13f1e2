#pragma once
// ContainerLock: the lock of one parking slot. A locked slot takes no
// container; the icon "Container_Lock-" + (slot number + 1) shows while it is
// locked. Slots 0 and 1 open for free from their icon, the others through the
// watch-ad offer of the heads-up display.
#include "platform/core/Behaviour.h"

class ContainersManager;

class ContainerLock : public plat::Behaviour {
  PLAT_COMPONENT(ContainerLock, plat::Behaviour)

 public:
  static inline plat::Ref<ContainerLock> instance;   ///< the last lock created
  bool isLocked = true;                              ///< the slot takes no container while set
  plat::Ref<plat::GameObject> lockIcon;              ///< the slot's lock icon, found by name
  plat::Ref<ContainersManager> containersManager;    ///< the level's container manager
  plat::Ref<plat::Transform> parentTransform;        ///< the row laying the slots out

  void awake() override { instance = this; }
  void start() override;             ///< finds the row, the icon and the manager
  void UnlockContainer();            ///< the rewarded unlock of this slot
  void OnLockIconClicked(int index); ///< the free unlock from the icon of slot 0 or 1
  void watch(int index) { OnLockIconClicked(index); }  ///< same as OnLockIconClicked
  void Unlock();                     ///< brings the next queued container (classic modes)
  void Btn_click();                  ///< a tap on a locked slot in the world
  void UpdateLockIcon();             ///< shows the icon exactly while locked
  void CenterLockIcon();             ///< puts the icon at local position zero
  int SlotNumber() const;            ///< child index within the slot row, 0 to 4
  static void registerOps(plat::OpTable<ContainerLock>& t);
};
