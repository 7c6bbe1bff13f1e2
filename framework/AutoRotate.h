#pragma once
// AutoRotate: turns its object about its own up axis at a steady rate.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class AutoRotate : public plat::Behaviour {
  PLAT_COMPONENT(AutoRotate, plat::Behaviour)

 public:
  float rotationSpeed = 45;  ///< degrees per second

  void update() override;
};

}  // namespace Vantorel
