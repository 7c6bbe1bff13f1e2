#pragma once
// ScaleAnimation: pulses an object's size through a list of multiplier
// keyframes, then restores the scale of its first run (when resetOnEnd).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class ScaleAnimation : public plat::Behaviour {
  PLAT_COMPONENT(ScaleAnimation, plat::Behaviour)

 public:
  enum class ScaleAnimationType : int { Scale = 0 };

  bool playOnEnable = false;
  bool resetOnEnd = true;
  plat::Vec3 direction{1, 1, 1};
  float duration = 0.4f;
  float magnitude = 3;
  bool isSnappingToFirstMultiplier = false;
  std::vector<float> multipliers{1, 0.8f, 0.5f, 1};
  ScaleAnimationType animationType = ScaleAnimationType::Scale;
  plat::Vec3 startScale;
  bool gotStartScale = false;

  void onEnable() override;
  void PlaySelectedAnimation();  ///< starts a run when the type is Scale
  void Scale();                  ///< starts a run
  static void registerOps(plat::OpTable<ScaleAnimation>& t);

 private:
  plat::Routine run();
};

}  // namespace Vantorel
