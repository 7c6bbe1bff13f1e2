#pragma once
// SortCoinsScene: the "Sort_Coins" scene: merge mode: offered stacks dragged onto a
// board that refills itself after clears; clears earn the money that buys
// locked cells. Three levels.
namespace plat {
class Runtime;
}

class SortCoinsScene {
 public:
  static constexpr const char* kName = "Sort_Coins";
  static constexpr const char* kLevelIndexKey = "StackLevelIndex_Sort_Coins";
  static void registerWith(plat::Runtime& rt);  ///< the scene
  static void build(plat::Runtime& rt);         ///< the scene builder
};
