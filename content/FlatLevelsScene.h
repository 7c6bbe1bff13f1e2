#pragma once
// FlatLevelsScene: the "Flat_Levels" scene: a level scene whose camera looks
// straight down on the table, with one level object per flat level file.
namespace plat {
class Runtime;
}

class FlatLevelsScene {
 public:
  static constexpr const char* kName = "Flat_Levels";
  static constexpr const char* kLevelIndexKey = "Game_LevelIndex";

  static void registerWith(plat::Runtime& rt);  ///< the scene and the templates it uses
  static void build(plat::Runtime& rt);         ///< the scene builder
};
