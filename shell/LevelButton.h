#pragma once
// LevelButton: one colour-rush level button: the button that chooses the
// level and the lock icon (with a button of its own) shown over a locked one.
#include "platform/core/Behaviour.h"

namespace plat {
class Button;
}

class LevelButton : public plat::Behaviour {
  PLAT_COMPONENT(LevelButton, plat::Behaviour)

 public:
  plat::Ref<plat::GameObject> lockIcon;    ///< shown over a locked level; carries a button
  plat::Ref<plat::Button> selectButton;    ///< chooses the level
  plat::Ref<plat::Button> lockButton;      ///< the button on lockIcon, found when created

  void awake() override;
};
