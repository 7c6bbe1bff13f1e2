/*
 * Serves the buttons of the rescue offer. The video button only passes the request to
 * PauseManager, while close hides the offer and then lets the state of the buffer row decide
 * whether LevelManager shows its failed panel. The managers are reached through their static
 * instances, and each is tested before use.
 */
#include "jam/NonColoredLastScrewPopUp.h"

#include "framework/LevelManager.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainersManager.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "shell/PauseManager.h"

void NonColoredLastScrewPopUp::registerOps(plat::OpTable<NonColoredLastScrewPopUp>& t) {
  t.add("WatchVideo_NCLSP", &NonColoredLastScrewPopUp::WatchVideo_NCLSP);
  t.add("close", &NonColoredLastScrewPopUp::close);
}

void NonColoredLastScrewPopUp::onEnable() {
  ContainersManager* cm = ContainersManager::instance.get();
  if (cm && cm->nonColoredHoles)
    plat::Log::info("NonColoredLastScrewPopUp: screws seated in the buffer row: ",
                    cm->nonColoredHoles->GetFullyInsertedScrewCount());
}

void NonColoredLastScrewPopUp::WatchVideo_NCLSP() {
  // The display raises the rescue colour flag inside the grant: a video without reward leaves it.
  if (PauseManager::instance) PauseManager::instance->RescueSlotAfterWatchAd();
}

void NonColoredLastScrewPopUp::close() {
  if (PauseManager::instance && PauseManager::instance->watchvideo_screwContainer)
    PauseManager::instance->watchvideo_screwContainer->setActive(false);
  // The row is asked at closing time, not when the offer opened, so a hole freed in between saves
  // the level. Without a ContainersManager the condition is false and the level fails.
  if (ContainersManager::instance && !ContainersManager::instance->IsBufferRowFull()) {
    plat::Log::info("NonColoredLastScrewPopUp: the buffer row has room again; the level goes on");
    return;
  }
  if (Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->ActivateLevelFailedPanel();
  else plat::Log::error("NonColoredLastScrewPopUp: no level flow to fail the level");
}
