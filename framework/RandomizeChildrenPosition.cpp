/*
 * Serves two request flags from update: one scatters the children around recorded positions, the
 * other restores them. Randomize makes the records that Reset relies on.
 */
#include "framework/RandomizeChildrenPosition.h"

#include <algorithm>

#include "platform/core/Random.h"
#include "platform/core/Transform.h"

namespace Vantorel {

void RandomizeChildrenPosition::update() {
  if (randomizePosition) {
    randomizePosition = false;
    Randomize();
  }
  if (resetPosition) {
    resetPosition = false;
    Reset();
  }
}

void RandomizeChildrenPosition::Randomize() {
  plat::Transform& tr = transform();
  // Fewer records than children means some were added, so all are recorded again from where they
  // stand now.
  if (startPos.size() < tr.childCount()) startPos.clear();
  if (startPos.empty())
    for (size_t i = 0; i < tr.childCount(); ++i) startPos.push_back(tr.child(i)->position());
  const size_t n = std::min(startPos.size(), tr.childCount());
  for (size_t i = 0; i < n; ++i) {
    const plat::Vec3 off{plat::Random::range(minPositionOffset.x, maxPositionOffset.x),
                         plat::Random::range(minPositionOffset.y, maxPositionOffset.y),
                         plat::Random::range(minPositionOffset.z, maxPositionOffset.z)};
    // Offsets start from the record, not the present position, so repeated scatters do not add up.
    tr.child(i)->setPosition(startPos[i] + off);
  }
}

void RandomizeChildrenPosition::Reset() {
  plat::Transform& tr = transform();
  const size_t n = std::min(startPos.size(), tr.childCount());
  for (size_t i = 0; i < n; ++i) tr.child(i)->setPosition(startPos[i]);
}

}  // namespace Vantorel
