#pragma once
// SortCardsScene: the "Sort_Cards" scene: tap-to-sort with dealing: the deal
// button hands out the stacks of the deal row card by card onto the dealable
// cells, and a clear on the key cell opens a key-locked slot. Three levels.
namespace plat {
class Runtime;
}

class SortCardsScene {
 public:
  static constexpr const char* kName = "Sort_Cards";
  static constexpr const char* kLevelIndexKey = "StackLevelIndex_Sort_Cards";
  static void registerWith(plat::Runtime& rt);  ///< the scene
  static void build(plat::Runtime& rt);         ///< the scene builder
};
