#pragma once
// LockBlock: the lock of a tap-away block, opened after a number of other
// blocks have been cleared. The overlay shows the clears still needed.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Quat.h"

namespace plat {
class GameObject;
class Text;
}

namespace Vantorel {

class LockBlock : public plat::Behaviour {
  PLAT_COMPONENT(LockBlock, plat::Behaviour)

 public:
  bool isLocked = true;
  plat::Ref<plat::GameObject> lockedBlock;          ///< the overlay shown while locked
  std::vector<plat::Ref<plat::Text>> lockTexts;     ///< texts below the overlay
  int boxesToClear = 5;                             ///< clears still needed
  plat::Quat lockedBlockGlobalRotation;             ///< world rotation of the overlay

  void start() override;
  void onValidate() override { start(); }  ///< edited values show at once
  /// Shows the overlay exactly while locked, upright, with the clears still needed.
  void UpdateLockedState();
  /// While locked: one clear fewer; at 0 the block unlocks.
  void ReduceLockedCounter();
  static void registerOps(plat::OpTable<LockBlock>& t);
};

}  // namespace Vantorel
