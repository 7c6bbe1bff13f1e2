#pragma once
// SortNutsScene: the "Sort_Nuts" scene: tap-to-sort: a tap lifts a cell's top run, a
// second tap sends it onto an empty cell or one of its colour; runs of one
// colour clear, and a board without an empty cell fails. Three levels.
namespace plat {
class Runtime;
}

class SortNutsScene {
 public:
  static constexpr const char* kName = "Sort_Nuts";
  static constexpr const char* kLevelIndexKey = "StackLevelIndex_Sort_Nuts";
  static void registerWith(plat::Runtime& rt);  ///< the scene
  static void build(plat::Runtime& rt);         ///< the scene builder
};
