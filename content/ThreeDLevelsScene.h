#pragma once
// ThreeDLevelsScene: the "3D_Levels" scene: a level scene whose camera looks
// down at the table from the front, with one level object per 3D level file;
// each model of a level stands on a rotator the player turns by dragging.
namespace plat {
class Runtime;
}

class ThreeDLevelsScene {
 public:
  static constexpr const char* kName = "3D_Levels";
  static constexpr const char* kLevelIndexKey = "Game_LevelIndex2";

  static void registerWith(plat::Runtime& rt);  ///< the scene and the templates it uses
  static void build(plat::Runtime& rt);         ///< the scene builder
};
