#pragma once
// TutorialUI: shows a panel with flashing elements, hidden again after a few seconds.
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/core/Ref.h"

namespace plat {
class Animation;
}

namespace Vantorel {

class TutorialUI : public plat::Behaviour {
  PLAT_COMPONENT(TutorialUI, plat::Behaviour)

 public:
  bool showTutorialOnFocused = true;  ///< shown on the first frame
  float tutorialDuration = 3;         ///< seconds shown when hiding after time is up
  plat::Ref<plat::GameObject> panel;
  std::vector<plat::Ref<plat::Animation>> flashingAnimationsUI;  ///< their objects flash with the panel

  void start() override;
  /// Shows the panel and flashing elements; hides them tutorialDuration later when asked (the last call counts).
  void ShowTutorial(bool isHidingAfterTimeIsUp);
  void HideTutorial();
  static void registerOps(plat::OpTable<TutorialUI>& t);

 private:
  void setShown(bool on);
};

}  // namespace Vantorel
