#pragma once
// LockInStack: a piece that a clear keeps: when locked in it stops being
// selectable, switches its marker objects and sinks by an offset into its
// cell, then counts as one collected piece.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class LockInStack : public plat::Behaviour {
  PLAT_COMPONENT(LockInStack, plat::Behaviour)

 public:
  plat::Vec3 lockedPosOffset;            ///< world offset of the lock-in move
  bool isMovingToFinalPosition = true;
  bool deleteSelectableAfterPlaced = true;
  std::vector<plat::Ref<plat::GameObject>> enableObjectsOnLocking;
  std::vector<plat::Ref<plat::GameObject>> disableObjectsOnLocking;
  float movementSpeed = 0.5f;            ///< units per second

  /// Locks the piece in; each call starts a new move by the offset from where the piece is.
  void LockIn();
  static void registerOps(plat::OpTable<LockInStack>& t);

 private:
  plat::Routine sink(plat::Vec3 target);
};

}  // namespace Vantorel
