#pragma once
// Shaking_Obj: shakes its object's position on request (wired in the editor).
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class Shaking_Obj : public plat::Behaviour {
  PLAT_COMPONENT(Shaking_Obj, plat::Behaviour)

 public:
  plat::Vec3 shakeAmount{0.1f, 0.1f, 0.1f};
  float shakeDuration = 1;  ///< seconds

  /// Shakes the position by shakeAmount for shakeDuration seconds, easing out (quad), ending where it was.
  void delay();
  static void registerOps(plat::OpTable<Shaking_Obj>& t);
};

}  // namespace Vantorel
