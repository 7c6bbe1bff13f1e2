#pragma once
// ClickedOptionsPopupManager: the level creator's options popup for a clicked
// object. Here only its singleton and the record of the last click; the popup
// variants and their buttons come with the level creator.
#include "platform/core/Behaviour.h"
#include "platform/core/Ref.h"
#include "platform/core/Transform.h"

namespace Vantorel {

class ClickedOptionsPopupManager : public plat::Behaviour {
  PLAT_COMPONENT(ClickedOptionsPopupManager, plat::Behaviour)

 public:
  static inline plat::Ref<ClickedOptionsPopupManager> Instance;  ///< the newest popup manager
  plat::Ref<plat::Transform> currentTarget;                     ///< the object last clicked on

  void awake() override { Instance = this; }
  /// Records the clicked object (opening the popup over it comes with the level creator).
  void ClickedOnObject(plat::Ref<plat::Transform> target) { currentTarget = std::move(target); }
};

}  // namespace Vantorel
