#include "content/SortCakeScene.h"

#include "content/StackScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace {
enum : int { Blue = 0, Red = 1, Yellow = 2, Green = 3 };

StackScene::Level board(int columns, int rows, int goal) {
  StackScene::Level lv;
  lv.shape = Vantorel::GridTypes::GridType::Square;
  lv.columns = columns;
  lv.rows = rows;
  lv.runLength = StackScene::kPieSlots;  // a full pie of one colour clears
  lv.goal = goal;
  return lv;
}
}  // namespace

void SortCakeScene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &SortCakeScene::build); }

void SortCakeScene::build(plat::Runtime& rt) {
  StackScene::Setup s{kName, "#4 Sort Cake", kLevelIndexKey, StackScene::Play::Cake, {}};
  // Four cells: two half red pies side by side make one full pie.
  StackScene::Level one = board(2, 2, StackScene::kPieSlots);
  one.offers = {{Red, Red, Red}, {Red, Red, Red}, {Blue, Blue, Blue}};
  // Six cells and a two-coloured pie on the board: it gives its reds to a red pie beside it,
  // then its blues go together with an offered blue pie.
  StackScene::Level two = board(3, 2, 2 * StackScene::kPieSlots);
  two.stacks = {{1, {Red, Red, Blue, Blue, Blue}}};
  two.offers = {{Red, Red, Red, Red}, {Blue, Blue, Blue}, {Green, Green}};
  // A ring of seven cells and random pies in three colours.
  StackScene::Level three;
  three.rings = 1;
  three.runLength = StackScene::kPieSlots;
  three.goal = 3 * StackScene::kPieSlots;
  three.randomOffers = 3;
  s.levels = {one, two, three};
  StackScene::build(rt, s);
}
