/*
 * Describes three tap-to-sort boards as data for StackScene. Each goal counts cleared runs and
 * equals the number of colours, so every colour has to be cleared once.
 */
#include "content/SortNutsScene.h"

#include "content/StackScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace {
enum : int { Blue = 0, Red = 1, Yellow = 2, Green = 3 };
}  // namespace

void SortNutsScene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &SortNutsScene::build); }

void SortNutsScene::build(plat::Runtime& rt) {
  StackScene::Setup s{kName, "Sort Nuts", kLevelIndexKey, StackScene::Play::Tap, {}};
  StackScene::Level one;  // two mixed stacks and two empty cells
  one.shape = Vantorel::GridTypes::GridType::Square;
  one.columns = 4;
  one.rows = 1;
  one.runLength = 3;
  one.goal = 2;
  one.capacity = 4;
  // Solved by moving the two blues to an empty cell, the two reds onto the red left in cell 0, and
  // the last blue onto the other blues.
  one.stacks = {{0, {Red, Blue, Blue}}, {1, {Blue, Red, Red}}};
  StackScene::Level two;  // three colours, an obstacle in the way
  two.shape = Vantorel::GridTypes::GridType::Square;
  two.columns = 3;
  two.rows = 2;
  two.runLength = 3;
  two.goal = 3;
  two.capacity = 4;
  // Blocks one of the three cells without a stack, leaving 3 and 5 as working space.
  two.occupied = {4};
  two.stacks = {{0, {Red, Blue, Green}}, {1, {Green, Red, Blue}}, {2, {Blue, Green, Red}}};
  StackScene::Level three;  // four colours, a locked cell, runs of four
  three.shape = Vantorel::GridTypes::GridType::Square;
  three.columns = 4;
  three.rows = 2;
  three.runLength = 4;
  three.goal = 4;
  three.capacity = 5;
  // Cells 4 to 6 start free; cell 7 adds a fourth free cell once its price of 3 is paid.
  three.locked = {{7, 3}};
  three.stacks = {{0, {Red, Blue, Green, Yellow}},
                  {1, {Yellow, Red, Blue, Green}},
                  {2, {Green, Yellow, Red, Blue}},
                  {3, {Blue, Green, Yellow, Red}}};
  s.levels = {one, two, three};
  StackScene::build(rt, s);
}
