#pragma once
// MoneyChooserUI: the chooser of a template's money display. Here only the
// component and its displays (the camera rig shows the focused template's
// chooser); choosing a display comes with the interface widgets.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace Vantorel {

class MoneyChooserUI : public plat::Behaviour {
  PLAT_COMPONENT(MoneyChooserUI, plat::Behaviour)

 public:
  int displayMoneyIndex = 1;                           ///< 1, 2 or 3: which money display is shown
  std::vector<plat::Ref<plat::GameObject>> moneysUI;   ///< the three money displays
};

}  // namespace Vantorel
