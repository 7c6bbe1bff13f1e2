#include "jam/BoosterManager.h"

#include "jam/ContainerHolesHolder.h"
#include "jam/ContainersManager.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "shell/PauseManager.h"

void BoosterManager::registerOps(plat::OpTable<BoosterManager>& t) {
  t.add("Delay", &BoosterManager::Delay);
  t.add("OnClickRevealHole", &BoosterManager::OnClickRevealHole);
}

void BoosterManager::StopScrewMove(plat::GameObject* screw) {
  if (!screw || IsStopped(screw)) return;
  stoppedScrews.emplace_back(screw);
}

bool BoosterManager::IsStopped(const plat::GameObject* screw) const {
  for (const auto& s : stoppedScrews)
    if (s.get() == screw) return true;
  return false;
}

void BoosterManager::Delay() {
  if (CM) CM->TryToGetPiecesFromNonColoredHolesHolder();
}

void BoosterManager::OnClickRevealHole() {
  if (!Cn) {
    plat::Log::error("BoosterManager: no buffer row for the drill");
    return;
  }
  // One drill show at a time: the running drill object belongs to the display.
  if (PauseManager::instance && PauseManager::instance->drill) return;
  Cn->ShowNextHiddenHoleWithLimit();
}
