#pragma once
// GridMovementsController: a regular lattice around the controller's own world
// position, one spacing per world axis; answers the lattice point nearest to a
// position.
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace plat {
class Transform;
}

namespace Vantorel {

class GridMovementsController : public plat::Behaviour {
  PLAT_COMPONENT(GridMovementsController, plat::Behaviour)

 public:
  float xStep = 1, yStep = 1, zStep = 1;  ///< lattice spacing per world axis

  /// Per axis: origin + step x round((p - origin) / step), halves to even; a zero step keeps p's coordinate.
  plat::Vec3 GetClosestGridPoint(const plat::Vec3& position) const;
  /// The same for a transform's world position.
  plat::Vec3 GetClosestGridPoint(const plat::Transform& t) const;
  /// The pure lattice rule behind both.
  static plat::Vec3 ClosestPoint(const plat::Vec3& origin, const plat::Vec3& steps, const plat::Vec3& p);
};

}  // namespace Vantorel
