#pragma once
// PauseManager: the level scene's heads-up display and registry of popups and
// effect objects. It owns the coin label, the pause menu and store page, the
// booster buttons with their counts, plus marks, buy popups (200 coins a
// refill) and rewarded-video refills, and the two rescue offers of a full
// buffer row. Coins and counts live in GameData; the labels, plus marks and
// count mirrors here follow its change event. The six boosters are one table
// (kBoosters) that the buy, close, claim and refresh operations read.
// Pausing sets the time scale to 0; resume, restart, quit and the start of a
// new level scene set it back to 1. The hammer, cleaner and drill are run by
// the level's BoosterManager; rewarded videos go through the ad facade.
#include <functional>
#include <random>
#include <string>
#include <vector>

#include "framework/PowerUpsType.h"
#include "platform/core/Behaviour.h"
#include "platform/math/Vec2.h"
#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"

namespace plat {
class Button;
class Image;
class RectTransform;
class Text;
}  // namespace plat
class ContainerHolesHolder;
class ContainersManager;

class PauseManager : public plat::Behaviour {
  PLAT_COMPONENT(PauseManager, plat::Behaviour)

 public:
  static constexpr int kRefillPrice = 200;             ///< coins for one buy
  static constexpr float kNoCoinsNoticeSeconds = 2.0f; ///< how long the not-enough-coins notice shows
  static constexpr float kFillTipSeconds = 1.5f;       ///< how long the no-container-to-fill tip shows
  static constexpr float kDroneNoSpaceSeconds = 0.5f;  ///< how long the drone's no-space notice shows
  static constexpr float kSweeperEndX = 300.0f;        ///< the sweeper's world x at the end of its move
  static constexpr float kSweepDelay = 0.1f;           ///< the sweeper waits this long before moving
  static constexpr float kSweepSeconds = 0.5f;         ///< the sweeper's move
  static constexpr float kSweepSwingSeconds = 0.15f;   ///< one swing of the sweeper's rotation

  static inline plat::Ref<PauseManager> instance;      ///< the registry of the current level scene

  /// One booster of the display: its stored count, the fields that show it and how its popup behaves.
  struct Booster {
    PowerUpsType type;
    const char* key;                                     ///< stored count (the shuffle's is ShuffelKey)
    int PauseManager::*count;                            ///< count mirror, or null (drone, fill)
    plat::Ref<plat::Text> PauseManager::*label;          ///< count label
    plat::Ref<plat::GameObject> PauseManager::*popup;    ///< buy popup
    plat::Ref<plat::GameObject> PauseManager::*plus;     ///< plus mark, shown while the count is 0 or less
    plat::Ref<plat::Text> PauseManager::*popupCoins;     ///< coins shown in the buy popup
    int price;                                           ///< coins for one buy
    void (PauseManager::*use)();                         ///< a grant uses the booster at once, or null
    bool closeSounds;                                    ///< closing the buy popup plays the button sound
    bool closeHidesNotice;                               ///< closing it also hides the not-enough-coins notice
    bool claimCloses;                                    ///< a claim closes the popup through its close (sound)
  };
  static constexpr int kBoosterKinds = 6;
  static const Booster kBoosters[kBoosterKinds];       ///< in PowerUpsType order
  static const Booster& booster(PowerUpsType type);    ///< the table row of a kind

  // Scene and display.
  plat::Ref<plat::GameObject> LevelUi;      ///< in-level interface hidden by a result
  plat::Ref<plat::GameObject> pausePanel;   ///< pause menu
  plat::Ref<plat::GameObject> StorePanel;   ///< in-level store page
  bool isPaused = false;                    ///< true from pause to resume
  std::string storePageUrl;                 ///< address the rating button opens
  plat::Ref<plat::GameObject> Sweeper;      ///< cleaner effect
  plat::Ref<plat::GameObject> S_particle;   ///< sweep particles
  plat::Ref<plat::Text> levelText;          ///< level number label
  plat::Ref<plat::Text> coinsText;          ///< coin label of the display
  plat::Ref<plat::Text> screwCount;         ///< screws-left label (written by the screws-left counter)
  plat::Ref<plat::GameObject> NoCoinsPop;   ///< notice that the coins do not suffice
  plat::Ref<plat::GameObject> HammerPopup;  ///< hint shown while the hammer is armed

