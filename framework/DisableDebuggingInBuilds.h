#pragma once
// The start-up hook that switches the engine's logger off once the first
// scene has loaded, so the code's many log lines are silent in the game.
namespace plat {
class Runtime;
}

namespace Vantorel {

class DisableDebuggingInBuilds {
 public:
  static void DisableLoggerOutsideOfEditor();  ///< switches the logger off
  /// Registers the hook to run once after the first scene load (skipped when keepLogging).
  static void install(plat::Runtime& rt, bool keepLogging);
};

}  // namespace Vantorel
