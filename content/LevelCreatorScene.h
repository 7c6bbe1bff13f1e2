#pragma once
// LevelCreatorScene: the "Level_Creator" development scene, where a designer
// builds a hexagon board with the mouse (a right click on a cell opens its
// options: occupy, lock, free, delete), tries it in a test game below the
// edited board, and saves it as a numbered level file of the data folder.
// The saved levels are listed in the creator, loaded again from there, and
// each is a scene of its own, "Creator_Level_<n>", that plays it (hexagon
// boards with offered stacks, nut boards with their nuts to sort). The scene
// of a level is named by its number only: its file name is made by the game.
#include <string>

namespace plat {
class Runtime;
}

class LevelCreatorScene {
 public:
  static constexpr const char* kName = "Level_Creator";
  static constexpr const char* kTemplateName = "Sort Hexa Creator";
  static constexpr const char* kLevelIndexKey = "creator_level_index";
  /// The creator scene, and a scene for each level file saved in the data folder.
  static void registerWith(plat::Runtime& rt);
  static void build(plat::Runtime& rt);             ///< the creator scene
  static std::string savedSceneName(int number);    ///< "Creator_Level_<number>"
  /// Registers the scene of saved level `number` (once; a number outside 1..999 is refused).
  static bool registerSaved(plat::Runtime& rt, int number);
  /// Builds the scene that plays saved level `number`; a missing or bad file is logged and
  /// leaves a scene with a message.
  static void buildSaved(plat::Runtime& rt, int number);
};
