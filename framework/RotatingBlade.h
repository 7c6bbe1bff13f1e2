#pragma once
// RotatingBlade: a blade that cuts the movable cubes it touches: each cut
// cube bursts, counts as collected and lowers every lock counter once.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class RotatingBlade : public plat::Behaviour {
  PLAT_COMPONENT(RotatingBlade, plat::Behaviour)

 public:
  bool spawnParticleOnDestroy = true;
  bool increaseCollectedPiecesCounterOnDestroy = true;

  /// A trigger contact with an object whose name contains "MovableCube" (not already being
  /// removed) bursts, counts and removes it; other contacts are ignored.
  void onTriggerEnter(plat::Collider& other) override;
  /// Every LockBlock of the template lowers its counter.
  void ReduceLockedBlockCounter();
  static void registerOps(plat::OpTable<RotatingBlade>& t);
};

}  // namespace Vantorel
