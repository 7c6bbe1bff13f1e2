#pragma once
// ClickableByHammer: a tap target put on top pieces while the hammer is
// armed; the tap hands the hammer to this piece.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class ClickableByHammer : public plat::Behaviour {
  PLAT_COMPONENT(ClickableByHammer, plat::Behaviour)

 public:
  void onPointerTap() override;
};

}  // namespace Vantorel
