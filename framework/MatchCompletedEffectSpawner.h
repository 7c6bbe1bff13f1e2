#pragma once
// MatchCompletedEffectSpawner: the feedback of a completed run: the object's
// clip and feedback animations play and an effect is created beside it.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {
class GameObject;
}

namespace Vantorel {

class MatchCompletedEffectSpawner : public plat::Behaviour {
  PLAT_COMPONENT(MatchCompletedEffectSpawner, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> effectPrefab;  ///< effect to create
  plat::Vec3 spawnOffset;                    ///< from the object's position

  /// Plays the own clip and position, rotation and scale feedback (each when present), then
  /// creates effectPrefab at the position + spawnOffset, unrotated, with no parent.
  void SpawnEffect();
  static void registerOps(plat::OpTable<MatchCompletedEffectSpawner>& t);
};

}  // namespace Vantorel
