#include "shell/PauseManager.h"

#include <string>

#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "jam/BoosterManager.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainerLock.h"
#include "jam/ContainersManager.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "jam/TutorialHandler.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"
#include "platform/ui/Text.h"
#include "services/AdController.h"
#include "shell/LoadingPage.h"

using Vantorel::GameData;
using Vantorel::SoundsManagerForTemplate;

namespace {

constexpr const char* kHammerKey = "Hammer_count";
constexpr const char* kCleanerKey = "Cleaner_count";
constexpr const char* kDrillKey = "Drill_count";

void show(const plat::Ref<plat::GameObject>& g, bool on) {
  if (g) g->setActive(on);
}
void hide(const plat::Ref<plat::GameObject>& g) { show(g, false); }

void write(const plat::Ref<plat::Text>& label, int value) {
  if (label) label->setText(std::to_string(value));
}

int storedCoins() { return plat::Prefs::getInt("CoinScore", 0); }

bool tutorialStepShowing() { return TutorialHandler::Instance && TutorialHandler::Instance->isTutorialActive; }

// Every booster button ends the current tutorial step.
void hideHand() {
  if (TutorialHandler::Instance) TutorialHandler::Instance->HideHand();
}

void buttonSound() { SoundsManagerForTemplate::ButtonSound(); }

SoundsManagerForTemplate* soundBank() { return SoundsManagerForTemplate::instance.get(); }

// Adds to a stored count and flushes the store.
int addStored(const char* key, int& mirror, int amount) {
  mirror = plat::Prefs::getInt(key, 0) + amount;
  plat::Prefs::setInt(key, mirror);
  plat::Prefs::save();
  return mirror;
}

}  // namespace

