#pragma once
// SetMaterialAtStart: gives its object a chosen material when it starts (the
// editing tools complete it); the colouring asks it for that material.
#include <memory>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace Vantorel {

class SetMaterialAtStart : public plat::Behaviour {
  PLAT_COMPONENT(SetMaterialAtStart, plat::Behaviour)

 public:
  std::shared_ptr<plat::Material> material;
  std::shared_ptr<plat::Material> GetCurrentMaterial() const { return material; }
};

}  // namespace Vantorel
