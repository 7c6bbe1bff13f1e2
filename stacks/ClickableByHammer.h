#pragma once
// ClickableByHammer: a tap target put on top pieces while the hammer is
// armed; the tap hands the hammer to this piece. A piece without a collider
// gets a box round its mesh for as long as it is a target.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class BoxCollider;
}

namespace Vantorel {

class ClickableByHammer : public plat::Behaviour {
  PLAT_COMPONENT(ClickableByHammer, plat::Behaviour)

 public:
  void awake() override;      ///< a piece without a collider gets a box round its mesh
  void onDestroy() override;  ///< the box given in awake goes with the target
  void onPointerTap() override;

 private:
  plat::Ref<plat::BoxCollider> addedCollider_;
};

}  // namespace Vantorel
