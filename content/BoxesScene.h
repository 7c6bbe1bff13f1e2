#pragma once
// BoxesScene: the "BoxesAndBelts" scene: boxes in lines that jump to the
// front line when tapped and are filled with cans of their colour from the
// conveyor belts. The level is lost when the front line is full and nothing
// can move any more.
namespace plat {
class Runtime;
}

class BoxesScene {
 public:
  static constexpr const char* kName = "BoxesAndBelts";
  static constexpr const char* kLevelIndexKey = "BoxesAndBelts_LevelIndex";
  static constexpr const char* kTemplateKind = "Rerero Did";
  static constexpr const char* kCan = "CanBottle";  ///< the template of a can a belt makes
  static constexpr int kLevelCount = 3;

  static void registerWith(plat::Runtime& rt);  ///< the scene and the can template
  static void build(plat::Runtime& rt);         ///< the scene builder
};
