#pragma once
// GameData: static accessors over the stored settings: the player's coins and
// booster counts, the game mode, extra spins, the rating flag and the
// tutorial-done flags. Every read goes to the store; only the tutorial type
// derived last is kept in memory.
//
// Coins and booster counts are one model: this class is the only code that
// reads and writes "CoinScore" and the booster keys. A count reads clamped to
// [0, kMaxCount] (a damaged, negative or float-stored value cannot break the
// arithmetic after it), every change saturates in that range, is flushed to
// the store at once and raises CountsChanged with the key that changed.
#include <limits>
#include <string>

#include "framework/PowerUpsType.h"
#include "framework/TutorialType.h"
#include "platform/core/Event.h"

namespace Vantorel {

class GameData {
 public:
  static TutorialType tutorialType;  ///< derived by the last mode-dependent tutorial operation

  static constexpr int kMaxCount = std::numeric_limits<int>::max();  ///< top of the range stored counts read in
  static constexpr const char* kCoinsKey = "CoinScore";   ///< stored key of the coins
  /// Raised after every change of the coins or a booster count, with the stored key that changed.
  /// Listeners capture a Ref to their owner and check it, and their owner removes them on destroy.
  static plat::Event<std::string> CountsChanged;

  // Coins.
  static int Coins();                          ///< stored coins, clamped to [0, kMaxCount]
  static void AddCoins(int amount);            ///< adds (negative takes away), held in [0, kMaxCount]
  static bool SpendCoins(int amount);          ///< takes amount; false and unchanged when fewer are held
                                               ///< (a negative amount is refused and logged)
  // Booster counts, by stored key ("Hammer_count", "Cleaner_count", "Drill_count", "ShuffleScrew",
  // "ShuffleScrewColorChose", "DronePowerUp", "FillPowerUp"); another key is refused and logged.
  static bool IsBoosterKey(const std::string& key);        ///< one of the seven booster keys
  static std::string BoosterKey(PowerUpsType type);        ///< stored key of a booster (shuffle: the mode's)
  static bool HasBoosterCount(const std::string& key);     ///< the count was ever stored
  static int BoosterCount(const std::string& key);         ///< stored count clamped to [0, kMaxCount];
                                                           ///< missing: 4 for the drone and fill, else 0
  static void SetBoosterCount(const std::string& key, int count);   ///< stores count held in [0, kMaxCount]
  static void AddBoosters(const std::string& key, int amount);      ///< adds (negative spends), saturating
  /// Any other stored count (scores, piggy bank) read clamped to [0, kMaxCount]; def when missing.
  static int StoredCount(const std::string& key, int def = 0);

  static int DronePower();           ///< "DronePowerUp", default 4 (a booster count)
  static void SetDronePower(int v);
  static int FillPower();            ///< "FillPowerUp", default 4 (a booster count)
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
  static void storeCount(const std::string& key, int value);  // clamped, flushed, announced
  static TutorialType levelTutorialType();   // mode rule A
  static TutorialType rotateHelpType();      // mode rule B
  static bool isDone(const char* key);
  static void markDone(const char* key);
};

}  // namespace Vantorel
