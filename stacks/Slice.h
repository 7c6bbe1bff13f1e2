#pragma once
// Slice: one slice of a cake in a slot of its pie. When a neighbouring pie
// gives a slice, the receiver's newly filled slot flies its slice from the
// giver's pose to its own place; the giver's slot empties at once. After the
// flight an emptied giver pie shrinks away and the receiver checks for a full
// pie and its neighbours.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class Slice : public plat::Behaviour {
  PLAT_COMPONENT(Slice, plat::Behaviour)

 public:
  bool isMoving = false;                          ///< a flight of this slice runs
  float movementSpeed = 4;                        ///< units per second
  float rotationSpeed = 5;                        ///< interpolation factor per second
  plat::Ref<plat::Transform> parentAtStartOfJump;  ///< the giver's slot holder

  bool IsMoving() const { return isMoving; }
  /// Takes over the slice `targetSlice` of a giver (posed at startPos, startRot): the giver's slot
  /// empties and this slice flies from that pose to its own place.
  void MoveSlice(plat::Transform* targetSlice, const plat::Vec3& startPos, const plat::Quat& startRot);
  /// Empties this slice's slot.
  void DisableSlice();
  /// After a flight: an emptied giver pie shrinks away; the receiver checks for a full pie.
  void CheckIfStackHasMatchingColors();
  /// After a flight of the slot's last child: giver and receiver ask for neighbour checks.
  void ReCheckNeighbours();

 private:
  plat::Routine fly(plat::Vec3 startPos, plat::Quat startRot);
};

}  // namespace Vantorel
