#pragma once
// ScriptedRuntimeBridge: the device runtime under test control: the OS level
// (or a failing read), granted permissions, a vibrator that works, is missing
// or throws, and a share chooser that can take the focus away (in the next
// frame) until the test closes it. Records every device call.
#include <atomic>
#include <memory>
#include <mutex>
#include <optional>
#include <set>

#include "platform/services/RuntimeBridge.h"
#include "platform/services/ScriptedChannel.h"

namespace plat {

/// How the scripted vibrator behaves.
enum class VibratorMode { Works, Missing, Throws };

class ScriptedRuntimeBridge : public RuntimeBridge {
 public:
  /// Focus changes go through dispatcher to the current runtime.
  explicit ScriptedRuntimeBridge(std::shared_ptr<MainThreadDispatcher> dispatcher);
  bool hasPermission(const std::string& permission) override;
  void requestPermission(const std::string& permission) override;
  void defaultVibrate() override { calls().record("defaultVibrate"); }

  /// The OS level to report; none makes the read throw.
  void setOsLevel(std::optional<int> level) { osLevel_ = level; }
  /// Grants or revokes a permission.
  void setPermission(const std::string& permission, bool granted);
  /// How the vibrator behaves (set before its first use).
  void setVibrator(VibratorMode mode) { vibrator_ = mode; }
  /// Whether starting the chooser takes the focus away (default true); when it throws instead.
  void setChooser(bool takesFocus, bool throws = false);
  /// Whether a chooser is open.
  bool chooserOpen() const { return chooserOpen_; }
  /// Closes the open chooser: the focus returns in the next frame; false when none is open.
  bool closeChooser();
  /// The calls recorded so far.
  CallLog& calls() { return channel_.calls(); }
  /// Waits until the worker handed every focus change to the dispatcher.
  void flush() { channel_.flush(); }

 protected:
  int readOsLevel() override;
  bool findVibrator() override;
  void deviceVibrate(int64_t ms) override;
  void deviceVibrateEffect(int64_t ms, int amplitude) override;
  void deviceShareChooser(const ShareIntent& intent, const std::string& chooserTitle) override;

 private:
  void throwIfBroken(const char* what);
  void focus(bool on);

  ScriptedChannel channel_;
  std::optional<int> osLevel_ = 34;
  std::mutex mutex_;
  std::set<std::string> granted_;
  VibratorMode vibrator_ = VibratorMode::Works;
  bool chooserTakesFocus_ = true;
  bool chooserThrows_ = false;
  std::atomic<bool> chooserOpen_{false};
};

}  // namespace plat
