#include "content/ColourRushScene.h"

#include "content/JamTemplates.h"
#include "content/LevelLibrary.h"
#include "content/LevelScene.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"

void ColourRushScene::registerWith(plat::Runtime& rt) {
  JamTemplates::registerAll(rt);
  rt.scenes().registerScene(kName, &ColourRushScene::build);
}

void ColourRushScene::build(plat::Runtime& rt) {
  LevelScene::Setup s{};
  s.indexKey = kLevelIndexKey;
  s.kind = LevelLoader::Kind::ColourRush;
  s.levelCount = &LevelLibrary::colourRushLevelCount;
  s.level = &LevelLibrary::colourRushLevel;
  // Straight at the level's plane: the slots at the top, the model in the middle, the cars below.
  s.cameraPosition = plat::Vec3(0, 0.6f, -13);
  s.cameraAngles = plat::Vec3(0, 0, 0);
  s.introText = "Tap a car to send it to a free slot";
  s.turnHelpText = "Drag to turn the model and free the screws";
  LevelScene::build(rt, s);
}
