#pragma once
// GameData: static accessors over the stored booster counts, the game mode,
// extra spins, the rating flag and the tutorial-done flags. Every read goes to
// the store; only the tutorial type derived last is kept in memory.
#include "framework/TutorialType.h"

namespace Vantorel {

class GameData {
 public:
  static TutorialType tutorialType;  ///< derived by the last mode-dependent tutorial operation

  static int DronePower();           ///< "DronePowerUp", default 4
  static void SetDronePower(int v);
  static int FillPower();            ///< "FillPowerUp", default 4
  static void SetFillPower(int v);
  static int Theme();                ///< "Theme_select", default 0
  static void SetTheme(int v);
  static int Spin();                 ///< "SpinReward", default 0
  static void SetSpin(int v);
  static int RateUs();               ///< "rateus", default 0
  static void SetRateUs(int v);

  static bool CanShowTutorial();     ///< level tutorial of the mode not done (writes "false" when missing)
  static void SetTutorialComplete();
  static bool CanShowRotateHelp();   ///< rotate help of the mode not done
  static void RotateHelpComplete();
  static bool InIntroShown();        ///< the intro tutorial was shown
  static void IntroComplete();
  static bool CanShowFullFillPower();
  static void CompleteFullFill();
  static bool CanShowUnlockContainer();
  static void CompleteUnlockContainer();

 private:
  static TutorialType levelTutorialType();   // mode rule A
  static TutorialType rotateHelpType();      // mode rule B
  static bool isDone(const char* key);
  static void markDone(const char* key);
};

}  // namespace Vantorel
