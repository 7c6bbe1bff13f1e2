#include "content/SortCardsScene.h"

#include "content/StackScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace {
enum : int { Blue = 0, Red = 1, Yellow = 2, Green = 3 };

StackScene::Level row(int columns, int rows, int runLength, int goal, int capacity) {
  StackScene::Level lv;
  lv.shape = Vantorel::GridTypes::GridType::Square;
  lv.columns = columns;
  lv.rows = rows;
  lv.runLength = runLength;
  lv.goal = goal;
  lv.capacity = capacity;
  return lv;
}
}  // namespace

void SortCardsScene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &SortCardsScene::build); }

void SortCardsScene::build(plat::Runtime& rt) {
  StackScene::Setup s{kName, "#2 Sort Cards", kLevelIndexKey, StackScene::Play::Deal, {}};
  // Two pairs on the board, two stacks to deal; the red clear opens the blue cell's locked slot.
  StackScene::Level one = row(3, 2, 3, 2, 4);
  one.stacks = {{0, {Red, Red}}, {1, {Blue, Blue}}};
  one.dealTo = {3, 4};
  one.deals = {{Red, Blue}, {Blue, Red}};
  one.keyLocks = {{1, 1}};
  one.keyFrom = 0;
  // Three colours over two rows, three stacks to deal.
  StackScene::Level two = row(3, 2, 3, 3, 4);
  two.stacks = {{0, {Red, Red}}, {1, {Green, Green}}, {2, {Blue, Blue}}};
  two.dealTo = {3, 4, 5};
  two.deals = {{Green, Red}, {Blue, Green}, {Red, Blue}};
  two.keyLocks = {{2, 1}};
  two.keyFrom = 0;
  // Four colours, an obstacle, two locked slots opened by two clears.
  StackScene::Level three = row(4, 2, 3, 4, 5);
  three.stacks = {{0, {Red, Red}}, {1, {Green, Green}}, {2, {Blue, Blue}}, {3, {Yellow, Yellow}}};
  three.occupied = {7};
  three.dealTo = {4, 5, 6};
  three.deals = {{Yellow, Red}, {Blue, Green}, {Green, Blue}};
  three.keyLocks = {{3, 2}};
  three.keyFrom = 0;
  s.levels = {one, two, three};
  StackScene::build(rt, s);
}
