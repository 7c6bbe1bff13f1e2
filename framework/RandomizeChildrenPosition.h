#pragma once
// RandomizeChildrenPosition: on request, scatters the children around their
// recorded world positions, or puts them back there.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class RandomizeChildrenPosition : public plat::Behaviour {
  PLAT_COMPONENT(RandomizeChildrenPosition, plat::Behaviour)

 public:
  bool randomizePosition = false;   ///< request: scatter
  bool resetPosition = false;       ///< request: back to the records
  std::vector<plat::Vec3> startPos; ///< recorded child positions (again when children were added)
  plat::Vec3 minPositionOffset, maxPositionOffset;

  void update() override;  ///< serves and clears a set request
  /// Child i := startPos[i] + a uniform offset per axis between the two offsets.
  void Randomize();
  /// Child i := startPos[i], for the recorded children only.
  void Reset();
};

}  // namespace Vantorel
