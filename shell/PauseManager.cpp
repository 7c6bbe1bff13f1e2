/*
 * Runs the in-level interface: pausing, the coin and booster displays, and the buttons that use,
 * buy or earn boosters. One table describes each booster kind, and the shared buy, claim and close
 * methods read their differences from its rows instead of branching by kind. Coins and counts live
 * in GameData; a listener added in awake() refreshes the labels when they change and is removed in
 * onDestroy(). A purchase goes from payment to grant, while a rewarded video reaches the same
 * grant without paying. The effects themselves are run by the booster, container and level
 * managers.
 */
#include "shell/PauseManager.h"

#include <string>

#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "jam/BoosterManager.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainerLock.h"
#include "jam/ContainersManager.h"
#include "jam/LevelManagerUnvuvudUze.h"
#include "jam/TutorialHandler.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/input/Input.h"
#include "platform/render/Camera.h"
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

void write(const plat::Ref<plat::Text>& label, int value) {
  if (label) label->setText(std::to_string(value));
}

// Has to be asked before hideHand(), which ends the step; asked afterwards, a tutorial use would
// look like an ordinary one and be charged.
bool tutorialStepShowing() { return TutorialHandler::Instance && TutorialHandler::Instance->isTutorialActive; }

// Every booster button ends the current tutorial step.
void hideHand() {
  if (TutorialHandler::Instance) TutorialHandler::Instance->HideHand();
}

void buttonSound() { SoundsManagerForTemplate::ButtonSound(); }

SoundsManagerForTemplate* soundBank() { return SoundsManagerForTemplate::instance.get(); }

}  // namespace

// Rows must stand in the numeric order of PowerUpsType, because booster() uses the enum value as
// the index; a row out of place would give one kind the key, popup and price of another. A null
// count member means that the number appears just in its label. A null effect means that a grant
// only adds to the stock and starts nothing.
const PauseManager::Booster PauseManager::kBoosters[kBoosterKinds] = {
    {PowerUpsType::hammer, "Hammer_count", &PauseManager::hammercount, &PauseManager::H_count,
     &PauseManager::buy_hammer_popup, &PauseManager::plusBtn_Hammer, &PauseManager::Hammer_Coin_Score_Txt,
     kRefillPrice, &PauseManager::useHammer, true, true, false},
    {PowerUpsType::cleaner, "Cleaner_count", &PauseManager::Cleaner_cnt, &PauseManager::C_count,
     &PauseManager::buy_Cleaner_popup, &PauseManager::plusBtn_Cleaner, &PauseManager::Cleaner_Coin_Score_Txt,
     kRefillPrice, &PauseManager::useCleaner, true, true, false},
    {PowerUpsType::drill, "Drill_count", &PauseManager::Drill_cnt, &PauseManager::D_count,
     &PauseManager::buy_Drill_popup, &PauseManager::plusBtn_Drill, &PauseManager::Drill_Coin_Score_Txt,
     kRefillPrice, &PauseManager::useDrill, false, true, false},
    {PowerUpsType::shuffle, "ShuffleScrew", &PauseManager::shuffle_cnt, &PauseManager::shuffle_count,
     &PauseManager::buy_ShufflePower_popup, &PauseManager::plusBtn_Shuffle, &PauseManager::shuffle_Coin__Txt,
     kRefillPrice, nullptr, true, false, false},
    {PowerUpsType::drone, "DronePowerUp", nullptr, &PauseManager::Drone_countText, &PauseManager::buy_Drone_popup,
     &PauseManager::plusBtn_Drone, &PauseManager::Drone_Coin_Txt, kRefillPrice, nullptr, true, false, true},
    {PowerUpsType::fillFull, "FillPowerUp", nullptr, &PauseManager::AutoFillFill_countText,
     &PauseManager::buy_AutoFillFill_popup, &PauseManager::plusBtn_FillFull, &PauseManager::AutoFillFill_Coin__Txt,
     kRefillPrice, nullptr, true, false, true},
};

