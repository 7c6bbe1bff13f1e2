#include "shell/PauseManager.h"

#include <string>

#include "framework/LevelManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "jam/ContainerLock.h"
#include "jam/ContainersManager.h"
#include "jam/TutorialHandler.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/ui/Text.h"
#include "services/AdController.h"

namespace {
void hide(const plat::Ref<plat::GameObject>& g) {
  if (g) g->setActive(false);
}
}  // namespace

void PauseManager::registerOps(plat::OpTable<PauseManager>& t) {
  t.add("CloseHammerPopup", &PauseManager::CloseHammerPopup);
  t.add("CloseallPopups", &PauseManager::CloseallPopups);
  t.add("CloseDroveTip", &PauseManager::CloseDroveTip);
  t.add("UpdateCoins", &PauseManager::UpdateCoins);
  t.add("CHeckPowerUpdata", &PauseManager::CHeckPowerUpdata);
  t.add("watchvideo", &PauseManager::watchvideo);
  t.add("unlockAfterWatchAd", &PauseManager::unlockAfterWatchAd);
  t.add("ContainerUnlock", &PauseManager::ContainerUnlock);
  t.add("Clear_holes_after_WatchAd", &PauseManager::Clear_holes_after_WatchAd);
  t.add("CleareScrews", &PauseManager::CleareScrews);
  t.add("closeLifeSaveNonmatchedScrewRemove_popup", &PauseManager::closeLifeSaveNonmatchedScrewRemove_popup);
}

void PauseManager::CloseHammerPopup() { hide(hammerPopup); }

void PauseManager::CloseallPopups() {
  for (auto* p : {&hammerPopup, &CleanerPopup, &DrillPopup, &buy_AutoFillFill_popup, &buy_Cleaner_popup,
                  &buy_Drone_popup, &buy_ShufflePower_popup, &WatchvideoPopUp, &watchvideo_screwContainer,
                  &watchvideo_clearHoles, &droneTipPopUp, &droneTipMessage, &droneTipNoSpace})
    hide(*p);
  // An armed drone stays armed and keeps its message.
  if (isDroneActive && droneTipMessage) droneTipMessage->setActive(true);
  else CloseDroveTip();
}

void PauseManager::CloseDroveTip() {
  if (!droneTipPopUp) return;
  isDroneActive = false;
  droneTipPopUp->setActive(false);
}

void PauseManager::UpdateCoins() {
  if (coinText) coinText->setText(std::to_string(plat::Prefs::getInt("CoinScore", 0)));
}

void PauseManager::CHeckPowerUpdata() { ++checkPowerUpdates; }

void PauseManager::watchvideo(int slot) {
  TT = slot;
  CloseallPopups();
  if (WatchvideoPopUp) WatchvideoPopUp->setActive(true);
  if (TutorialHandler::Instance) TutorialHandler::Instance->HideHand();
}

void PauseManager::unlockAfterWatchAd() {
  Vantorel::SoundsManagerForTemplate::ButtonSound();
  // The rewarded video that grants ContainerUnlock comes with the rewarded ads of the ad facade.
  plat::Log::info("PauseManager: no rewarded video to unlock a slot");
}

void PauseManager::ContainerUnlock() {
  Vantorel::SoundsManagerForTemplate::ButtonSound();
  plat::Log::info("WatchaddUnlock", TT);
  if (ContainersManager* cm = ContainersManager::instance.get()) {
    auto lockAt = [cm](int i) -> ContainerLock* {
      if (i < 0 || i >= static_cast<int>(cm->containersPos.size())) return nullptr;
      return cm->containersPos[static_cast<size_t>(i)].get();
    };
    ContainerLock* lock = TT != 0 ? lockAt(TT) : nullptr;
    if (!lock || !lock->isLocked) {
      lock = nullptr;
      for (int i : {2, 3, 4})
        if (ContainerLock* l = lockAt(i); l && l->isLocked) { lock = l; break; }
    }
    if (lock) lock->UnlockContainer();
  } else {
    plat::Log::error("PauseManager: no container manager to unlock a slot in");
  }
  hide(WatchvideoPopUp);
  hide(watchvideo_screwContainer);
  TT = 0;
}

void PauseManager::Clear_holes_after_WatchAd() {
  Vantorel::SoundsManagerForTemplate::ButtonSound();
  // The rewarded video that grants CleareScrews comes with the rewarded ads of the ad facade.
  plat::Log::info("PauseManager: no rewarded video to clear the buffer row");
}

void PauseManager::CleareScrews() {
  hide(watchvideo_clearHoles);
  // The sweep of the buffer row comes with the cleaner booster.
  plat::Log::info("PauseManager: the buffer sweep is not available yet");
}

void PauseManager::closeLifeSaveNonmatchedScrewRemove_popup() {
  hide(watchvideo_clearHoles);
  if (ContainersManager::instance) ContainersManager::instance->gameObject().setActive(false);
  if (Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->ActivateLevelFailedPanel();
  else plat::Log::error("PauseManager: no level flow to fail the level");
}
