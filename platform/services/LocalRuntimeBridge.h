#pragma once
// LocalRuntimeBridge: this machine as the device: a configured OS level, every
// permission granted, no vibrator (the default vibration is a log line), and a
// share chooser that only logs (it never takes the focus).
#include "platform/services/RuntimeBridge.h"

namespace plat {

class LocalRuntimeBridge : public RuntimeBridge {
 public:
  /// Reports osLevel as the OS level.
  explicit LocalRuntimeBridge(int osLevel) : osLevel_(osLevel) {}
  bool hasPermission(const std::string&) override { return true; }
  void requestPermission(const std::string& permission) override;
  void defaultVibrate() override;

 protected:
  int readOsLevel() override { return osLevel_; }
  bool findVibrator() override { return false; }
  void deviceVibrate(int64_t) override {}
  void deviceVibrateEffect(int64_t, int) override {}
  void deviceShareChooser(const ShareIntent& intent, const std::string& chooserTitle) override;

 private:
  int osLevel_;
};

}  // namespace plat
