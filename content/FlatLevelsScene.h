#pragma once
// FlatLevelsScene: the "Flat_Levels" scene: the camera looking down on the
// level, the level flow manager with one level object per flat level file,
// the heads-up display with its popups and lock icons, the tutorial overlay,
// and the result panels with their buttons.
#include <string>

namespace plat {
class Camera;
class GameObject;
class Runtime;
class Transform;
}  // namespace plat

class FlatLevelsScene {
 public:
  static constexpr const char* kName = "Flat_Levels";
  static constexpr const char* kLevelIndexKey = "Game_LevelIndex";

  static void registerWith(plat::Runtime& rt);  ///< the scene and the templates it uses
  static void build(plat::Runtime& rt);         ///< the scene builder

 private:
  static plat::Camera* buildCamera(plat::Runtime& rt);
};
