#pragma once
// HelicopterBladeRotator: spins rotor blades about their own axes every frame.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

class HelicopterBladeRotator : public plat::Behaviour {
  PLAT_COMPONENT(HelicopterBladeRotator, plat::Behaviour)

 public:
  /// One spinning blade.
  struct Blade {
    plat::Ref<plat::Transform> bladeTransform;  ///< the blade (skipped when missing)
    plat::Vec3 rotationSpeed;                   ///< degrees per second about its local axes
    float speed = 2;                            ///< multiplier
  };
  std::vector<Blade> blades;  ///< the blades to spin

  void update() override;
};
