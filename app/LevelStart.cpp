#include "app/LevelStart.h"

#include <iterator>

#include "content/ColourRushScene.h"
#include "content/FlatLevelsScene.h"
#include "content/IntroScene.h"
#include "content/LevelLibrary.h"
#include "content/ThreeDLevelsScene.h"
#include "framework/GameData.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "shell/Main_menu.h"

namespace {

constexpr int kColourRushMode = 2;

// The level scenes in mode order, with the key of their level index and the number of their levels.
struct LevelScene {
  const char* name;
  const char* indexKey;
  int (*levelCount)();
};
const LevelScene kLevelScenes[] = {
    {FlatLevelsScene::kName, FlatLevelsScene::kLevelIndexKey, &LevelLibrary::flatLevelCount},
    {ThreeDLevelsScene::kName, ThreeDLevelsScene::kLevelIndexKey, &LevelLibrary::threeDLevelCount},
    {ColourRushScene::kName, ColourRushScene::kLevelIndexKey, &LevelLibrary::colourRushLevelCount},
};

}  // namespace

int LevelStart::modeOf(const std::string& scene) {
  for (int mode = 0; mode < static_cast<int>(std::size(kLevelScenes)); ++mode)
    if (scene == kLevelScenes[mode].name) return mode;
  return -1;
}

bool LevelStart::prepare(const std::string& scene, long level, std::string& error) {
  const int mode = modeOf(scene);
  if (mode < 0) {
    if (level == kNoLevel) return true;
    error = "--level needs a level scene (" + std::string(kLevelScenes[0].name) + ", " + kLevelScenes[1].name +
            " or " + kLevelScenes[2].name + "), not '" + scene + "'";
    return false;
  }
  const LevelScene& s = kLevelScenes[mode];
  if (level != kNoLevel) {
    const int count = s.levelCount();
    if (level < 0 || level >= count) {
      error = "--level of " + scene + " runs from 0 to " + std::to_string(count - 1) + ", not " + std::to_string(level);
      return false;
    }
  }
  plat::Prefs::setInt("Theme_select", mode);
  if (level != kNoLevel) plat::Prefs::setInt(s.indexKey, static_cast<int>(level));
  // The flat and 3D modes share the first level's tutorial, which asks that level's colours: a later level
  // is reached past it, so a run that starts there has it behind the player.
  if (mode != kColourRushMode && level > 0) Vantorel::GameData::SetTutorialComplete();
  return true;
}

void LevelStart::load(plat::Runtime& rt, const std::string& scene) {
  if (scene != IntroScene::kName) {
    IntroScene::buildPersistent(rt);
    Main_menu::SeedFirstRunCoins();
    Main_menu::SeedFirstRunBoosters();
  }
  rt.scenes().loadNow(scene);
}
