#pragma once
// PopupScaleIn: grows a popup to its full size each time it is shown. The
// growth runs on real time, so the pause menu and the other popups shown
// while the game is paused (time scale 0) still open.
#include "platform/core/Behaviour.h"

class PopupScaleIn : public plat::Behaviour {
  PLAT_COMPONENT(PopupScaleIn, plat::Behaviour)

 public:
  float startScale = 0.8f;  ///< scale the popup appears at
  float duration = 0.25f;   ///< real seconds to reach full size

  void onEnable() override;   ///< starts the growth from startScale to 1
  void onDisable() override;  ///< stops it at full size
};
