#pragma once
// PlatesScene: the "HingedPlates" scene: plates screwed to a board. Screws are
// lifted and screwed into free holes; a plate hangs on its last screw and
// falls when that one goes too. A plate off the board counts; all plates gone
// wins. The kind has no fail.
namespace plat {
class Runtime;
}

class PlatesScene {
 public:
  static constexpr const char* kName = "HingedPlates";
  static constexpr const char* kLevelIndexKey = "HingedPlates_LevelIndex";
  static constexpr const char* kTemplateKind = "Hinged Plates";
  static constexpr const char* kHole = "HolePrefab_Big";  ///< the hole resource the plates make
  static constexpr int kLevelCount = 3;

  static void registerWith(plat::Runtime& rt);  ///< the scene and the hole resource
  static void build(plat::Runtime& rt);         ///< the scene builder
};
