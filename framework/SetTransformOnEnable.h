#pragma once
// SetTransformOnEnable: when its object is created (also while content is
// edited) it turns the object by a fixed rotation and gives it a set scale,
// measured free of its parent when shouldUnparentAtStart.
#include "platform/core/Behaviour.h"
#include "platform/math/Vec3.h"

namespace Vantorel {

class SetTransformOnEnable : public plat::Behaviour {
  PLAT_COMPONENT(SetTransformOnEnable, plat::Behaviour)

 public:
  bool canExecuteInPlayMode = true;
  bool executeOnlyOnce = false;
  bool shouldUnparentAtStart = true;
  bool canChangeRotation = true;
  plat::Vec3 rotationAtStart;  ///< Euler degrees turned about its own axes
  plat::Vec3 scaleAtStart;     ///< components <= 0 count as 1
  bool isExecuted = false;

  void awake() override;
  bool IsInPrefabMode() const { return false; }  ///< templates are never edited in place here
};

}  // namespace Vantorel
