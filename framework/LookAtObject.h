#pragma once
// LookAtObject: faces a point made from its own position, taking the target
// object's coordinate on each flagged axis, then turns by a fixed offset
// about its own axes.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {
class Transform;
}

namespace Vantorel {

class LookAtObject : public plat::Behaviour {
  PLAT_COMPONENT(LookAtObject, plat::Behaviour)

 public:
  plat::Ref<plat::Transform> objectToLookAt;
  plat::Vec3 rotationOffset;  ///< Euler degrees applied after facing the point
  plat::Vec3 target;          ///< the point faced in the last frame
  bool fixRotationOnX = false;
  bool fixRotationOnY = false;
  bool fixRotationOnZ = false;

  void update() override;
};

}  // namespace Vantorel
