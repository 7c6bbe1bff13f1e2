#pragma once
// SortCards2Scene: the "Sort_Cards_2" scene: tap-to-match cards: a tapped top
// card flies to the first other cell whose top card has its colour, else to
// the first empty cell; runs of one colour clear, and a board without an
// empty cell fails. Three levels.
namespace plat {
class Runtime;
}

class SortCards2Scene {
 public:
  static constexpr const char* kName = "Sort_Cards_2";
  static constexpr const char* kLevelIndexKey = "StackLevelIndex_Sort_Cards_2";
  static void registerWith(plat::Runtime& rt);  ///< the scene
  static void build(plat::Runtime& rt);         ///< the scene builder
};
