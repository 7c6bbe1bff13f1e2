#pragma once
// OnClickRelation: ties a clicked object to related objects: they cannot be
// touched themselves, and with jumpFlip they hop and flip on request.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"

namespace plat {
class GameObject;
}

namespace Vantorel {

class OnClickRelation : public plat::Behaviour {
  PLAT_COMPONENT(OnClickRelation, plat::Behaviour)

 public:
  std::vector<plat::Ref<plat::GameObject>> targetObjects;  ///< related objects
  float lineWidth = 0.1f;   ///< editor guide drawing only
  bool debugLine = true;    ///< editor guide drawing only
  bool jumpFlip = false;    ///< make the related objects jump and flip

  void start() override;    ///< disables the collider of every target
  /// With jumpFlip: every present target's JumpFlip jumps (a target without one is logged).
  void EvaluateRelationMethods();
  static void registerOps(plat::OpTable<OnClickRelation>& t);
};

}  // namespace Vantorel
