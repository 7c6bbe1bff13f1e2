#pragma once
// CanBottle: a can that jumps off a conveyor belt into a box on an arc.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Vantorel {

class CanBottle : public plat::Behaviour {
  PLAT_COMPONENT(CanBottle, plat::Behaviour)

 public:
  float jumpHeight = 2;
  float jumpDuration = 1;       ///< seconds
  bool isJumpingToBox = false;  ///< the can is flying into a box

  /// Re-parents the can under the target (world pose kept) and jumps there.
  void JumpToTarget(plat::Transform* target);

 private:
  plat::Routine Jump(plat::Ref<plat::Transform> target);
};

}  // namespace Vantorel
