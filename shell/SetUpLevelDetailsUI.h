#pragma once
// SetUpLevelDetailsUI: the result panels and level label of a level scene.
#include "platform/core/Behaviour.h"

namespace plat {
class Text;
}

class SetUpLevelDetailsUI : public plat::Behaviour {
  PLAT_COMPONENT(SetUpLevelDetailsUI, plat::Behaviour)

 public:
  static inline plat::Ref<SetUpLevelDetailsUI> instance;
  plat::Ref<plat::GameObject> levelClearedPanel;
  plat::Ref<plat::GameObject> levelFailedPanel;
  plat::Ref<plat::Text> levelText;
  void awake() override { instance = this; }
};
