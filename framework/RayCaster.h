#pragma once
// RayCaster: a reusable ray probe. A cast from a chosen point along the
// configured local direction returns every object hit on the mask's layers,
// in the physics engine's order (nearest first), without the caster's own
// body, each object once.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/physics/LayerMask.h"
#include "platform/physics/RaycastHit.h"

namespace Vantorel {

class RayCaster : public plat::Behaviour {
  PLAT_COMPONENT(RayCaster, plat::Behaviour)

 public:
  bool showRayGizmo = false;                ///< editor-only drawing of the ray
  plat::Color rayColor{1, 0, 0, 1};
  float rayLength = 0.04f;
  plat::Vec3 rayDirection{0, 1, 0};         ///< in the caster's local space
  plat::LayerMask layerMask{6};             ///< layers 1 and 2
  std::vector<plat::Ref<plat::GameObject>> collidingObjects;  ///< the objects of the last cast

  /// Casts a ray from a world point; the result stays in collidingObjects until the next cast.
  std::vector<plat::GameObject*> CastRay(const plat::Vec3& posToCastAt);

  /// The unit world direction of a local direction (zero for a length of 1e-5 or less; rotation only).
  static plat::Vec3 WorldDirection(const plat::Transform& caster, const plat::Vec3& local);
  /// The objects of hits in order, skipping hits whose body is `self`, each object once.
  static std::vector<plat::Ref<plat::GameObject>> ObjectsHit(const std::vector<plat::RaycastHit>& hits,
                                                             const plat::Transform& self);
  /// The objects as a frame-valid list.
  static std::vector<plat::GameObject*> Live(const std::vector<plat::Ref<plat::GameObject>>& objects);
};

}  // namespace Vantorel
