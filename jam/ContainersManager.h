#pragma once
// ContainersManager: the container manager of a main-mode level: container
// queue, parking slots, buffer holes, hole reservation and departures.
#include "platform/core/Behaviour.h"

class ContainersManager : public plat::Behaviour {
  PLAT_COMPONENT(ContainersManager, plat::Behaviour)

 public:
  static inline plat::Ref<ContainersManager> instance;  ///< the newest manager
  void awake() override { instance = this; }
  void DisableAllContainers();  ///< stops the containers when a result is shown
};