// An enum can be cast from any int, so the value is checked as a number. The fallback is a real
// row, which lets callers use the result without a test of their own.
const PauseManager::Booster& PauseManager::booster(PowerUpsType type) {
  const int i = static_cast<int>(type);
  if (i < 0 || i >= kBoosterKinds) {
    plat::Log::error("PauseManager: no booster of kind ", i, "; the hammer is used");
    return kBoosters[0];
  }
  return kBoosters[i];
}

// The shuffle key comes from ShuffelKey, which awake() fills in, so awake() must have run before a
// shuffle count is read or changed. The other kinds take their key from the table.
std::string PauseManager::storedKey(PowerUpsType type) const {
  return type == PowerUpsType::shuffle ? ShuffelKey : booster(type).key;
}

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
  t.add("StopDrone", &PauseManager::StopDrone);
  t.add("PlayEffect", &PauseManager::PlayEffect);
  t.add("watchvideo", &PauseManager::watchvideo);
  t.add("unlockAfterWatchAd", &PauseManager::unlockAfterWatchAd);
  t.add("ContainerUnlock", &PauseManager::ContainerUnlock);
  t.add("RescueSlotAfterWatchAd", &PauseManager::RescueSlotAfterWatchAd);
  t.add("Tweening_cleaner", &PauseManager::Tweening_cleaner);
  t.add("Clear_holes_after_WatchAd", &PauseManager::Clear_holes_after_WatchAd);
  t.add("CleareScrews", &PauseManager::CleareScrews);
  t.add("closeLifeSaveNonmatchedScrewRemove_popup", &PauseManager::closeLifeSaveNonmatchedScrewRemove_popup);
}

// ---------------------------------------------------------------------------------------------
// Scene and display

void PauseManager::awake() {
  instance = this;
  // Set ahead of the listener, because the refresh that the listener triggers reads the shuffle
  // count through this key.
  ShuffelKey = GameData::BoosterKey(PowerUpsType::shuffle);
  // A level scene reached from a paused one (restart, home, a result panel) must not start frozen.
  plat::Time::setTimeScale(1);
  // The event is static in GameData and can outlive this scene's object, so the listener captures
  // a Ref and tests it instead of using a bare this.
  plat::Ref<PauseManager> self(this);
  countsListener_ = GameData::CountsChanged.addListener([self](const std::string& key) {
    if (!self) return;
    // A coin change rewrites one label; a change to any other key rereads every booster row.
    if (key == GameData::kCoinsKey) self->UpdateCoins();
    else self->CHeckPowerUpdata();
  });
}

void PauseManager::onDestroy() {
  // A handle of 0 stands for no listener, so being destroyed without awake(), or twice, removes
  // nothing.
  if (countsListener_) GameData::CountsChanged.removeListener(countsListener_);
  countsListener_ = 0;
}

void PauseManager::start() {
  if (Sweeper) sweeperOriginalPos = Sweeper->transform().position();
  if (S_particle) particleOriginalPos = S_particle->transform().position();
  // The listener hears changes only, so the labels need this first fill.
  UpdateCoins();
  CHeckPowerUpdata();
}

void PauseManager::UpdateCoins() { write(coinsText, GameData::Coins()); }

void PauseManager::CHeckPowerUpdata() {
  for (const Booster& b : kBoosters) {
    // The stored count is read afresh each time rather than adjusted by a difference, so extra
    // calls do no harm and the display cannot drift from the stock.
    const int n = GameData::BoosterCount(storedKey(b.type));
    if (b.count) this->*b.count = n;
    write(this->*b.label, n);
    // The plus button shows just for an empty stock: a count of 3 leaves it off, a count of 0
    // switches it on again in the next line.
    plat::setActive(this->*b.plus, false);
    if (n <= 0) plat::setActive(this->*b.plus, true);
  }
}

bool PauseManager::IsPointerInsideArea(plat::Vec2 screenPoint) const {
  if (!activeUIArea) {
    // Without an area the whole screen turns the model.
    if (!areaWarned_) {
      // The flag keeps this to one warning per component, however often the pointer is tested.
      plat::Log::warning("PauseManager: no model-turning area is set; the whole screen is used");
      areaWarned_ = true;
    }
    return true;
  }
  return plat::RectUtility::rectangleContainsScreenPoint(*activeUIArea, screenPoint,
                                                       plat::RectUtility::eventCameraOf(*activeUIArea));
}

