#pragma once
// Slice: one slice of a cake, sitting in a slot of its pie (its flights come
// with the cake mechanics; here a moved slice takes its slot at once).
#include "platform/core/Behaviour.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace plat {
class Transform;
}

namespace Vantorel {

class Slice : public plat::Behaviour {
  PLAT_COMPONENT(Slice, plat::Behaviour)

 public:
  bool isMoving = false;  ///< a flight of this slice runs
  bool IsMoving() const { return isMoving; }
  /// Takes over the slice `source` (posed at pos, rot): the source's slot is switched off.
  void MoveSlice(plat::Transform* source, const plat::Vec3& pos, const plat::Quat& rot);
};

}  // namespace Vantorel
