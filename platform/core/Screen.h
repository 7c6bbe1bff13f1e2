#pragma once
// Screen: size of the surface the game draws on and the sleep setting.
namespace plat {

class Screen {
 public:
  static int width();
  static int height();
  static float dpi();
  static void setSize(int w, int h);        ///< the window or a test sets it
  static int sleepTimeout();                ///< kNeverSleep or kSystemSetting
  static void setSleepTimeout(int v);
  static constexpr int kNeverSleep = -1;
  static constexpr int kSystemSetting = -2;
};

}  // namespace plat