void PauseManager::registerOps(plat::OpTable<PauseManager>& t) {
  t.add("UpdateCoins", &PauseManager::UpdateCoins);
  t.add("CHeckPowerUpdata", &PauseManager::CHeckPowerUpdata);
  t.add("Enable_StorePage", &PauseManager::Enable_StorePage);
  t.add("Close_StorePage", &PauseManager::Close_StorePage);
  t.add("Pause_Game", &PauseManager::Pause_Game);
  t.add("Resume_Game", &PauseManager::Resume_Game);
  t.add("Restart_Game", &PauseManager::Restart_Game);
  t.add("QuitGame_scene", &PauseManager::QuitGame_scene);
  t.add("rating", &PauseManager::rating);
  t.add("hide_NoCoinsPop", &PauseManager::hide_NoCoinsPop);
  t.add("CloseHammerPopup", &PauseManager::CloseHammerPopup);
  t.add("popup_close", &PauseManager::popup_close);
  t.add("DisablePowerUps", &PauseManager::DisablePowerUps);
  t.add("ActivePowerUps", &PauseManager::ActivePowerUps);
  t.add("ActiveAllPowerUps", &PauseManager::ActiveAllPowerUps);
  t.add("DisableBgOBject", &PauseManager::DisableBgOBject);
  t.add("ActiveBgOBject", &PauseManager::ActiveBgOBject);
  t.add("Use_Hammer", &PauseManager::Use_Hammer);
  t.add("Use_cleaner", &PauseManager::Use_cleaner);
  t.add("Add_Hole", &PauseManager::Add_Hole);
  t.add("ChangeScrews", &PauseManager::ChangeScrews);
  t.add("AutoFillFullPowerUp", &PauseManager::AutoFillFullPowerUp);
  t.add("DronePowerUp", &PauseManager::DronePowerUp);
  t.add("buy_hammer_coins", &PauseManager::buy_hammer_coins);
  t.add("buy_cleaner_coins", &PauseManager::buy_cleaner_coins);
  t.add("buy_Drill_coins", &PauseManager::buy_Drill_coins);
  t.add("BuyShufflePOwer", &PauseManager::BuyShufflePOwer);
  t.add("BuyAutoFillFullPower", &PauseManager::BuyAutoFillFullPower);
  t.add("BuyDronePower", &PauseManager::BuyDronePower);
  t.add("OpenBuyShuffelPopUp", &PauseManager::OpenBuyShuffelPopUp);
  t.add("OpenAutoFillFullPopUp", &PauseManager::OpenAutoFillFullPopUp);
  t.add("OpenBuyDronePopUp", &PauseManager::OpenBuyDronePopUp);
  t.add("CloseShufflePopUp", &PauseManager::CloseShufflePopUp);
  t.add("CloseAutoFillFullPopUp", &PauseManager::CloseAutoFillFullPopUp);
  t.add("CloseBuyDronePopUp", &PauseManager::CloseBuyDronePopUp);
  t.add("close_buy_hammer_popup", &PauseManager::close_buy_hammer_popup);
  t.add("close_buy_cleaner_popup", &PauseManager::close_buy_cleaner_popup);
  t.add("close_buy_drill_popup", &PauseManager::close_buy_drill_popup);
  t.add("CollectHammerPower", &PauseManager::CollectHammerPower);
  t.add("AddHole", &PauseManager::AddHole);
  t.add("AddSweeper", &PauseManager::AddSweeper);
  t.add("ClaimShufflePower", &PauseManager::ClaimShufflePower);
  t.add("ClaimAutoFillFullPower", &PauseManager::ClaimAutoFillFullPower);
  t.add("ClaimDronePower", &PauseManager::ClaimDronePower);
  t.add("afterWatching_AD_AddHammer", &PauseManager::afterWatching_AD_AddHammer);
  t.add("afterWatching_AD_AddHole", &PauseManager::afterWatching_AD_AddHole);
  t.add("afterWatching_AD_AddSweeper", &PauseManager::afterWatching_AD_AddSweeper);
  t.add("WatchVideoShufflePower", &PauseManager::WatchVideoShufflePower);
  t.add("WatchVideoAutoFillFullPower", &PauseManager::WatchVideoAutoFillFullPower);
  t.add("WatchVideoDronePower", &PauseManager::WatchVideoDronePower);
  t.add("CloseallPopups", &PauseManager::CloseallPopups);
  t.add("AgreeDroneTip", &PauseManager::AgreeDroneTip);
  t.add("CloseDroveTipPopup", &PauseManager::CloseDroveTipPopup);
  t.add("CloseDroveTip", &PauseManager::CloseDroveTip);
  t.add("CloseDroneTip", &PauseManager::CloseDroneTip);
  t.add("PlayEffect", &PauseManager::PlayEffect);
  t.add("watchvideo", &PauseManager::watchvideo);
  t.add("unlockAfterWatchAd", &PauseManager::unlockAfterWatchAd);
  t.add("ContainerUnlock", &PauseManager::ContainerUnlock);
  t.add("Clear_holes_after_WatchAd", &PauseManager::Clear_holes_after_WatchAd);
  t.add("CleareScrews", &PauseManager::CleareScrews);
  t.add("closeLifeSaveNonmatchedScrewRemove_popup", &PauseManager::closeLifeSaveNonmatchedScrewRemove_popup);
}

// ---------------------------------------------------------------------------------------------
// Scene and display

void PauseManager::awake() {
  instance = this;
  ShuffelKey = GameData::Theme() == 2 ? "ShuffleScrewColorChose" : "ShuffleScrew";
  // A level scene reached from a paused one (restart, home, a result panel) must not start frozen.
  plat::Time::setTimeScale(1);
}

void PauseManager::start() {
  if (Sweeper) sweeperOriginalPos = Sweeper->transform().position();
  if (S_particle) particleOriginalPos = S_particle->transform().position();
  UpdateCoins();
  CHeckPowerUpdata();
}

void PauseManager::UpdateCoins() { write(coinsText, storedCoins()); }

void PauseManager::CHeckPowerUpdata() {
  hammercount = plat::Prefs::getInt(kHammerKey, 0);
  Cleaner_cnt = plat::Prefs::getInt(kCleanerKey, 0);
  Drill_cnt = plat::Prefs::getInt(kDrillKey, 0);
  write(H_count, hammercount);
  write(C_count, Cleaner_cnt);
  write(D_count, Drill_cnt);
  const int fill = GameData::FillPower();
  const int droneCount = GameData::DronePower();
  write(AutoFillFill_countText, fill);
  write(Drone_countText, droneCount);
  // The mirror is read even without its label, so a later store of it never writes an unread 0.
  loadShuffleCount();
  write(shuffle_count, shuffle_cnt);

  const struct {
    const plat::Ref<plat::GameObject>* mark;
    int count;
  } marks[] = {{&plusBtn_Shuffle, shuffle_cnt}, {&plusBtn_Hammer, hammercount}, {&plusBtn_Drill, Drill_cnt},
               {&plusBtn_Cleaner, Cleaner_cnt}, {&plusBtn_FillFull, fill},     {&plusBtn_Drone, droneCount}};
  for (const auto& m : marks) hide(*m.mark);
  for (const auto& m : marks)
    if (m.count <= 0) show(*m.mark, true);
}