  // Popups (closed by CloseallPopups in this order, HammerPopup first).
  plat::Ref<plat::GameObject> CleanerPopup;            ///< cleaner hint
  plat::Ref<plat::GameObject> DrillPopup;              ///< "no hidden hole left" hint
  plat::Ref<plat::GameObject> buy_AutoFillFill_popup;  ///< fill booster buy offer
  plat::Ref<plat::GameObject> buy_Cleaner_popup;       ///< cleaner buy offer
  plat::Ref<plat::GameObject> buy_Drone_popup;         ///< drone buy offer
  plat::Ref<plat::GameObject> buy_ShufflePower_popup;  ///< shuffle buy offer
  plat::Ref<plat::GameObject> WatchvideoPopUp;         ///< watch-ad slot unlock offer
  plat::Ref<plat::GameObject> watchvideo_screwContainer;  ///< buffer-full rescue: unlock a slot
  plat::Ref<plat::GameObject> watchvideo_clearHoles;   ///< buffer-full rescue: clear the buffer
  plat::Ref<plat::GameObject> droneTipPopUp;           ///< drone offer
  plat::Ref<plat::GameObject> droneTipMessage;         ///< armed drone message
  plat::Ref<plat::GameObject> droneTipNoSpace;         ///< drone: no free slot
  plat::Ref<plat::GameObject> buy_hammer_popup;        ///< hammer buy offer (not closed by CloseallPopups)
  plat::Ref<plat::GameObject> buy_Drill_popup;         ///< drill buy offer (not closed by CloseallPopups)

  // Hammer, cleaner and drill: live count, its label, the buy popup's coin label and the plus mark.
  int hammercount = 0;                                 ///< mirror of "Hammer_count"
  plat::Ref<plat::Text> H_count;                       ///< hammer count label
  plat::Ref<plat::Text> Hammer_Coin_Score_Txt;         ///< coins shown in the hammer buy offer
  plat::Ref<plat::GameObject> plusBtn_Hammer;          ///< plus mark, shown while the count is 0 or less
  int Cleaner_cnt = 0;                                 ///< mirror of "Cleaner_count"
  plat::Ref<plat::Text> C_count;                       ///< cleaner count label
  plat::Ref<plat::Text> Cleaner_Coin_Score_Txt;        ///< coins shown in the cleaner buy offer
  plat::Ref<plat::GameObject> plusBtn_Cleaner;         ///< plus mark of the cleaner button
  int Drill_cnt = 0;                                   ///< mirror of "Drill_count"
  plat::Ref<plat::Text> D_count;                       ///< drill count label
  plat::Ref<plat::Text> Drill_Coin_Score_Txt;          ///< coins shown in the drill buy offer
  plat::Ref<plat::GameObject> plusBtn_Drill;           ///< plus mark of the drill button

  // Shuffle.
  int shuffle_cnt = 0;                                 ///< mirror of the count stored under ShuffelKey
  plat::Ref<plat::Text> shuffle_count;                 ///< shuffle count label
  plat::Ref<plat::Text> shuffle_Coin__Txt;             ///< coins shown in the shuffle buy offer
  std::string ShuffelKey = "ShuffleScrew";             ///< stored key of the shuffle count
  plat::Ref<plat::GameObject> plusBtn_Shuffle;         ///< plus mark of the shuffle button
  plat::Ref<plat::Image> shuffelEffect;                ///< colour-rush shuffle effect image
  plat::Ref<plat::RectTransform> startPos;             ///< where the effect starts
  plat::Ref<plat::RectTransform> targetPos;            ///< where the effect turns
  float fadeDuration = 0.1f;                           ///< effect fade-in seconds
  float rotateDuration = 0.2f;                         ///< effect move and turn seconds
  float fadeOutDuration = 0.1f;                        ///< effect fade-out seconds
  float scaleDuration = 0.1f;                          ///< effect scale seconds
  bool Shuffling = false;                              ///< a colour-rush shuffle effect is running

  // Fill booster.
  plat::Ref<plat::Text> AutoFillFill_countText;        ///< fill count label
  plat::Ref<plat::Text> AutoFillFill_Coin__Txt;        ///< coins shown in the fill buy offer
  plat::Ref<plat::GameObject> AutoFillFillTipPopUP;    ///< tip: no container can be filled now
  plat::Ref<plat::GameObject> collectEffect;           ///< fill booster effect template
  plat::Ref<plat::GameObject> plusBtn_FillFull;        ///< plus mark of the fill button

  // Drone.
  plat::Ref<plat::Text> Drone_countText;               ///< drone count label
  plat::Ref<plat::Text> Drone_Coin_Txt;                ///< coins shown in the drone buy offer
  plat::Ref<plat::GameObject> dronePickPueffect;       ///< pick-up effect template
  plat::Ref<plat::GameObject> plusBtn_Drone;           ///< plus mark of the drone button
  plat::Ref<plat::GameObject> dronePrefab;             ///< drone template
  plat::Ref<plat::GameObject> drone;                   ///< the one live drone
  bool isDroneActive = false;                          ///< the drone is armed
  bool IsSetContainer = false;                         ///< the drone has chosen its container
  plat::Ref<ContainerHolesHolder> selectedContainer;   ///< container the drone carries
  bool isDroneTutorial = false;                        ///< pressed during a tutorial: the next delivery is free
  plat::Vec3 initalPosition;                           ///< the drone's first world position

