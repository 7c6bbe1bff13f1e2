#pragma once
// SetMaterialAtStart: gives its object a material of a list when created,
// unless the object's colouring (ColorManager) picks it up itself.
#include <memory>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/render/Material.h"

namespace Vantorel {

class SetMaterialAtStart : public plat::Behaviour {
  PLAT_COMPONENT(SetMaterialAtStart, plat::Behaviour)

 public:
  static inline int materialIndexAtStart = 0;                   ///< shared by every instance
  std::vector<std::shared_ptr<plat::Material>> materialsList;  ///< the choices

  /// materialIndexAtStart := 0; without a ColorManager the renderer takes that material.
  void awake() override;
  /// materialsList[materialIndexAtStart], or null (logged) when the list has no such entry.
  std::shared_ptr<plat::Material> GetCurrentMaterial() const;
};

}  // namespace Vantorel
