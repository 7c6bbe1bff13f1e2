#pragma once
// SortDominosScene: the "Sort_Dominos" scene: a tapped domino joins the first
// other cell whose top domino offers an open side with its pips; the side it
// joins on is used up and the domino counts once. A domino with nowhere to go
// fails the level. Three levels.
namespace plat {
class Runtime;
}

class SortDominosScene {
 public:
  static constexpr const char* kName = "Sort_Dominos";
  static constexpr const char* kLevelIndexKey = "StackLevelIndex_Sort_Dominos";
  static void registerWith(plat::Runtime& rt);  ///< the scene
  static void build(plat::Runtime& rt);         ///< the scene builder
};
