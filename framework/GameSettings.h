#pragma once
// GameSettings: the player's three switches as stored (1 = on, 0 = off), with
// the one default every reader uses: on, until the player switches it off.
namespace Vantorel {

class GameSettings {
 public:
  static constexpr const char* kSoundKey = "SoundEnabled";     ///< sound effects
  static constexpr const char* kMusicKey = "MusicEnabled";     ///< music
  static constexpr const char* kVibrateKey = "VibrateEnabled"; ///< vibration
  static constexpr int kDefault = 1;                           ///< what a missing switch reads as (on)

  static bool SoundOn();    ///< stored sound switch, on while missing
  static bool MusicOn();    ///< stored music switch, on while missing
  static bool VibrateOn();  ///< stored vibration switch, on while missing
  /// Whether the switch stored under key is on (missing reads as on).
  static bool IsOn(const char* key);
  /// Stores the switch under key.
  static void Set(const char* key, bool on);
};

}  // namespace Vantorel
