#pragma once
// PositionAnimation: nods an object along a direction through a list of
// multiplier keyframes, then puts it back.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class PositionAnimation : public plat::Behaviour {
  PLAT_COMPONENT(PositionAnimation, plat::Behaviour)

 public:
  enum class RotationAnimationType : int { Move = 0 };

  plat::Vec3 direction{0, 0, 1};
  float duration = 0.4f;
  float magnitude = 3;
  bool isSnappingToFirstMultiplier = false;
  std::vector<float> multipliers{1, -0.8f, 0.5f, 0};
  RotationAnimationType animationType = RotationAnimationType::Move;

  void PlaySelectedAnimation();  ///< starts a run when the type is Move
  void Move();                   ///< starts a run
  static void registerOps(plat::OpTable<PositionAnimation>& t);

 private:
  plat::Routine run();
};

}  // namespace Vantorel
