#pragma once
// PauseManager: the level scene's heads-up display and registry of popups and
// effect objects. This share holds what the level flow and the container
// rows use, the coin label, and the two rescue offers of a full buffer row
// far enough to be declined; the booster buttons, their buy flows and the
// drone are completed with the heads-up display.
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

  // Popups (closed by CloseallPopups in this order, hammerPopup first).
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
  bool isDroneActive = false;                          ///< the drone is armed

  // Coins and boosters.
  plat::Ref<plat::Text> coinText;                      ///< coin label of the display
  plat::Ref<plat::Text> Drill_Coin_Score_Txt;          ///< coins shown in the drill buy offer
  plat::Ref<plat::Text> D_count;                       ///< drill count label
  int Drill_cnt = 0;                                   ///< live drill count
  int checkPowerUpdates = 0;                           ///< number of booster-button refreshes

  // Effect templates and objects.
  plat::Ref<plat::GameObject> collectEffect;   ///< fill booster effect template
  plat::Ref<plat::GameObject> particlePrefab;  ///< hole reveal and unscrew particles
  plat::Ref<plat::GameObject> drill_prefab;    ///< drill template
  plat::Ref<plat::GameObject> drill;           ///< the running drill object
  plat::Ref<plat::GameObject> drill_bit;       ///< the drill's spinning bit
  plat::Ref<plat::Transform> hole_pos;         ///< drill target for a row of five holes
  plat::Ref<plat::Transform> hole_pos_1;       ///< drill target for a row of six holes
  int TT = 0;                                  ///< slot the unlock offer was made for

  void awake() override { instance = this; }
  void CloseHammerPopup();                  ///< hides the hammer popup
  void CloseallPopups();                    ///< hides the in-level popups (drone stays armed)
  void CloseDroveTip();                     ///< disarms the drone and hides its offer
  void UpdateCoins();                       ///< writes the stored coins into coinText
  void CHeckPowerUpdata();                  ///< refreshes the booster buttons
  void watchvideo(int slot);                ///< opens the watch-ad unlock offer for a slot
  void unlockAfterWatchAd();                ///< video button of the unlock offers (rewarded ad)
  void ContainerUnlock();                   ///< grant: opens slot TT or the first locked of 2, 3, 4
  void Clear_holes_after_WatchAd();         ///< video button of the clear offer (rewarded ad)
  void CleareScrews();                      ///< grant: sweeps the buffer row
  void closeLifeSaveNonmatchedScrewRemove_popup();  ///< declines the clear offer: the level is lost
  static void registerOps(plat::OpTable<PauseManager>& t);
};
