/*
 * Serves two request flags from update: one turns the children away from recorded rotations, the
 * other restores them. Randomize fills the records, so a Reset before it changes nothing.
 */
#include "framework/RandomizeChildrenRotation.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void RandomizeChildrenRotation::update() {
  if (randomizeRotation) {
    randomizeRotation = false;
    Randomize();
  }
  if (resetRotation) {
    resetRotation = false;
    Reset();
  }
}

void RandomizeChildrenRotation::Randomize() {
  plat::Transform& tr = transform();
  if (startRot.size() < tr.childCount()) startRot.clear();
  if (startRot.empty())
    for (size_t i = 0; i < tr.childCount(); ++i) startRot.push_back(tr.child(i)->rotation());
  // The smaller count keeps both indexes valid when children were removed after recording.
  const size_t n = std::min(startRot.size(), tr.childCount());
  for (size_t i = 0; i < n; ++i) {
    const plat::Vec3 turn{plat::Random::range(minRotationOffset.x, maxRotationOffset.x),
                          plat::Random::range(minRotationOffset.y, maxRotationOffset.y),
                          plat::Random::range(minRotationOffset.z, maxRotationOffset.z)};
    // Multiplying on the right applies the turn in the child's own axes, and starting from the
    // record keeps repeated turns from piling up.
    tr.child(i)->setRotation(startRot[i] * plat::Quat::euler(turn));
  }
}

void RandomizeChildrenRotation::Reset() {
  plat::Transform& tr = transform();
  const size_t n = std::min(startRot.size(), tr.childCount());
  for (size_t i = 0; i < n; ++i) tr.child(i)->setRotation(startRot[i]);
}

}  // namespace Vantorel
