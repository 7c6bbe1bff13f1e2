#pragma once
// TapAwayScene: the "TapAway" scene: tap-away levels of blocks on a lattice,
// seen from the front, with a moves limit.
namespace plat {
class Runtime;
}

class TapAwayScene {
 public:
  static constexpr const char* kName = "TapAway";
  static constexpr const char* kLevelIndexKey = "TapAway_LevelIndex";
  static constexpr const char* kTemplateKind = "Rir Evid 3I";
  static constexpr int kLevelCount = 3;

  static void registerWith(plat::Runtime& rt);  ///< the scene
  static void build(plat::Runtime& rt);         ///< the scene builder
};
