#pragma once
// Loads one of the game's level scenes as the game starts it: the content
// registered, the persistent services a level reports to, and a returning
// player (no tutorial pages over the board).
#include "content/GameContent.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "services/AchievmentsHandler.h"
#include "services/AdController.h"
#include "services/FirebaseInit.h"
#include "shell/LoadingPage.h"

namespace bench {

/// mode 0 loads "Flat_Levels", 1 "3D_Levels", on the level of the given index.
inline void startLevelScene(plat::Runtime& rt, int mode, int index) {
  GameContent::registerAll(rt);
  plat::GameObject* services = rt.createObject("Services");
  services->addComponent<AdController>();
  services->addComponent<AchievmentsHandler>();
  services->addComponent<FirebaseInit>();
  services->addComponent<LoadingPage>();
  rt.dontDestroyOnLoad(services);
  plat::Prefs::setInt("Theme_select", mode);
  plat::Prefs::setInt(mode == 0 ? "Game_LevelIndex" : "Game_LevelIndex2", index);
  plat::Prefs::setString("Tutoriallevel1Flat", "true");
  plat::Prefs::setString(mode == 0 ? "TutorialRotatelevel1Flat" : "TutorialRotatelevel13d", "true");
  plat::Prefs::setString("TutorialINtro", "true");
  rt.scenes().loadNow(mode == 0 ? "Flat_Levels" : "3D_Levels");
}

}  // namespace bench
