#include "shell/PauseManager.h"

#include "platform/core/GameObject.h"

void PauseManager::registerOps(plat::OpTable<PauseManager>& t) {
  t.add("CloseHammerPopup", &PauseManager::CloseHammerPopup);
}

void PauseManager::CloseHammerPopup() {
  if (hammerPopup) hammerPopup->setActive(false);
}
