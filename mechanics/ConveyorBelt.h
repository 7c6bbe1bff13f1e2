#pragma once
// ConveyorBelt: a belt of cans (its shifts come with the box-and-conveyor mechanics).
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/render/MeshRenderer.h"

namespace Vantorel {

class ConveyorBelt : public plat::Behaviour {
  PLAT_COMPONENT(ConveyorBelt, plat::Behaviour)

 public:
  bool isMovingCans = false;  ///< a shift of the belt runs
  plat::Ref<plat::MeshRenderer> conveyorBeltMeshRenderer;  ///< the belt's drawn surface
};

}  // namespace Vantorel
