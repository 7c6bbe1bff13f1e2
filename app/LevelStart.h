#pragma once
// LevelStart: a level scene named on the command line starts as level
// selection leaves it: the scene's game mode is stored in "Theme_select" and,
// when a level is asked for, its index under the mode's level index key. So a
// colour-rush level started with --scene plays as colour rush, and a script
// can play any level of a mode from a fresh data folder.
#include <string>

class LevelStart {
 public:
  static constexpr long kNoLevel = -1;

  /// The game mode of a level scene (0 flat, 1 3D, 2 colour rush), or -1 for any other scene.
  static int modeOf(const std::string& scene);
  /// Stores the mode of `scene` and, unless kNoLevel, the level index; nothing for another scene.
  /// False with a message when a level is asked for outside a level scene or beyond the mode's levels.
  static bool prepare(const std::string& scene, long level, std::string& error);
};
