#pragma once
// PossibleGridPositions: looks backwards along a direction for a marker
// position (a collider whose object name contains "PossiblePosition"),
// stepping by the length of the probe box and testing on all layers.
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace plat {
class Transform;
}

namespace Vantorel {

class PossibleGridPositions : public plat::Behaviour {
  PLAT_COMPONENT(PossibleGridPositions, plat::Behaviour)

 public:
  plat::Vec3 boxSize{1, 1, 1};  ///< full size of the probe box; its length is the search step
  int maxAttempts = 5;

  /// Up to maxAttempts probes, each one step further back (-direction); the first marker
  /// overlapping a probe box, in the physics engine's order, or null. A zero direction
  /// probes the start point each time.
  plat::Transform* FindPossiblePosition(const plat::Vec3& startPosition, const plat::Vec3& direction) const;
  plat::Transform* FindPossiblePosition(const plat::Transform& start, const plat::Vec3& direction) const;
};

}  // namespace Vantorel
