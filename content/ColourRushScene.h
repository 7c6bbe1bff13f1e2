#pragma once
// ColourRushScene: the "ChoseColor_Levels" scene: a level scene whose camera
// faces the level's upright plane, with one level object per colour-rush level
// file: the model on its rotator, the waiting cars below it, the lane and the
// parking slots above it.
namespace plat {
class Runtime;
}

class ColourRushScene {
 public:
  static constexpr const char* kName = "ChoseColor_Levels";
  static constexpr const char* kLevelIndexKey = "Game_LevelIndex3";

  static void registerWith(plat::Runtime& rt);  ///< the scene and the templates it uses
  static void build(plat::Runtime& rt);         ///< the scene builder
};
