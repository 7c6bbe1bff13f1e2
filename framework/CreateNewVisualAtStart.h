#pragma once
// CreateNewVisualAtStart: on request, creates a visual under the template
// root that follows this object.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {
class GameObject;
}

namespace Vantorel {

class CreateNewVisualAtStart : public plat::Behaviour {
  PLAT_COMPONENT(CreateNewVisualAtStart, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> newVisualPrefab;  ///< the visual's template
  plat::Vec3 localScaleOfObject;                ///< the visual's local scale
  bool spawn = false;                           ///< request: create one visual

  /// A set request is cleared and one visual is created at the template root's position,
  /// parented there and following this object (nothing without a template root or template).
  void update() override;
};

}  // namespace Vantorel
