#include "content/ZediVuzeruroScene.h"

#include "content/StackScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

namespace {
enum : int { Blue = 0, Red = 1, Yellow = 2, Green = 3, Orange = 4 };
}  // namespace

void ZediVuzeruroScene::registerWith(plat::Runtime& rt) { rt.scenes().registerScene(kName, &ZediVuzeruroScene::build); }

void ZediVuzeruroScene::build(plat::Runtime& rt) {
  StackScene::Setup s{kName, "Zedi Vuzeruro", kLevelIndexKey, StackScene::Play::Drag, {}};
  StackScene::Level one;  // a ring of six around a blocked centre
  one.rings = 1;
  one.runLength = 4;
  one.goal = 4;
  one.occupied = {6};
  one.offers = {{Red, Red}, {Green, Green}, {Blue, Blue}};
  StackScene::Level two;  // two rings, two obstacles, longer runs
  two.rings = 2;
  two.runLength = 5;
  two.goal = 10;
  two.occupied = {18, 3};
  two.offers = {{Red, Red, Red}, {Green, Green}, {Blue, Blue, Red}};
  StackScene::Level three;  // a locked cell bought with the money of the clears
  three.rings = 2;
  three.runLength = 6;
  three.goal = 18;
  three.occupied = {18};
  three.locked = {{5, 6}};
  three.offers = {{Red, Red, Yellow}, {Green, Green, Green}, {Blue, Yellow, Yellow}};
  s.levels = {one, two, three};
  s.hammer = true;
  StackScene::build(rt, s);
}
