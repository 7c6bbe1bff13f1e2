#pragma once
// RandomizeChildrenRotation: on request, turns the children about their own axes from their
// recorded world rotations, or turns them back.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Quat.h"

namespace Vantorel {

class RandomizeChildrenRotation : public plat::Behaviour {
  PLAT_COMPONENT(RandomizeChildrenRotation, plat::Behaviour)

 public:
  bool randomizeRotation = false;   ///< request: scatter
  bool resetRotation = false;       ///< request: back to the records
  std::vector<plat::Quat> startRot; ///< recorded child rotations (again when children were added)
  plat::Vec3 minRotationOffset, maxRotationOffset;  ///< Euler degrees

  void update() override;  ///< serves and clears a set request
  /// Child i := startRot[i], then turned about its own axes by uniform Euler angles between the offsets.
  void Randomize();
  /// Child i := startRot[i], for the recorded children only.
  void Reset();
};

}  // namespace Vantorel