bool PauseManager::IsPointerInsideArea() const {
  const plat::Vec3 p = plat::Input::mousePosition();
  return IsPointerInsideArea(plat::Vec2(p.x, p.y));
}

void PauseManager::Enable_StorePage() {
  buttonSound();
  plat::setActive(StorePanel, true);
}

void PauseManager::Close_StorePage() {
  buttonSound();
  plat::setActive(StorePanel, false);
}

void PauseManager::Pause_Game() {
  buttonSound();
  plat::setActive(pausePanel, true);
  if (AdController::instance) AdController::instance->ShowBannerAd(AdController::BannerPosition::Bottom);
  // Scale 0 freezes scaled time, while LoadingPage waits in unscaled time and keeps working. The
  // scale and isPaused change together here and in resume, restart and quit; a new way out of the
  // pause has to restore both.
  plat::Time::setTimeScale(0);
  isPaused = true;
}

void PauseManager::Resume_Game() {
  buttonSound();
  plat::setActive(pausePanel, false);
  plat::Time::setTimeScale(1);
  isPaused = false;
  // Pausing shows the banner whatever the theme, but resuming hides it only for theme 2; for other
  // themes it stays as the pause left it.
  if (GameData::Theme() == 2 && AdController::instance) AdController::instance->HideBannerAd();
}

void PauseManager::Restart_Game() {
  if (AdController::instance) AdController::instance->HideBannerAd();
  buttonSound();
  plat::Time::setTimeScale(1);
  isPaused = false;
  plat::SceneManager& scenes = gameObject().runtime().scenes();
  const int index = scenes.activeBuildIndex();
  // A negative index skips the load through the short circuit, so a scene without a build index
  // and a load that is refused end in the same error.
  if (index < 0 || !scenes.load(index)) plat::Log::error("PauseManager: the active scene cannot be reloaded");
}

