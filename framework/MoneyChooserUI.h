#pragma once
// MoneyChooserUI: the chooser of a template's money display: one of three
// displays is shown with its own set of toggles (the camera rig shows the
// focused template's chooser).
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace plat {
class Slider;
}

namespace Vantorel {

class MoneyChooserUI : public plat::Behaviour {
  PLAT_COMPONENT(MoneyChooserUI, plat::Behaviour)

 public:
  int displayMoneyIndex = 1;                           ///< 1, 2 or 3: which money display is shown
  std::vector<plat::Ref<plat::GameObject>> moneysUI;   ///< the three money displays
  std::vector<plat::Ref<plat::GameObject>> moneys1Toggles, moneys2Toggles, moneys3Toggles;  ///< shown with display 1, 2, 3

  /// displayMoneyIndex := the slider value rounded (halves to even), then UpdateMoneyUI.
  void OverWriteValue_MoneyIndex(plat::Slider* slider);
  /// Index k in 1..3: display k - 1 and its toggles on, the others off; other values change nothing.
  void UpdateMoneyUI();
  void onValidate() override { UpdateMoneyUI(); }
  static void registerOps(plat::OpTable<MoneyChooserUI>& t);
};

}  // namespace Vantorel
