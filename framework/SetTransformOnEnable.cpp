/*
 * Applies a fixed turn and a set scale once the run-once and play-mode conditions allow it.
 */
#include "framework/SetTransformOnEnable.h"

#include "platform/core/Application.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void SetTransformOnEnable::awake() {
  if (executeOnlyOnce && isExecuted) return;
  if (plat::Application::isPlaying() && !canExecuteInPlayMode) return;
  plat::Transform& tr = transform();
  plat::Transform* parent = tr.parent();
  // While detached, the local scale is measured without the parent's; the old parent was
  // remembered above so it can be put back.
  if (shouldUnparentAtStart) tr.setParent(nullptr, true);
  if (canChangeRotation) tr.rotate(rotationAtStart, plat::Space::Self);
  // A scaleAtStart of (0, 2, -1) therefore gives (1, 2, 1).
  auto one = [](float v) { return v <= 0 ? 1.0f : v; };
  tr.setLocalScale(plat::Vec3(one(scaleAtStart.x), one(scaleAtStart.y), one(scaleAtStart.z)));
  if (shouldUnparentAtStart) tr.setParent(parent, true);
  isExecuted = true;
}

}  // namespace Vantorel
