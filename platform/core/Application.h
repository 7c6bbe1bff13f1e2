#pragma once
// Application: what the running game knows about itself, for game code.
#include <functional>
#include <string>

namespace plat {

enum class PlatformKind;

class Application {
 public:
  static bool isPlaying();                        ///< false while content is edited by tools
  static void setPlaying(bool on);                ///< editing tools switch play off
  static PlatformKind platform();                 ///< kind of device (tests may set it)
  static void setPlatform(PlatformKind k);
  static const std::string& version();
  static const std::string& identifier();
  static const std::string& productName();
  static void openUrl(const std::string& url);    ///< through the opener the device services installed
  static void quit();                             ///< quit callbacks, then the run ends
  static void addQuitCallback(std::function<void()> cb);
  static bool isFocused();
  static bool isPaused();
};

}  // namespace plat