  // Tutorial hooks and the model-turning area.
  std::vector<plat::Ref<plat::Button>> backGroundButtons;  ///< buttons a tutorial switches
  std::vector<plat::Ref<plat::GameObject>> powerUps;       ///< one blocker over each booster button
  plat::Ref<plat::RectTransform> activeUIArea;             ///< screen area in which dragging turns the model

  // Effect templates and objects.
  plat::Ref<plat::GameObject> particlePrefab;       ///< hole reveal and unscrew particles
  plat::Ref<plat::GameObject> breakParticlePrefab;  ///< hammer break particles
  plat::Ref<plat::GameObject> HammerPrefab;         ///< hammer model template
  plat::Ref<plat::GameObject> drill_prefab;         ///< drill template
  plat::Ref<plat::GameObject> drill;                ///< the running drill object
  plat::Ref<plat::GameObject> drill_bit;            ///< the drill's spinning bit
  plat::Ref<plat::Transform> hole_pos;              ///< drill target for a row of five holes
  plat::Ref<plat::Transform> hole_pos_1;            ///< drill target for a row of six holes
  int TT = 0;                                       ///< slot the unlock offer was made for
  plat::Vec3 sweeperOriginalPos;                    ///< Sweeper's world position on the first frame
  plat::Vec3 particleOriginalPos;                   ///< S_particle's world position on the first frame

  void awake() override;      ///< instance, shuffle key, time scale 1 (a new level scene never starts frozen);
                              ///< the labels follow GameData's coins and counts from now on
  void start() override;      ///< records the effect positions, then the coin label and the booster counts
  void onDestroy() override;  ///< stops following GameData

  // Display.
  void UpdateCoins();                       ///< writes the stored coins into coinsText
  void CHeckPowerUpdata();                  ///< re-reads the six booster counts into mirrors, labels, plus marks
  std::string storedKey(PowerUpsType type) const;  ///< the count's stored key (the shuffle's: ShuffelKey)
  void OpenBuyPopup(PowerUpsType type);     ///< the booster's buy popup on, its coin label := the coins
  bool IsPointerInsideArea(plat::Vec2 screenPoint) const;  ///< the point lies in activeUIArea
  bool IsPointerInsideArea() const;         ///< the current pointer position lies in activeUIArea
  void Enable_StorePage();                  ///< store page on
  void Close_StorePage();                   ///< store page off
  void Pause_Game();                        ///< pause menu on, banner, time scale 0
  void Resume_Game();                       ///< pause menu off, time scale 1
  void Restart_Game();                      ///< time scale 1, reloads the active scene
  void QuitGame_scene();                    ///< time scale 1, loads the main menu
  void rating();                            ///< opens storePageUrl
  void hide_NoCoinsPop();                   ///< hides the not-enough-coins notice (delayed call)
  void CloseHammerPopup();                  ///< hides the hammer popup
  void popup_close();                       ///< cancels the armed hammer and gives its hammer back
  void ShowPopup(plat::Ref<plat::GameObject> popUp, float delay);  ///< shows a popup for delay scaled seconds
  bool IsAnyPopupActive() const;            ///< some in-level popup is shown
  void DisablePowerUps();                   ///< every booster blocked
  void ActivePowerUps(int powerUpIndex);    ///< only that booster usable (bad index: all blocked, logged)
  void ActiveAllPowerUps();                 ///< every booster usable
  void DisableBgOBject();                   ///< backGroundButtons not interactable
  void ActiveBgOBject();                    ///< backGroundButtons interactable

  // Booster buttons.
  void Use_Hammer();             ///< hammer button: buy offer at 0, else arm
  void Use_cleaner();            ///< cleaner button: buy offer at 0, else clean the buffer row
  void Add_Hole();               ///< drill button
  void ChangeScrews();           ///< shuffle button (a tap while a shuffle runs is refused and costs nothing)
  void AutoFillFullPowerUp();    ///< fill button
  void DronePowerUp();           ///< drone button

  // Buy popups (200 coins).
  void buy_hammer_coins(int count);   ///< adds count hammers and uses one
  void buy_cleaner_coins(int count);  ///< adds count cleaners and uses one
  void buy_Drill_coins(int count);    ///< adds count drills and uses one
  void BuyShufflePOwer();             ///< adds one shuffle
  void BuyAutoFillFullPower();        ///< adds one fill
  void BuyDronePower();               ///< adds one drone
  void OpenBuyShuffelPopUp();         ///< shuffle buy offer with the stored coins
  void OpenAutoFillFullPopUp();       ///< fill buy offer with the stored coins
  void OpenBuyDronePopUp();           ///< drone buy offer with the stored coins
  void CloseShufflePopUp();
  void CloseAutoFillFullPopUp();
  void CloseBuyDronePopUp();
  void close_buy_hammer_popup();      ///< and the not-enough-coins notice
  void close_buy_cleaner_popup();     ///< and the not-enough-coins notice
  void close_buy_drill_popup();       ///< and the not-enough-coins notice (no sound)

