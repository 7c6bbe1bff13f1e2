#include "content/GameContent.h"

#include "content/FlatLevelsScene.h"
#include "content/PathDemoScene.h"
#include "content/SortCoinsScene.h"
#include "content/SortNutsScene.h"
#include "content/ThreeDLevelsScene.h"
#include "content/ZediVuzeruroScene.h"
#include "platform/core/Runtime.h"

void GameContent::registerAll(plat::Runtime& rt) {
  // Build index 0 is the scene the game starts in.
  FlatLevelsScene::registerWith(rt);
  ThreeDLevelsScene::registerWith(rt);
  ZediVuzeruroScene::registerWith(rt);
  SortCoinsScene::registerWith(rt);
  SortNutsScene::registerWith(rt);
  PathDemoScene::registerWith(rt);
}
