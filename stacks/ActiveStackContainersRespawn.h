#pragma once
// ActiveStackContainersRespawn: the row of offered-stack spawners beside a
// board. After a drop it refills the spawners whose stack was taken, by
// default only once every offered stack is taken, one spawner per
// timeBetweenRespawns.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class ActiveStackContainersRespawn : public plat::Behaviour {
  PLAT_COMPONENT(ActiveStackContainersRespawn, plat::Behaviour)

 public:
  bool respawnOnlyIfAllContainersAreEmpty = true;
  float timeBetweenRespawns = 0;  ///< seconds between two spawners (0 = one frame)

  void TryToRespawn();
  static void registerOps(plat::OpTable<ActiveStackContainersRespawn>& t);

 private:
  plat::Routine refill();
};

}  // namespace Vantorel