bool PauseManager::IsPointerInsideArea(plat::Vec2 screenPoint) const {
  if (!activeUIArea) {
    // Without an area the whole screen turns the model.
    if (!areaWarned_) {
      plat::Log::warning("PauseManager: no model-turning area is set; the whole screen is used");
      areaWarned_ = true;
    }
    return true;
  }
  plat::Camera* cam = nullptr;
  if (auto* canvas = activeUIArea->getComponentInParent<plat::Canvas>()) {
    if (plat::Canvas* root = canvas->rootCanvas()) cam = root->eventCamera();
  }
  return plat::RectUtility::rectangleContainsScreenPoint(*activeUIArea, screenPoint, cam);
}

bool PauseManager::IsPointerInsideArea() const {
  const plat::Vec3 p = plat::Input::mousePosition();
  return IsPointerInsideArea(plat::Vec2(p.x, p.y));
}

void PauseManager::Enable_StorePage() {
  buttonSound();
  show(StorePanel, true);
}

void PauseManager::Close_StorePage() {
  buttonSound();
  hide(StorePanel);
}

void PauseManager::Pause_Game() {
  buttonSound();
  show(pausePanel, true);
  if (AdController::instance) AdController::instance->ShowBannerAd(AdController::BannerPosition::Bottom);
  plat::Time::setTimeScale(0);
  isPaused = true;
}

void PauseManager::Resume_Game() {
  buttonSound();
  hide(pausePanel);
  plat::Time::setTimeScale(1);
  isPaused = false;
  if (GameData::Theme() == 2 && AdController::instance) AdController::instance->HideBannerAd();
}

void PauseManager::Restart_Game() {
  if (AdController::instance) AdController::instance->HideBannerAd();
  buttonSound();
  plat::Time::setTimeScale(1);
  isPaused = false;
  plat::SceneManager& scenes = gameObject().runtime().scenes();
  const int index = scenes.activeBuildIndex();
  if (index < 0 || !scenes.load(index)) plat::Log::error("PauseManager: the active scene cannot be reloaded");
}

void PauseManager::QuitGame_scene() {
  if (AdController::instance) AdController::instance->HideBannerAd();
  buttonSound();
  plat::Time::setTimeScale(1);
  isPaused = false;
  LoadingPage::Load("Main_Menu");
}

void PauseManager::rating() {
  buttonSound();
  if (storePageUrl.empty()) {
    plat::Log::error("PauseManager: no store page address is configured");
    return;
  }
  plat::Application::openUrl(storePageUrl);
}

void PauseManager::hide_NoCoinsPop() { hide(NoCoinsPop); }

void PauseManager::CloseHammerPopup() {
  buttonSound();
  hide(HammerPopup);
}

void PauseManager::popup_close() {
  buttonSound();
  // Cancelling the armed hammer gives back the hammer its arming took. The hammer booster is not
  // built yet, so no hammer was ever armed or taken: only the hint closes.
  hide(HammerPopup);
  plat::Log::warning("PauseManager: the hammer booster is not available; nothing to cancel");
}

void PauseManager::ShowPopup(plat::Ref<plat::GameObject> popUp, float delay) {
  startRoutine(showPopupRoutine(std::move(popUp), delay));
}

plat::Routine PauseManager::showPopupRoutine(plat::Ref<plat::GameObject> popUp, float delay) {
  show(popUp, true);
  co_await plat::wait(delay);
  hide(popUp);
}

