#pragma once
// Block: a tap-away block (its moves come with the tap-away mechanics). It is
// counted once towards the level goal when it is cleared.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class Block : public plat::Behaviour {
  PLAT_COMPONENT(Block, plat::Behaviour)

 public:
  bool isMoving = false;         ///< a slide or push of this block runs; taps are refused
  bool increasedCounter = false; ///< already counted towards the goal

  /// Counts the block once (by its object's id) on the goal counter above it.
  void IncreaseCollectedCount();
  static void registerOps(plat::OpTable<Block>& t);
};

}  // namespace Vantorel
