#pragma once
// ParabolicJumpEnd: a trigger that ends a piece's jump early: when the
// collider of objectToPosition enters it, that piece lands at once and the
// trigger removes itself.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Vantorel {

class ParabolicJumpEnd : public plat::Behaviour {
  PLAT_COMPONENT(ParabolicJumpEnd, plat::Behaviour)

 public:
  plat::Ref<plat::Transform> objectToPosition;  ///< the piece whose jump this trigger ends
  void onTriggerEnter(plat::Collider& other) override;
};

}  // namespace Vantorel