bool PauseManager::IsAnyPopupActive() const {
  for (const auto* p : {&HammerPopup, &CleanerPopup, &DrillPopup, &buy_AutoFillFill_popup, &buy_Cleaner_popup,
                        &buy_Drone_popup, &buy_ShufflePower_popup, &WatchvideoPopUp, &watchvideo_screwContainer,
                        &watchvideo_clearHoles})
    if (*p && (*p)->activeInHierarchy()) return true;
  return false;
}

void PauseManager::DisablePowerUps() {
  for (const auto& blocker : powerUps) show(blocker, true);
}

void PauseManager::ActivePowerUps(int powerUpIndex) {
  DisablePowerUps();
  if (powerUpIndex < 0 || powerUpIndex >= static_cast<int>(powerUps.size())) {
    plat::Log::error("PauseManager: no booster blocker ", powerUpIndex, " (", powerUps.size(), " blockers)");
    return;
  }
  hide(powerUps[static_cast<size_t>(powerUpIndex)]);
}

void PauseManager::ActiveAllPowerUps() {
  for (const auto& blocker : powerUps) hide(blocker);
}

void PauseManager::DisableBgOBject() {
  for (const auto& b : backGroundButtons)
    if (b) b->setInteractable(false);
}

void PauseManager::ActiveBgOBject() {
  for (const auto& b : backGroundButtons)
    if (b) b->setInteractable(true);
}

// ---------------------------------------------------------------------------------------------
// Booster effects

void PauseManager::useHammer() {
  // Arming the hammer (and charging it on the next frame) belongs to the booster manager's hammer,
  // which is not built yet.
  plat::Log::warning("PauseManager: the hammer booster is not available yet");
}

void PauseManager::useCleaner() {
  // Sweeping the buffer row belongs to the booster manager's cleaner, which is not built yet.
  plat::Log::warning("PauseManager: the cleaner booster is not available yet");
}

void PauseManager::useDrill() {
  if (BoosterManager* bm = BoosterManager::instance.get()) bm->OnClickRevealHole();
  else plat::Log::error("PauseManager: no booster manager to run the drill");
}

void PauseManager::showRewardAd(const char* what, std::function<void()> grant) {
  if (!AdController::instance) return;  // without the facade the button only sounds
  plat::Log::info("PauseManager: rewarded video for ", what);
  AdController::instance->ShowRewardAd(std::move(grant));
}

void PauseManager::loadShuffleCount() {
  shuffle_cnt = plat::Prefs::getInt(ShuffelKey, 0);
  shuffleLoaded_ = true;
}

void PauseManager::storeShuffleCount() {
  if (!shuffleLoaded_) {
    plat::Log::error("PauseManager: the shuffle count was never read; the stored count is kept");
    return;
  }
  plat::Prefs::setInt(ShuffelKey, shuffle_cnt);
}

void PauseManager::showBuyPopup(const plat::Ref<plat::GameObject>& popup, const plat::Ref<plat::Text>& coinLabel) {
  show(popup, true);
  write(coinLabel, storedCoins());
}

// ---------------------------------------------------------------------------------------------
// Booster buttons

void PauseManager::Use_Hammer() {
  buttonSound();
  if (hammercount <= 0) showBuyPopup(buy_hammer_popup, Hammer_Coin_Score_Txt);
  else useHammer();
  hideHand();
}

void PauseManager::Use_cleaner() {
  buttonSound();
  if (Cleaner_cnt <= 0) showBuyPopup(buy_Cleaner_popup, Cleaner_Coin_Score_Txt);
  else useCleaner();
  hideHand();
}

void PauseManager::Add_Hole() {
  buttonSound();
  useDrill();
}

void PauseManager::ChangeScrews() {
  if (!shuffleLoaded_) loadShuffleCount();
  if (shuffle_cnt <= 0) {
    buttonSound();
    OpenBuyShuffelPopUp();
  } else {
    if (auto* bank = soundBank()) bank->PlaySound_VuvudUze_Shuffle();
    LevelManagerUnvuvudUze* setup = LevelManagerUnvuvudUze::instance.get();
    if (!setup) {
      plat::Log::error("PauseManager: no level setup to shuffle the screws");
      return;
    }
    // A tap while a shuffle runs only sounds: a second shuffle would mix colours mid-way and cost a
    // shuffle for nothing.
    bool started = false;
    if (ColorChoseHandler::Instance) {
      if (Shuffling || setup->isShuffling()) return;
      started = setup->ShufflePowerHubColors();
      if (started) PlayEffect();
    } else {
      started = setup->ShuffelScrew();
    }
    if (!started) return;
    if (!tutorialStepShowing()) shuffle_cnt -= 1;
    storeShuffleCount();
    write(shuffle_count, shuffle_cnt);
    CHeckPowerUpdata();
  }
  storeShuffleCount();
  hideHand();
}

