#include "content/FlatLevelsScene.h"

#include "content/JamTemplates.h"
#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

void FlatLevelsScene::registerWith(plat::Runtime& rt) {
  JamTemplates::registerAll(rt);
  rt.scenes().registerScene(kName, &FlatLevelsScene::build);
}

void FlatLevelsScene::build(plat::Runtime& rt) {
  LevelScene::Setup s{};
  s.indexKey = kLevelIndexKey;
  s.kind = LevelLoader::Kind::Flat;
  s.levelCount = &LevelLibrary::flatLevelCount;
  s.level = &LevelLibrary::flatLevel;
  // Straight down on the level: screen up is the level's +Z (slots at the top, the model below).
  s.cameraPosition = plat::Vec3(0, 14, 1.2f);
  s.cameraAngles = plat::Vec3(90, 0, 0);
  s.introText = "Tap a screw to send it to its box";
  s.turnHelpText = "Clear the board screw by screw";
  LevelScene::build(rt, s);
}
