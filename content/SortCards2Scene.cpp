/*
 * Describes three tap-to-match boards as plain data and hands them to StackScene, which builds
 * them all. Stacks are listed bottom card first, so the last colour is the one that can be tapped.
 */
#include "content/SortCards2Scene.h"

#include "content/StackScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace {
enum : int { Blue = 0, Red = 1, Yellow = 2, Green = 3 };

StackScene::Level row(int columns, int rows, int goal) {
  StackScene::Level lv;
  lv.shape = Vantorel::GridTypes::GridType::Square;
  lv.columns = columns;
  lv.rows = rows;
  lv.runLength = 3;
  lv.goal = goal;
  lv.capacity = 6;
  return lv;
}
}  // namespace

void SortCards2Scene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &SortCards2Scene::build); }

void SortCards2Scene::build(plat::Runtime& rt) {
  StackScene::Setup s{kName, "Sort Cards 2", kLevelIndexKey, StackScene::Play::Match, {}};
  StackScene::Level one = row(4, 1, 2);  // two colours, one empty cell
  // Tapping cell 1's red sends it to cell 0 for three reds; the blue it uncovers then joins cell
  // 2, which makes the two clears of the goal.
  one.stacks = {{0, {Red, Red}}, {1, {Blue, Red}}, {2, {Blue, Blue}}};
  StackScene::Level two = row(3, 2, 3);  // three colours, two empty cells
  two.stacks = {{0, {Red, Red}}, {1, {Green, Red}}, {2, {Blue, Green}}, {3, {Green, Blue, Blue}}};
  StackScene::Level three = row(4, 2, 4);  // four colours, an obstacle
  // Each colour has exactly three cards, so the goal of four uses up the whole board.
  three.occupied = {7};
  three.stacks = {{0, {Red, Red}},
                  {1, {Yellow, Red}},
                  {2, {Blue, Blue, Yellow}},
                  {3, {Green, Green, Blue}},
                  {4, {Yellow, Green}}};
  s.levels = {one, two, three};
  StackScene::build(rt, s);
}