void PauseManager::AutoFillFullPowerUp() {
  ContainersManager* cm = ContainersManager::instance.get();
  if (GameData::FillPower() <= 0) {
    OpenAutoFillFullPopUp();
  } else if (cm && cm->CanFull()) {
    // The fill tutorial's own use costs nothing.
    if (!(tutorialStepShowing() && GameData::CanShowTutorial())) GameData::SetFillPower(GameData::FillPower() - 1);
    write(AutoFillFill_countText, GameData::FillPower());
    cm->CheckAutoFillFull();
    if (auto* bank = soundBank()) bank->PlaySound_VuvudUze_FillFull();
  } else {
    if (!cm) plat::Log::error("PauseManager: no container manager for the fill booster");
    buttonSound();
    ShowPopup(AutoFillFillTipPopUP, kFillTipSeconds);
  }
  CHeckPowerUpdata();
  hideHand();
  plat::Prefs::save();
}

void PauseManager::DronePowerUp() {
  buttonSound();
  if (tutorialStepShowing()) isDroneTutorial = true;
  if (GameData::DronePower() <= 0) {
    OpenBuyDronePopUp();
  } else {
    ContainersManager* cm = ContainersManager::instance.get();
    if (!cm || cm->IsParkingFull()) {
      if (!cm) plat::Log::error("PauseManager: no container manager for the drone");
      show(droneTipNoSpace, true);
      invoke("CloseDroneTip", kDroneNoSpaceSeconds);
      return;  // the tutorial hand stays
    }
    show(droneTipPopUp, true);
  }
  hideHand();
}

// ---------------------------------------------------------------------------------------------
// Buy popups

bool PauseManager::payRefill() {
  ContainersManager* cm = ContainersManager::instance.get();
  if (!cm) {
    plat::Log::error("PauseManager: no container manager holds the coins; the buy is refused");
    return false;
  }
  if (cm->coinScore < kRefillPrice) {
    show(NoCoinsPop, true);
    invoke("hide_NoCoinsPop", kNoCoinsNoticeSeconds);
    return false;
  }
  cm->SubCoinScore(kRefillPrice);
  return true;
}

void PauseManager::buy_hammer_coins(int count) {
  buttonSound();
  if (payRefill()) {
    write(H_count, addStored(kHammerKey, hammercount, count));
    hide(buy_hammer_popup);
    useHammer();
  }
  CHeckPowerUpdata();
}

void PauseManager::buy_cleaner_coins(int count) {
  buttonSound();
  if (payRefill()) {
    write(C_count, addStored(kCleanerKey, Cleaner_cnt, count));
    hide(buy_Cleaner_popup);
    useCleaner();
  }
  CHeckPowerUpdata();
}

void PauseManager::buy_Drill_coins(int count) {
  buttonSound();
  if (payRefill()) {
    write(D_count, addStored(kDrillKey, Drill_cnt, count));
    hide(buy_Drill_popup);
    useDrill();
  }
  CHeckPowerUpdata();
}

void PauseManager::BuyShufflePOwer() {
  buttonSound();
  if (!payRefill()) return;
  write(shuffle_Coin__Txt, storedCoins());  // the coins left after paying
  ClaimShufflePower();
  hideHand();
}

void PauseManager::BuyAutoFillFullPower() {
  buttonSound();
  if (!payRefill()) return;
  write(AutoFillFill_Coin__Txt, storedCoins());
  ClaimAutoFillFullPower();
}

void PauseManager::BuyDronePower() {
  buttonSound();
  if (!payRefill()) return;
  write(Drone_Coin_Txt, storedCoins());
  ClaimDronePower();
}

