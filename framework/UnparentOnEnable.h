#pragma once
// UnparentOnEnable: moves its object to the scene root, keeping its world pose, each time it is enabled.
#include "platform/core/Behaviour.h"
#include "platform/core/Transform.h"

namespace Vantorel {

class UnparentOnEnable : public plat::Behaviour {
  PLAT_COMPONENT(UnparentOnEnable, plat::Behaviour)

 public:
  void onEnable() override { transform().setParent(nullptr, true); }
};

}  // namespace Vantorel
