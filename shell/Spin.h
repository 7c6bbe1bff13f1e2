#pragma once
// Spin: a decorative spinner; turns its object about Axis by Speed degrees a
// second, the turn applied in world space before its current rotation.
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace Pellow::FortuneSpinWheel {

class Spin : public plat::Behaviour {
  PLAT_COMPONENT(Spin, plat::Behaviour)

 public:
  float Speed = 0;                     ///< degrees a second
  plat::Vec3 Axis = plat::Vec3(0, 0, 1);  ///< the axis turned about

  void update() override;
};

}  // namespace Pellow::FortuneSpinWheel
