#pragma once
// RuntimeBridge: what the game reaches through the device's own runtime: the
// OS level, permissions, the vibrator service, the default handheld vibration
// and the share chooser. Device calls may throw; the public calls catch, log
// and report failure instead, so nothing escapes into a frame.
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

namespace plat {

/// A share request handed to the system chooser.
struct ShareIntent {
  static constexpr const char* kActionSend = "send";        ///< action: send content
  static constexpr const char* kExtraSubject = "subject";   ///< extra: subject line
  static constexpr const char* kExtraText = "text";         ///< extra: body text
  std::string action = kActionSend;                          ///< what the receiver should do
  std::string type = "text/plain";                           ///< content type
  std::vector<std::pair<std::string, std::string>> extras;   ///< named extras, in order
};

class RuntimeBridge {
 public:
  virtual ~RuntimeBridge() = default;
  /// OS API level; none (logged) when it cannot be read.
  std::optional<int> osLevel();
  /// Whether a permission is granted.
  virtual bool hasPermission(const std::string& permission) = 0;
  /// Asks the user for a permission; the answer is not waited for.
  virtual void requestPermission(const std::string& permission) = 0;
  /// Obtains the vibrator service (once); false when the device has none or it fails (logged).
  bool acquireVibrator();
  /// Vibrates for ms milliseconds (older OS levels); false (logged) when missing or it failed.
  bool vibrate(int64_t ms);
  /// Vibrates with a one-shot effect of ms and amplitude 1..255 (below 0: device default);
  /// false (logged) when missing or it failed.
  bool vibrateOneShot(int64_t ms, int amplitude);
  /// The engine's default handheld vibration (never fails).
  virtual void defaultVibrate() = 0;
  /// Starts the system share chooser with a title; false (logged) when it could not start.
  /// The chooser may take the focus away until the player returns.
  bool startShareChooser(const ShareIntent& intent, const std::string& chooserTitle);

 protected:
  /// Reads the OS level (may throw).
  virtual int readOsLevel() = 0;
  /// Looks up the vibrator service: false when absent (may throw).
  virtual bool findVibrator() = 0;
  /// Vibrates for a duration (may throw).
  virtual void deviceVibrate(int64_t ms) = 0;
  /// Vibrates with a one-shot effect (may throw).
  virtual void deviceVibrateEffect(int64_t ms, int amplitude) = 0;
  /// Starts the chooser (may throw).
  virtual void deviceShareChooser(const ShareIntent& intent, const std::string& chooserTitle) = 0;

 private:
  template <class F> bool guarded(const char* what, F&& f);
  std::optional<bool> vibrator_;  // none until looked up
};

}  // namespace plat
