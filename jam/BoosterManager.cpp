#include "jam/BoosterManager.h"

#include "jam/ContainersManager.h"
#include "platform/core/GameObject.h"

void BoosterManager::registerOps(plat::OpTable<BoosterManager>& t) { t.add("Delay", &BoosterManager::Delay); }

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
