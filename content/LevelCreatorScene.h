#pragma once
// LevelCreatorScene: the level creator's development scenes. In
// "Level_Creator" a designer builds a hexagon board with the mouse (a right
// click on a cell opens its options: block, lock, free, delete); in
// "Level_Creator_Nuts" a nut-sort board: a click on a cell stacks a nut on it,
// the wheel over a cell steps its top nut's colour; in
// "Level_Creator_Plates" screwed plates in layers: the placing tool holds a
// plank, a hole or a screw that follows the pointer, the right button turns
// it, the wheel steps its colour and a left click drops it. Either is tried
// in a test game and saved as a numbered level file of the data folder. The
// saved levels are listed in the creator, loaded again from there, and each
// is a scene of its own, "Creator_Level_<n>", that plays it (hexagon boards
// with offered stacks, nut boards with their nuts to sort, plates to free of
// their screws). The scene of a level is named by its number only: its file
// name is made by the game.
#include <string>

namespace plat {
class Runtime;
}

class LevelCreatorScene {
 public:
  static constexpr const char* kName = "Level_Creator";
  static constexpr const char* kTemplateName = "Sort Hexa Creator";
  static constexpr const char* kPlatesName = "Level_Creator_Plates";
  static constexpr const char* kPlatesTemplateName = "Screw Jam Creator";
  static constexpr const char* kNutsName = "Level_Creator_Nuts";
  static constexpr const char* kNutsTemplateName = "Sort Nuts Creator";
  static constexpr int kPlaneLayer = 9;  ///< the placing planes the pointer ray meets
  static constexpr const char* kLevelIndexKey = "creator_level_index";
  /// The creator scene, and a scene for each level file saved in the data folder.
  static void registerWith(plat::Runtime& rt);
  static void build(plat::Runtime& rt);             ///< the hexagon creator scene
  static void buildPlates(plat::Runtime& rt);       ///< the screwed-plates creator scene
  static void buildNuts(plat::Runtime& rt);         ///< the nut-sort creator scene
  static std::string savedSceneName(int number);    ///< "Creator_Level_<number>"
  /// Registers the scene of saved level `number` (once; a number outside 1..999 is refused).
  static bool registerSaved(plat::Runtime& rt, int number);
  /// Builds the scene that plays saved level `number`; a missing or bad file is logged and
  /// leaves a scene with a message.
  static void buildSaved(plat::Runtime& rt, int number);
};