void PauseManager::QuitGame_scene() {
  if (AdController::instance) AdController::instance->HideBannerAd();
  buttonSound();
  plat::Time::setTimeScale(1);
  isPaused = false;
  // Leaves through the overlay, unlike Restart_Game(), which reloads by build index directly.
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

void PauseManager::hide_NoCoinsPop() { plat::setActive(NoCoinsPop, false); }

void PauseManager::CloseHammerPopup() {
  buttonSound();
  plat::setActive(HammerPopup, false);
}

void PauseManager::popup_close() {
  buttonSound();
  // The booster manager gives back a hammer that was charged and broke nothing.
  if (BoosterManager* bm = BoosterManager::instance.get()) bm->closepop();
  else plat::setActive(HammerPopup, false);
}

void PauseManager::ShowPopup(plat::Ref<plat::GameObject> popUp, float delay) {
  startRoutine(showPopupRoutine(std::move(popUp), delay));
}

// The popup is taken by value because the coroutine goes on after ShowPopup() has returned; a
// reference parameter could dangle across the wait.
plat::Routine PauseManager::showPopupRoutine(plat::Ref<plat::GameObject> popUp, float delay) {
  plat::setActive(popUp, true);
  co_await plat::wait(delay);
  plat::setActive(popUp, false);
}

// Tests activity in the hierarchy, so a popup that is switched on under an inactive parent does
// not count. Unset popups are skipped.
bool PauseManager::IsAnyPopupActive() const {
  for (const auto* p : {&HammerPopup, &CleanerPopup, &DrillPopup, &buy_AutoFillFill_popup, &buy_Cleaner_popup,
                        &buy_Drone_popup, &buy_ShufflePower_popup, &WatchvideoPopUp, &watchvideo_screwContainer,
                        &watchvideo_clearHoles})
    if (*p && (*p)->activeInHierarchy()) return true;
  return false;
}

// The list holds blockers, not the buttons themselves, so the sense is reversed: an active blocker
// means a booster that cannot be used.
void PauseManager::DisablePowerUps() {
  for (const auto& blocker : powerUps) plat::setActive(blocker, true);
}

void PauseManager::ActivePowerUps(int powerUpIndex) {
  // Everything is blocked before the index is checked, so a bad index leaves all boosters blocked.
  // With six blockers, index 2 frees the third one, and index 6 logs an error and frees none.
  DisablePowerUps();
  if (powerUpIndex < 0 || powerUpIndex >= static_cast<int>(powerUps.size())) {
    plat::Log::error("PauseManager: no booster blocker ", powerUpIndex, " (", powerUps.size(), " blockers)");
    return;
  }
  plat::setActive(powerUps[static_cast<size_t>(powerUpIndex)], false);
}

void PauseManager::ActiveAllPowerUps() {
  for (const auto& blocker : powerUps) plat::setActive(blocker, false);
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
  // The three effects share one signature without arguments, so that the table can point to them
  // and buy() and claim() can run them without knowing the kind.
  if (BoosterManager* bm = BoosterManager::instance.get()) bm->Breaking_part();
  else plat::Log::error("PauseManager: no booster manager to run the hammer");
}

void PauseManager::useCleaner() {
  if (BoosterManager* bm = BoosterManager::instance.get()) bm->ScrewRemove();
  else plat::Log::error("PauseManager: no booster manager to run the cleaner");
}

void PauseManager::useDrill() {
  if (BoosterManager* bm = BoosterManager::instance.get()) bm->OnClickRevealHole();
  else plat::Log::error("PauseManager: no booster manager to run the drill");
}

// The grant is handed on and not run here. Without the ad service it is dropped, so the player
// receives nothing.
void PauseManager::showRewardAd(const char* what, std::function<void()> grant) {
  if (!AdController::instance) return;  // without the facade the button only sounds
  plat::Log::info("PauseManager: rewarded video for ", what);
  AdController::instance->ShowRewardAd(std::move(grant));
}

void PauseManager::OpenBuyPopup(PowerUpsType type) {
  const Booster& b = booster(type);
  plat::setActive(this->*b.popup, true);
  // The popup has a coin label of its own, which UpdateCoins() does not touch, so it is written at
  // each opening.
  write(this->*b.popupCoins, GameData::Coins());
}

// ---------------------------------------------------------------------------------------------
// Booster buttons

// The booster manager's hammer plays the button sound, offers the buy popup at 0 and hides the hand.
void PauseManager::Use_Hammer() { useHammer(); }

void PauseManager::Use_cleaner() {
  buttonSound();
  if (GameData::BoosterCount(storedKey(PowerUpsType::cleaner)) <= 0) OpenBuyPopup(PowerUpsType::cleaner);
  else useCleaner();
  hideHand();
}

// Passes the press on whatever the count is; unlike Use_cleaner(), it does not look at the stock
// first.
void PauseManager::Add_Hole() {
  buttonSound();
  useDrill();
}

// A shuffle is charged only once one has really started, and not at all during a tutorial step.
// The early returns skip hideHand(), so the tutorial hand stays until a shuffle runs; with an
// empty stock the buy popup opens and the hand is hidden.
void PauseManager::ChangeScrews() {
  if (GameData::BoosterCount(ShuffelKey) <= 0) {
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
    // The presence of a ColorChoseHandler decides which shuffle of the level setup is used. On
    // this path either flag alone, the one here or the one in the setup, is enough to turn the tap
    // away.
    if (ColorChoseHandler::Instance) {
      if (Shuffling || setup->isShuffling()) return;
      started = setup->ShufflePowerHubColors();
      if (started) PlayEffect();
    } else {
      started = setup->ShuffelScrew();
    }
    if (!started) return;
    // From a stock of 3, an ordinary use stores 2 and a tutorial use keeps 3.
    if (!tutorialStepShowing()) GameData::AddBoosters(ShuffelKey, -1);
    CHeckPowerUpdata();
  }
  hideHand();
}

// There are three outcomes: an empty stock opens the buy popup, a fill that is possible is charged
// and run, and otherwise a tip shows for a while at no cost. The use is free only when a tutorial
// step is showing and GameData still allows the tutorial; if either is false, one fill is taken.
void PauseManager::AutoFillFullPowerUp() {
  ContainersManager* cm = ContainersManager::instance.get();
  if (GameData::FillPower() <= 0) {
    OpenAutoFillFullPopUp();
  } else if (cm && cm->CanFull()) {
    // The fill tutorial's own use costs nothing.
    if (!(tutorialStepShowing() && GameData::CanShowTutorial()))
      GameData::AddBoosters(storedKey(PowerUpsType::fillFull), -1);
    cm->CheckAutoFillFull();
    if (auto* bank = soundBank()) bank->PlaySound_VuvudUze_FillFull();
  } else {
    if (!cm) plat::Log::error("PauseManager: no container manager for the fill booster");
    buttonSound();
    ShowPopup(AutoFillFillTipPopUP, kFillTipSeconds);
  }
  CHeckPowerUpdata();
  hideHand();
}

void PauseManager::DronePowerUp() {
  buttonSound();
  // Noted now, because hideHand() below ends the step and the answer would then be lost.
  if (tutorialStepShowing()) isDroneTutorial = true;
  // The stock is checked before the parking space, so a player without drones gets the buy popup
  // even when parking is full. This method takes no drone from the stock; it ends by showing a tip
  // popup.
  if (GameData::DronePower() <= 0) {
    OpenBuyDronePopUp();
  } else {
    ContainersManager* cm = ContainersManager::instance.get();
    if (!cm || cm->IsParkingFull()) {
      if (!cm) plat::Log::error("PauseManager: no container manager for the drone");
      plat::setActive(droneTipNoSpace, true);
      // The callback is named by a string, which the compiler cannot check against the method.
      invoke("CloseDroneTip", kDroneNoSpaceSeconds);
      return;  // the tutorial hand stays
    }
    plat::setActive(droneTipPopUp, true);
  }
  hideHand();
}

// ---------------------------------------------------------------------------------------------
// Buy popups

bool PauseManager::payRefill(int price) {
  // Having exactly the price is enough: at a price of 100, 100 coins pay and 99 bring up the
  // notice. A false result means that no coins were taken, so the caller can simply stop.
  if (GameData::Coins() < price) {
    plat::setActive(NoCoinsPop, true);
    invoke("hide_NoCoinsPop", kNoCoinsNoticeSeconds);
    return false;
  }
  // The container manager's payment also plays its coin effect.
  if (ContainersManager* cm = ContainersManager::instance.get()) cm->SubCoinScore(price);
  else GameData::SpendCoins(price);
  return true;
}

// The boosters a grant uses add the buy's count and are used; the others are claimed one at a time,
// their popup showing the coins left.
void PauseManager::buy(PowerUpsType type, int count) {
  buttonSound();
  const Booster& b = booster(type);
  // Payment is tried once and its result kept, since both branches below depend on it and a second
  // call would charge again.
  const bool paid = payRefill(b.price);
  if (paid && b.use) {
    // The whole count goes into the stock before one use begins: buying 3 with 1 in store gives 4
    // as the effect starts.
    GameData::AddBoosters(storedKey(type), count);
    plat::setActive(this->*b.popup, false);
    (this->*b.use)();
  } else if (paid) {
    write(this->*b.popupCoins, GameData::Coins());
    // claim() adds exactly 1 and does not read count, which agrees with the 1 passed by the
    // shuffle, fill and drone buyers, the kinds that reach this branch.
    claim(type);
    if (type == PowerUpsType::shuffle) hideHand();
  }
  // claim() already refreshes the display, so only rows with an effect need it here; they get it
  // even when the payment failed.
  if (b.use) CHeckPowerUpdata();
}

// Two flags in the row vary the close: one plays the button sound, the other also takes down the
// no-coins notice before its timer does.
void PauseManager::closeBuyPopup(PowerUpsType type) {
  const Booster& b = booster(type);
  if (b.closeSounds) buttonSound();
  plat::setActive(this->*b.popup, false);
  if (b.closeHidesNotice) plat::setActive(NoCoinsPop, false);
}

void PauseManager::claim(PowerUpsType type) {
  const Booster& b = booster(type);
  // The booster is stored first, so an effect started below finds it already in the stock.
  GameData::AddBoosters(storedKey(type), 1);
  // Rows with this flag close by the ordinary rules, including sound and notice. The others only
  // hide the popup and then start their effect, if they have one.
  if (b.claimCloses) {
    closeBuyPopup(type);
  } else {
    plat::setActive(this->*b.popup, false);
    if (b.use) (this->*b.use)();
  }
  CHeckPowerUpdata();
}

// The first three add whatever count the caller passes, without a range check; the last three
// always buy one.
void PauseManager::buy_hammer_coins(int count) { buy(PowerUpsType::hammer, count); }
void PauseManager::buy_cleaner_coins(int count) { buy(PowerUpsType::cleaner, count); }
void PauseManager::buy_Drill_coins(int count) { buy(PowerUpsType::drill, count); }
void PauseManager::BuyShufflePOwer() { buy(PowerUpsType::shuffle, 1); }
void PauseManager::BuyAutoFillFullPower() { buy(PowerUpsType::fillFull, 1); }
void PauseManager::BuyDronePower() { buy(PowerUpsType::drone, 1); }

void PauseManager::OpenBuyShuffelPopUp() { OpenBuyPopup(PowerUpsType::shuffle); }
void PauseManager::OpenAutoFillFullPopUp() { OpenBuyPopup(PowerUpsType::fillFull); }
void PauseManager::OpenBuyDronePopUp() { OpenBuyPopup(PowerUpsType::drone); }

void PauseManager::CloseShufflePopUp() { closeBuyPopup(PowerUpsType::shuffle); }
void PauseManager::CloseAutoFillFullPopUp() { closeBuyPopup(PowerUpsType::fillFull); }
void PauseManager::CloseBuyDronePopUp() { closeBuyPopup(PowerUpsType::drone); }
void PauseManager::close_buy_hammer_popup() { closeBuyPopup(PowerUpsType::hammer); }
void PauseManager::close_buy_cleaner_popup() { closeBuyPopup(PowerUpsType::cleaner); }
void PauseManager::close_buy_drill_popup() { closeBuyPopup(PowerUpsType::drill); }

// ---------------------------------------------------------------------------------------------
// Grants

void PauseManager::CollectHammerPower() { claim(PowerUpsType::hammer); }
// AddHole() grants a drill and AddSweeper() a cleaner. Add_Hole(), with the underscore, goes the
// other way and uses the drill.
void PauseManager::AddHole() { claim(PowerUpsType::drill); }
void PauseManager::AddSweeper() { claim(PowerUpsType::cleaner); }
void PauseManager::ClaimShufflePower() { claim(PowerUpsType::shuffle); }
void PauseManager::ClaimAutoFillFullPower() { claim(PowerUpsType::fillFull); }
void PauseManager::ClaimDronePower() { claim(PowerUpsType::drone); }

// ---------------------------------------------------------------------------------------------
// Rewarded-video refills

void PauseManager::afterWatching_AD_AddHammer() {
  buttonSound();
  // The reward may arrive after this scene has gone, so the callback keeps a Ref and does nothing
  // once it no longer resolves. The other video buttons follow the same pattern.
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
  // The shuffle, fill and drone rows have no effect to run, so a reward for them just adds one to
  // the stock for later.
  showRewardAd("a shuffle", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->ClaimShufflePower();
  });
}

void PauseManager::WatchVideoAutoFillFullPower() {
  buttonSound();
  showRewardAd("a fill", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->ClaimAutoFillFullPower();
  });
}

void PauseManager::WatchVideoDronePower() {
  buttonSound();
  // The grant runs the same claim as a purchase but never passes through payRefill(), so no coins
  // are taken.
  showRewardAd("a drone", [self = plat::Ref<PauseManager>(this)] {
    if (self) self->ClaimDronePower();
  });
}
