#pragma once
// SortCakeScene: the "Sort_Cake" scene: offered pies are dragged onto the
// board; neighbouring pies trade slices of a shared colour, and a pie whose
// six slots hold one colour is cleared. A board with no free cell fails the
// level. Three levels, the last one offering random pies.
namespace plat {
class Runtime;
}

class SortCakeScene {
 public:
  static constexpr const char* kName = "Sort_Cake";
  static constexpr const char* kLevelIndexKey = "StackLevelIndex_Sort_Cake";
  static void registerWith(plat::Runtime& rt);  ///< the scene
  static void build(plat::Runtime& rt);         ///< the scene builder
};
