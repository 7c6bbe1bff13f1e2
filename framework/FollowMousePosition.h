#pragma once
// FollowMousePosition: an element of a screen-space canvas that moves towards
// the pointer at a bounded speed and plays its default clip on each press.
#include "platform/core/Behaviour.h"

namespace Vantorel {

class FollowMousePosition : public plat::Behaviour {
  PLAT_COMPONENT(FollowMousePosition, plat::Behaviour)

 public:
  float speed = 1000;  ///< pixels per second

  void update() override;
};

}  // namespace Vantorel
