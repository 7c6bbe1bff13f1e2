#pragma once
// PauseManager: the level scene's heads-up display and registry of popups and
// effect objects. This share holds what the level flow uses; the display,
// booster buttons and popups are completed with the heads-up display.
#include "platform/core/Behaviour.h"

namespace plat {
class Text;
}

class PauseManager : public plat::Behaviour {
  PLAT_COMPONENT(PauseManager, plat::Behaviour)

 public:
  static inline plat::Ref<PauseManager> instance;
  plat::Ref<plat::GameObject> LevelUi;      ///< in-level interface hidden by a result
  plat::Ref<plat::GameObject> Sweeper;      ///< cleaner effect
  plat::Ref<plat::GameObject> S_particle;   ///< sweep particles
  plat::Ref<plat::Text> levelText;          ///< level number label
  plat::Ref<plat::GameObject> hammerPopup;  ///< hammer mode popup

  void awake() override { instance = this; }
  void CloseHammerPopup();                  ///< hides the hammer popup
  static void registerOps(plat::OpTable<PauseManager>& t);
};
