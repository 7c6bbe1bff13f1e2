#pragma once
// HammerSkill: the hammer spawned by the hammer skill. It keeps its own
// target; the swing's impact clears the whole stack of the target's cell,
// and does nothing when the target is gone.
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Vantorel {

class HammerSkill : public plat::Behaviour {
  PLAT_COMPONENT(HammerSkill, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> effectToSpawnOnImpact;  ///< impact effect, removed after 1 s
  plat::Ref<plat::Transform> target;                   ///< the piece this hammer hits

  /// Animation event of the swing.
  void Impact();
  static void registerOps(plat::OpTable<HammerSkill>& t);
};

}  // namespace Vantorel
