/*
 * Marches a probe box backwards from a start point and returns the transform of the first marker
 * collider it touches; the Transform overload only supplies the position.
 */
#include "stacks/PossibleGridPositions.h"

#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"

namespace Vantorel {

plat::Transform* PossibleGridPositions::FindPossiblePosition(const plat::Vec3& startPosition,
                                                             const plat::Vec3& direction) const {
  const plat::Vec3 d = direction.normalized();
  const float step = boxSize.magnitude();
  plat::Vec3 probe = startPosition;
  for (int i = 0; i < maxAttempts; ++i) {
    // The step comes before the test, so for a non-zero direction the first box is already behind
    // the start: boxSize (1, 1, 1) gives a step of about 1.73 and probes 1.73, 3.46, 5.2 units
    // back.
    probe = probe - d * step;
    for (plat::Collider* c : plat::Physics::overlapBox(probe, boxSize * 0.5f, plat::Quat::identity(),
                                                       plat::LayerMask::all()))
      if (c->gameObject().name().find("PossiblePosition") != std::string::npos) return &c->transform();
  }
  return nullptr;
}

plat::Transform* PossibleGridPositions::FindPossiblePosition(const plat::Transform& start,
                                                             const plat::Vec3& direction) const {
  return FindPossiblePosition(start.position(), direction);
}

}  // namespace Vantorel
