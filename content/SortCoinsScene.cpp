/*
 * Describes three merge boards as data for StackScene. In this mode the goal counts cleared
 * pieces, not runs, so it is written as a multiple of the run length.
 */
#include "content/SortCoinsScene.h"

#include "content/StackScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace {
// StackScene casts these numbers to StackColors::StackColor for offered stacks, so they have to
// keep that numbering.
enum : int { Blue = 0, Red = 1, Yellow = 2, Green = 3 };
}  // namespace

void SortCoinsScene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &SortCoinsScene::build); }

void SortCoinsScene::build(plat::Runtime& rt) {
  StackScene::Setup s{kName, "#3 Sort Coins", kLevelIndexKey, StackScene::Play::Merge, {}};
  StackScene::Level one;  // a locked centre; each clear refills the board
  one.rings = 1;
  one.runLength = 4;
  one.goal = 4;
  // Cell index first, then the price that opens it.
  one.locked = {{6, 4}};
  one.offers = {{Red, Red}, {Green, Green}, {Blue, Blue}};
  StackScene::Level two;  // the board deals stacks at the start
  two.rings = 2;
  two.runLength = 5;
  two.goal = 10;
  two.locked = {{6, 5}};
  two.refillAtStart = 3;
  two.offers = {{Red, Red, Green}, {Green, Green}, {Blue, Blue, Blue}};
  StackScene::Level three;  // two covers and an obstacle, longer runs
  three.rings = 2;
  // A goal of 18 is three runs of the minimum length of six.
  three.runLength = 6;
  three.goal = 18;
  three.occupied = {18};
  three.locked = {{6, 8}, {12, 8}};
  three.refillAtStart = 5;
  three.offers = {{Red, Red, Yellow}, {Green, Green, Blue}, {Yellow, Yellow, Yellow}};
  s.levels = {one, two, three};
  StackScene::build(rt, s);
}
