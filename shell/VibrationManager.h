#pragma once
// VibrationManager: makes the device vibrate for a time and strength through
// the vibrator service of the device runtime, with the runtime's default
// handheld vibration whenever that cannot be done. Never fails towards its
// caller. The runtime keeps the service once it has been looked up.
#include <cstdint>

class VibrationManager {
 public:
  static constexpr int kLastDurationOnlyLevel = 25;  ///< OS levels up to this vibrate by duration only

  /// Looks up the vibrator service (once per run); whether the device has one.
  static bool Init();
  /// Vibrates for ms at amplitude 1..255 (below 0: the device's default strength): by duration only
  /// up to OS level 25, as a one-shot effect from 26; no vibrator, an unreadable level or a failed
  /// call gives the default vibration.
  static void Vibrate(int64_t ms, int amplitude);
  static void Light();   ///< 100 ms at 100
  static void Medium();  ///< 150 ms at 150
  static void Heavy();   ///< 300 ms at 255
};
