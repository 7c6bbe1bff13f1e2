#pragma once
// FollowObject: keeps its object at a fixed offset from another. Without a
// target it adopts the cells near it below its parent, or removes its object
// when none is within reach.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/math/Vec3.h"

namespace plat {
class Transform;
class GameObject;
}

namespace Vantorel {

class FollowObject : public plat::Behaviour {
  PLAT_COMPONENT(FollowObject, plat::Behaviour)

 public:
  plat::Ref<plat::Transform> objectToFollow;
  plat::Vec3 followOffset;  ///< added to the target's position

  static constexpr float kReachMargin = 0.2f;  ///< a cell is in reach within |followOffset| + this

  void lateUpdate() override;
  /// Follows the last cell (in hierarchy order below the parent) within reach; removes the object when none is.
  void TryToFindCloseGrid();
  /// Destroys an object when it still exists.
  void DeferDestroy(plat::GameObject* obj);
  static void registerOps(plat::OpTable<FollowObject>& t);
};

}  // namespace Vantorel
