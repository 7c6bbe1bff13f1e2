#pragma once
// ScrewCounterSwing: remembers its world rotation on its first frame.
#include "platform/core/Behaviour.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

class ScrewCounterSwing : public plat::Behaviour {
  PLAT_COMPONENT(ScrewCounterSwing, plat::Behaviour)

 public:
  plat::Quat initialRotation;   ///< world rotation at the first frame
  plat::Vec3 initialPosition;   ///< kept for content

  void start() override;
};
