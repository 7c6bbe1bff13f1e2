#pragma once
// SphereCaster: a reusable sphere probe. A sphere swept from a chosen point
// along the configured local direction returns every object it meets on the
// mask's layers, those it overlaps at the start included, in the physics
// engine's order, without the caster's own body, each object once.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"
#include "platform/physics/LayerMask.h"

namespace Vantorel {

class SphereCaster : public plat::Behaviour {
  PLAT_COMPONENT(SphereCaster, plat::Behaviour)

 public:
  bool showSphereCastGizmo = false;           ///< editor-only drawing of the sweep
  float sphereRadius = 1.27f;
  plat::Vec3 sphereCastDirection{0, 1, 0};    ///< in the caster's local space
  float castDistance = 0.04f;
  plat::LayerMask layerMask{6};               ///< layers 1 and 2
  std::vector<plat::Ref<plat::GameObject>> collidingObjects;  ///< the objects of the last cast

  /// Sweeps the sphere from a world point; the result stays in collidingObjects until the next cast.
  std::vector<plat::GameObject*> CastSphere(const plat::Vec3& posToCastAt);
};

}  // namespace Vantorel
