/*
 * Describes three domino boards as data for StackScene, using its match mode with tiles in place
 * of cards. Because a level has dominos, its goal counts pieces rather than runs.
 */
#include "content/SortDominosScene.h"

#include "content/StackScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace {
StackScene::Level row(int columns, int rows, int goal) {
  StackScene::Level lv;
  lv.shape = Vantorel::GridTypes::GridType::Square;
  lv.columns = columns;
  lv.rows = rows;
  lv.runLength = 99;  // dominos never clear as runs
  lv.goal = goal;
  lv.capacity = 8;
  return lv;
}
}  // namespace

void SortDominosScene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &SortDominosScene::build); }

void SortDominosScene::build(plat::Runtime& rt) {
  StackScene::Setup s{kName, "Sort Dominos", kLevelIndexKey, StackScene::Play::Match, {}};
  StackScene::Level one = row(3, 2, 2);  // 5|3 joins 2|5 on the five, 3|6 joins it on the three
  one.dominos = {{0, {{2, 5}}}, {1, {{5, 3}}}, {2, {{3, 6}}}, {3, {{1, 1}}}};
  StackScene::Level two = row(3, 2, 3);
  // The first four tiles chain 4|1, 1|2, 2|6, 6|0 in three joins, which is the goal; 3|3 shares no
  // number with them, so it is a tile to leave alone.
  two.dominos = {{0, {{4, 1}}}, {1, {{1, 2}}}, {2, {{2, 6}}}, {3, {{6, 0}}}, {4, {{3, 3}}}};
  StackScene::Level three = row(4, 2, 4);
  three.dominos = {{0, {{0, 4}}}, {1, {{4, 5}}}, {2, {{5, 1}}}, {3, {{1, 6}}}, {4, {{6, 2}}}, {5, {{3, 3}}}};
  s.levels = {one, two, three};
  StackScene::build(rt, s);
}
