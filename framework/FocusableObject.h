#pragma once
// FocusableObject: a camera focus point. Its direct child "CamHolder" is the
// holder the camera rig moves to; objects of one group page through each
// other in hierarchy order.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Vantorel {

class FocusableObject : public plat::Behaviour {
  PLAT_COMPONENT(FocusableObject, plat::Behaviour)

 public:
  plat::Ref<plat::Transform> parentOfHolderOfOtherFocusableObjects;  ///< all focusable objects of the group lie below
  bool isFocusedOnThisAtStart = false;
  int categoryIndex = 0;                        ///< not read by any operation
  plat::Ref<plat::Transform> currentCamHolder;  ///< the direct child "CamHolder", found when created

  void awake() override;
  void start() override;
  plat::Transform* GetCurrentCamHolder() const { return currentCamHolder.get(); }
  /// The camera holder of the group's active focusable object before this one; null for the first.
  plat::Transform* GetPreviousFocusableObject() const { return neighbour(-1); }
  /// The camera holder of the group's active focusable object after this one; null for the last.
  plat::Transform* GetNextFocusableObject() const { return neighbour(+1); }

 private:
  plat::Transform* neighbour(int step) const;
};

}  // namespace Vantorel
