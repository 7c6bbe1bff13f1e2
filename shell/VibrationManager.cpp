/*
 * Picks a vibration call by OS level and falls back to the default one. Light, Medium and Heavy
 * are presets over Vibrate, which calls Init itself, so callers need no setup.
 */
#include "shell/VibrationManager.h"

#include "platform/services/DeviceServices.h"

namespace {
plat::RuntimeBridge& bridge() { return plat::DeviceServices::current().bridge(); }
}  // namespace

bool VibrationManager::Init() { return bridge().acquireVibrator(); }

void VibrationManager::Vibrate(int64_t ms, int amplitude) {
  plat::RuntimeBridge& b = bridge();
  if (!Init()) {
    b.defaultVibrate();
    return;
  }
  const std::optional<int> level = b.osLevel();
  // Stays false when the level is unreadable and takes the chosen call's result otherwise, so both
  // kinds of failure meet in the one fallback below.
  bool done = false;
  if (level)
    done = *level <= kLastDurationOnlyLevel ? b.vibrate(ms) : b.vibrateOneShot(ms, amplitude < 0 ? -1 : amplitude);
  if (!done) b.defaultVibrate();
}

void VibrationManager::Light() { Vibrate(100, 100); }
void VibrationManager::Medium() { Vibrate(150, 150); }
void VibrationManager::Heavy() { Vibrate(300, 255); }
