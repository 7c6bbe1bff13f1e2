/*
 * Registers the game's scenes by passing the runtime to each scene class in turn. The order of the
 * calls is data: it sets the build indices, so inserting or moving a line shifts the index of the
 * scenes after it.
 */
#include "content/GameContent.h"

#include "content/BoltsScene.h"
#include "content/BoxesScene.h"
#include "content/ColourRushScene.h"
#include "content/FlatLevelsScene.h"
#include "content/IntroScene.h"
#include "content/LevelCreatorScene.h"
#include "content/LevelSelectionScene.h"
#include "content/MainMenuScene.h"
#include "content/PathDemoScene.h"
#include "content/SortCards2Scene.h"
#include "content/SortCakeScene.h"
#include "content/SortCardsScene.h"
#include "content/SortCoinsScene.h"
#include "content/SortDominosScene.h"
#include "content/SortNutsScene.h"
#include "content/PlatesScene.h"
#include "content/TapAwayScene.h"
#include "content/ThreeDLevelsScene.h"
#include "content/ZediVuzeruroScene.h"
#include "platform/core/Runtime.h"

void GameContent::registerAll(plat::Runtime& rt) {
  // Build index 0 is the scene the game starts in; index 1 is the menu it leads to.
  IntroScene::registerWith(rt);
  MainMenuScene::registerWith(rt);
  LevelSelectionScene::registerWith(rt);
  // Needs the jam templates, as ColourRushScene does further down; that later call finds the
  // container template present and adds nothing twice.
  FlatLevelsScene::registerWith(rt);
  ThreeDLevelsScene::registerWith(rt);
  ZediVuzeruroScene::registerWith(rt);
  SortCoinsScene::registerWith(rt);
  SortNutsScene::registerWith(rt);
  ColourRushScene::registerWith(rt);
  TapAwayScene::registerWith(rt);
  BoltsScene::registerWith(rt);
  PlatesScene::registerWith(rt);
  // Also adds the can template that its belts fetch when a level is built.
  BoxesScene::registerWith(rt);
  PathDemoScene::registerWith(rt);
  SortCardsScene::registerWith(rt);
  SortCards2Scene::registerWith(rt);
  SortDominosScene::registerWith(rt);
  SortCakeScene::registerWith(rt);
  // Last: the scenes of saved creator levels follow it.
  LevelCreatorScene::registerWith(rt);
}
