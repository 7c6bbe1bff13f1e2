#pragma once
// RotationAnimation: shakes an object about an axis through a list of
// multiplier keyframes, then turns it back to the rotation of its first run.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class RotationAnimation : public plat::Behaviour {
  PLAT_COMPONENT(RotationAnimation, plat::Behaviour)

 public:
  enum class RotationAnimationType : int { Shake = 0 };

  plat::Vec3 rotationAxis{0, 1, 0};
  float duration = 0.4f;
  float magnitude = 35;
  std::vector<float> multipliers{1, -0.8f, 0.5f, 0};
  RotationAnimationType animationType = RotationAnimationType::Shake;
  plat::Quat startRot;
  bool gotStartRot = false;

  void PlaySelectedAnimation();  ///< Shake() when the type is Shake
  void Shake();                  ///< starts a run when the object is active
  static void registerOps(plat::OpTable<RotationAnimation>& t);

 private:
  plat::Routine run();
};

}  // namespace Vantorel