void PauseManager::OpenBuyShuffelPopUp() { showBuyPopup(buy_ShufflePower_popup, shuffle_Coin__Txt); }
void PauseManager::OpenAutoFillFullPopUp() { showBuyPopup(buy_AutoFillFill_popup, AutoFillFill_Coin__Txt); }
void PauseManager::OpenBuyDronePopUp() { showBuyPopup(buy_Drone_popup, Drone_Coin_Txt); }

void PauseManager::CloseShufflePopUp() {
  buttonSound();
  hide(buy_ShufflePower_popup);
}

void PauseManager::CloseAutoFillFullPopUp() {
  buttonSound();
  hide(buy_AutoFillFill_popup);
}

void PauseManager::CloseBuyDronePopUp() {
  buttonSound();
  hide(buy_Drone_popup);
}

void PauseManager::close_buy_hammer_popup() {
  buttonSound();
  hide(buy_hammer_popup);
  hide(NoCoinsPop);
}

void PauseManager::close_buy_cleaner_popup() {
  buttonSound();
  hide(buy_Cleaner_popup);
  hide(NoCoinsPop);
}

void PauseManager::close_buy_drill_popup() {
  hide(buy_Drill_popup);
  hide(NoCoinsPop);
}

// ---------------------------------------------------------------------------------------------
// Grants

void PauseManager::CollectHammerPower() {
  addStored(kHammerKey, hammercount, 1);
  hide(buy_hammer_popup);
  useHammer();
  write(H_count, hammercount);
  CHeckPowerUpdata();
}

void PauseManager::AddHole() {
  addStored(kDrillKey, Drill_cnt, 1);
  hide(buy_Drill_popup);
  useDrill();
  write(D_count, Drill_cnt);
  CHeckPowerUpdata();
}

void PauseManager::AddSweeper() {
  addStored(kCleanerKey, Cleaner_cnt, 1);
  hide(buy_Cleaner_popup);
  useCleaner();
  write(C_count, Cleaner_cnt);
  CHeckPowerUpdata();
}

void PauseManager::ClaimShufflePower() {
  loadShuffleCount();
  shuffle_cnt += 1;
  storeShuffleCount();
  plat::Prefs::save();
  write(shuffle_count, shuffle_cnt);
  hide(buy_ShufflePower_popup);
  CHeckPowerUpdata();
}

void PauseManager::ClaimAutoFillFullPower() {
  GameData::SetFillPower(GameData::FillPower() + 1);
  write(AutoFillFill_countText, GameData::FillPower());
  CloseAutoFillFullPopUp();
  CHeckPowerUpdata();
  plat::Prefs::save();
}

void PauseManager::ClaimDronePower() {
  GameData::SetDronePower(GameData::DronePower() + 1);
  write(Drone_countText, GameData::DronePower());
  CloseBuyDronePopUp();
  CHeckPowerUpdata();
  plat::Prefs::save();
}

// ---------------------------------------------------------------------------------------------
// Rewarded-video refills

void PauseManager::afterWatching_AD_AddHammer() {
  buttonSound();
  showRewardAd("a hammer", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->CollectHammerPower();
  });
}

void PauseManager::afterWatching_AD_AddHole() {
  buttonSound();
  showRewardAd("a drill", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->AddHole();
  });
}

void PauseManager::afterWatching_AD_AddSweeper() {
  buttonSound();
  showRewardAd("a cleaner", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->AddSweeper();
  });
}

void PauseManager::WatchVideoShufflePower() {
  buttonSound();
  showRewardAd("a shuffle", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->ClaimShufflePower();
  });
}

void PauseManager::WatchVideoAutoFillFullPower() {
  buttonSound();
  showRewardAd("a fill", [self = plat::Ref<PauseManager>(this)] {
    if (!self) return;
    self->ClaimAutoFillFullPower();
    plat::Prefs::save();
  });
}

void PauseManager::WatchVideoDronePower() {
  buttonSound();
  showRewardAd("a drone", [self = plat::Ref<PauseManager>(this)] {
    if (!self) return;
    self->ClaimDronePower();
    plat::Prefs::save();
  });
}

// ---------------------------------------------------------------------------------------------
// Popups of the drone and the rescues, the shuffle effect

