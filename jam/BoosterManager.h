#pragma once
// BoosterManager: performs the hammer, cleaner and drill boosters of a jam
// level. This share holds the collection point, where screws taken off the
// model wait until a container of their colour claims them, and the stop of a
// spot's move there; the boosters themselves come with the booster work.
#include <vector>

#include "platform/core/Behaviour.h"

class ContainerHolesHolder;
class ContainersManager;

class BoosterManager : public plat::Behaviour {
  PLAT_COMPONENT(BoosterManager, plat::Behaviour)

 public:
  static inline plat::Ref<BoosterManager> instance;          ///< the newest booster manager
  plat::Ref<plat::Transform> Transformpt;                    ///< the collection point (under this object)
  plat::Ref<ContainerHolesHolder> Cn;                        ///< the buffer row
  plat::Ref<ContainersManager> CM;                           ///< the level's container manager
  std::vector<plat::Ref<plat::GameObject>> stoppedScrews;    ///< spots never moved to the collection point again

  void awake() override { instance = this; }
  void StopScrewMove(plat::GameObject* screw);               ///< stops a spot's move for good
  bool IsStopped(const plat::GameObject* screw) const;       ///< the spot's moves were stopped
  void Delay();                                              ///< pulls waiting screws into containers
  void OnClickRevealHole();                                  ///< the drill: reveals a buffer hole unless a drill runs
  static void registerOps(plat::OpTable<BoosterManager>& t);
};
