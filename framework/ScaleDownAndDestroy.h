#pragma once
// ScaleDownAndDestroy: shrinks its object to nothing over a short time, then removes it.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class ScaleDownAndDestroy : public plat::Behaviour {
  PLAT_COMPONENT(ScaleDownAndDestroy, plat::Behaviour)

 public:
  float duration = 0.1f;
  void start() override;

 private:
  plat::Routine shrink();
};

}  // namespace Vantorel