void PauseManager::CloseallPopups() {
  for (auto* p : {&HammerPopup, &CleanerPopup, &DrillPopup, &buy_AutoFillFill_popup, &buy_Cleaner_popup,
                  &buy_Drone_popup, &buy_ShufflePower_popup, &WatchvideoPopUp, &watchvideo_screwContainer,
                  &watchvideo_clearHoles, &droneTipPopUp, &droneTipMessage, &droneTipNoSpace})
    hide(*p);
  // An armed drone stays armed and keeps its message.
  if (isDroneActive && droneTipMessage) droneTipMessage->setActive(true);
  else CloseDroveTip();
}

void PauseManager::AgreeDroneTip() {
  buttonSound();
  if (isDroneActive) return;
  isDroneActive = true;
  plat::Log::info("Drone Power Activated! Tap a container to use.");
  hide(droneTipPopUp);
  show(droneTipMessage, true);
}

void PauseManager::CloseDroveTipPopup() {
  buttonSound();
  CloseDroveTip();
}

void PauseManager::CloseDroveTip() {
  if (!droneTipPopUp) return;
  isDroneActive = false;
  droneTipPopUp->setActive(false);
}

void PauseManager::CloseDroneTip() { hide(droneTipNoSpace); }

void PauseManager::PlayEffect() {
  if (!shuffelEffect) return;
  plat::Ref<plat::Image> img = shuffelEffect;
  plat::Ref<plat::Transform> tr(&img->transform());
  plat::RectTransform* rect = plat::RectTransform::of(img->gameObject());
  plat::Ref<plat::RectTransform> rectRef(rect);
  plat::Tweens::killAll(plat::Ref<plat::Object>(&img->gameObject()));
  plat::Tweens::killAll(plat::Ref<plat::Object>(img.get()));
  plat::Tweens::killAll(plat::Ref<plat::Object>(rect));
  plat::Tweens::killAll(plat::Ref<plat::Object>(tr.get()));
  Shuffling = true;
  img->gameObject().setActive(true);
  img->setColor(plat::Color(1, 1, 1, 0));
  tr->setLocalScale(plat::Vec3::zero());
  if (startPos) rect->setAnchoredPosition(startPos->anchoredPosition());
  tr->setLocalRotation(plat::Quat::identity());
  const plat::Vec2 target = targetPos ? targetPos->anchoredPosition() : rect->anchoredPosition();

  plat::Ref<PauseManager> self(this);
  plat::Sequence seq = plat::Tweens::sequence();
  seq.append(plat::Tweens::fade(plat::Ref<plat::Graphic>(img.get()), 1, fadeDuration))
      .join(plat::Tweens::scale(tr, 1.0f, scaleDuration))
      .join(plat::Tweens::anchoredMove(rectRef, target, rotateDuration))
      .append(plat::Tweens::localRotate(tr, plat::Vec3(0, 0, -360), rotateDuration, plat::RotateMode::Beyond360))
      .append(plat::Tweens::fade(plat::Ref<plat::Graphic>(img.get()), 0, fadeOutDuration))
      .join(plat::Tweens::scale(tr, 0.0f, scaleDuration));
  seq.ease(plat::Ease::InOutSine).onComplete([self, img] {
    if (img) img->gameObject().setActive(false);
    if (self) self->Shuffling = false;
  });
}

void PauseManager::watchvideo(int slot) {
  TT = slot;
  CloseallPopups();
  if (WatchvideoPopUp) WatchvideoPopUp->setActive(true);
  hideHand();
}

void PauseManager::unlockAfterWatchAd() {
  buttonSound();
  showRewardAd("a parking slot", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->ContainerUnlock();
  });
}

void PauseManager::ContainerUnlock() {
  buttonSound();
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
  buttonSound();
  showRewardAd("clearing the buffer row", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->CleareScrews();
  });
}

void PauseManager::CleareScrews() {
  hide(watchvideo_clearHoles);
  useCleaner();
}

void PauseManager::closeLifeSaveNonmatchedScrewRemove_popup() {
  hide(watchvideo_clearHoles);
  if (ContainersManager::instance) ContainersManager::instance->gameObject().setActive(false);
  if (Vantorel::LevelManager::instance) Vantorel::LevelManager::instance->ActivateLevelFailedPanel();
  else plat::Log::error("PauseManager: no level flow to fail the level");
}
