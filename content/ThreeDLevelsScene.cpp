#include "content/ThreeDLevelsScene.h"

#include "content/JamTemplates.h"
#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

void ThreeDLevelsScene::registerWith(plat::Runtime& rt) {
  JamTemplates::registerAll(rt);
  rt.scenes().registerScene(kName, &ThreeDLevelsScene::build);
}

void ThreeDLevelsScene::build(plat::Runtime& rt) {
  LevelScene::Setup s{};
  s.indexKey = kLevelIndexKey;
  s.kind = LevelLoader::Kind::ThreeD;
  s.levelCount = &LevelLibrary::threeDLevelCount;
  s.level = &LevelLibrary::threeDLevel;
  // From the front and above: the model stands in the lower half, the slots and the buffer row above it.
  s.cameraPosition = plat::Vec3(0, 11, -6.5f);
  s.cameraAngles = plat::Vec3(55, 0, 0);
  s.introText = "Tap a screw to send it to its box";
  s.turnHelpText = "Drag to turn the model and find every screw";
  LevelScene::build(rt, s);
}
