#pragma once
// LevelStart: a level scene named on the command line starts as level
// selection leaves it: the scene's game mode is stored in "Theme_select" and,
// when a level is asked for, its index under the mode's level index key. So a
// colour-rush level started with --scene plays as colour rush, and a script
// can play any level of a mode from a fresh data folder. A scene past the
// intro also gets what the intro and the menu leave for it on the way there.
#include <string>

namespace plat {
class Runtime;
}

class LevelStart {
 public:
  static constexpr long kNoLevel = -1;

  /// The game mode of a level scene (0 flat, 1 3D, 2 colour rush), or -1 for any other scene.
  static int modeOf(const std::string& scene);
  /// Stores the mode of `scene` and, unless kNoLevel, the level index (a flat or 3D level past the first
  /// marks the first level's tutorial done); nothing for another scene.
  /// False with a message when a level is asked for outside a level scene or beyond the mode's levels.
  static bool prepare(const std::string& scene, long level, std::string& error);
  /// Loads `scene`; one past the intro first gets the run's persistent objects (loading overlay, advertisement
  /// facade, game services) and the first-run coins and boosters of a fresh data folder.
  static void load(plat::Runtime& rt, const std::string& scene);
};