  // Grants (after a buy or a rewarded video).
  void CollectHammerPower();      ///< one hammer, used at once
  void AddHole();                 ///< one drill, used at once
  void AddSweeper();              ///< one cleaner, used at once
  void ClaimShufflePower();       ///< one shuffle
  void ClaimAutoFillFullPower();  ///< one fill
  void ClaimDronePower();         ///< one drone

  // Rewarded-video refill buttons.
  void afterWatching_AD_AddHammer();
  void afterWatching_AD_AddHole();
  void afterWatching_AD_AddSweeper();
  void WatchVideoShufflePower();
  void WatchVideoAutoFillFullPower();
  void WatchVideoDronePower();

  // Popups of the drone, the rescues and the shuffle effect.
  void CloseallPopups();                    ///< hides the in-level popups (drone stays armed)
  void AgreeDroneTip();                     ///< the drone offer's yes button: arms the drone
  void CloseDroveTipPopup();                ///< the drone offer's no button
  void CloseDroveTip();                     ///< disarms the drone and hides its offer
  void CloseDroneTip();                     ///< hides the drone's no-space notice (delayed call)
  /// The armed drone takes a container to the next free slot. The drone is spent only once it is armed
  /// and the container chosen (a tutorial's is free); at count 0 the delivery is refused and disarms.
  /// With no free slot at the drop the container goes back to the queue and the drone is refunded.
  void SelectContainerForDrone(ContainerHolesHolder* container);
  void StopDrone();                         ///< stops a delivery early: disarmed, an unused drone refunded
  void PlayEffect();                        ///< the colour-rush shuffle effect
  void watchvideo(int slot);                ///< opens the watch-ad unlock offer for a slot
  void unlockAfterWatchAd();                ///< video button of the unlock offers (rewarded ad)
  void RescueSlotAfterWatchAd();            ///< slot rescue video: its grant raises the rescue colour flag and unlocks
  void ContainerUnlock();                   ///< grant: opens slot TT or the first locked of 2, 3, 4
  void Clear_holes_after_WatchAd();         ///< video button of the clear offer (rewarded ad)
  void CleareScrews();                      ///< grant: sweeps the buffer row (costs no cleaner)
  void Tweening_cleaner();                  ///< the sweeper effect: across in 0.5 s, then back in place
  void closeLifeSaveNonmatchedScrewRemove_popup();  ///< declines the clear offer: the level is lost
  static void registerOps(plat::OpTable<PauseManager>& t);

 private:
  plat::Routine showPopupRoutine(plat::Ref<plat::GameObject> popUp, float delay);
  bool payRefill(int price);                 // coins taken, or the notice shown; false when refused
  void buy(PowerUpsType type, int count);    // a buy button: pay, then add and use, or claim
  void closeBuyPopup(PowerUpsType type);     // a close button of a buy popup
  void claim(PowerUpsType type);             // one more of the booster (a grant)
  void useHammer();                          // the hammer's effect
  void useCleaner();                         // the cleaner's effect
  void useDrill();                           // the drill's effect
  void showRewardAd(const char* what, std::function<void()> grant);  // a rewarded video, then the grant
  void endDelivery();                        // disarmed, no container chosen, message off
  void sendBackHome(ContainerHolesHolder& container);  // an undelivered container waits again where it was
  plat::Routine flyDrone(plat::Vec3 to, float sideways, float seconds, float liftMiddle);
  plat::Routine MoveDroneToContainer(plat::Ref<ContainerHolesHolder> container);

  plat::RoutineHandle droneRoutine_;  // the running delivery
  bool droneCharged_ = false;        // the running delivery took a drone from the count
  plat::Ref<plat::Transform> droneSlot_;  // classic modes: the slot kept for the running delivery
  void keepDroneSlot(ContainersManager& cm, plat::Transform& slot);  // keeps the slot from the queue
  void releaseDroneSlot();                                           // gives the kept slot back
  plat::Ref<plat::Transform> deliveryHome_;  // where the delivered container waited: parent and local pose
  plat::Vec3 deliveryHomePosition_;
  plat::Quat deliveryHomeRotation_;
  int deliveryHomeIndex_ = 0;
  std::minstd_rand droneRandom_{7};  // sideways swing of the drone's flights
  int countsListener_ = 0;           // id of the GameData::CountsChanged listener, 0 when none
  mutable bool areaWarned_ = false;  // the missing model-turning area was reported
};
