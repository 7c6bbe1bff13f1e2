#include "content/GameContent.h"

#include "content/BoltsScene.h"
#include "content/BoxesScene.h"
#include "content/FlatLevelsScene.h"
#include "content/PlatesScene.h"
#include "content/TapAwayScene.h"
#include "content/ThreeDLevelsScene.h"
#include "platform/core/Runtime.h"

void GameContent::registerAll(plat::Runtime& rt) {
  // Build index 0 is the scene the game starts in.
  FlatLevelsScene::registerWith(rt);
  ThreeDLevelsScene::registerWith(rt);
  TapAwayScene::registerWith(rt);
  BoltsScene::registerWith(rt);
  PlatesScene::registerWith(rt);
  BoxesScene::registerWith(rt);
}
