#include "framework/GameData.h"

#include <string>

#include "platform/core/Prefs.h"

using plat::Prefs;

namespace Vantorel {

TutorialType GameData::tutorialType = TutorialType::level1Flat;

int GameData::DronePower() { return Prefs::getInt("DronePowerUp", 4); }
void GameData::SetDronePower(int v) { Prefs::setInt("DronePowerUp", v); }
int GameData::FillPower() { return Prefs::getInt("FillPowerUp", 4); }
void GameData::SetFillPower(int v) { Prefs::setInt("FillPowerUp", v); }
int GameData::Theme() { return Prefs::getInt("Theme_select", 0); }
void GameData::SetTheme(int v) { Prefs::setInt("Theme_select", v); }
int GameData::Spin() { return Prefs::getInt("SpinReward", 0); }
void GameData::SetSpin(int v) { Prefs::setInt("SpinReward", v); }
int GameData::RateUs() { return Prefs::getInt("rateus", 0); }
void GameData::SetRateUs(int v) { Prefs::setInt("rateus", v); }

// Flat and 3D levels share the level tutorial; colour rush has its own.
TutorialType GameData::levelTutorialType() {
  const int mode = Theme();
  if (mode == 0 || mode == 1) tutorialType = TutorialType::level1Flat;
  else if (mode == 2) tutorialType = TutorialType::level1ColorRush;
  return tutorialType;
}

// Each mode has its own rotate help.
TutorialType GameData::rotateHelpType() {
  const int mode = Theme();
  if (mode == 0) tutorialType = TutorialType::level1Flat;
  else if (mode == 1) tutorialType = TutorialType::level13d;
  else if (mode == 2) tutorialType = TutorialType::level1ColorRush;
  return tutorialType;
}

bool GameData::isDone(const char* key) { return Prefs::getString(key, "") == "true"; }

void GameData::markDone(const char* key) {
  Prefs::setString(key, "true");
  Prefs::save();
}

bool GameData::CanShowTutorial() {
  const std::string key = "Tutorial" + tutorialTypeName(levelTutorialType());
  if (!Prefs::hasKey(key)) {
    Prefs::setString(key, "false");
    Prefs::save();
  }
  return !isDone(key.c_str());
}

void GameData::SetTutorialComplete() { markDone(("Tutorial" + tutorialTypeName(levelTutorialType())).c_str()); }

bool GameData::CanShowRotateHelp() { return !isDone(("TutorialRotate" + tutorialTypeName(rotateHelpType())).c_str()); }

void GameData::RotateHelpComplete() { markDone(("TutorialRotate" + tutorialTypeName(rotateHelpType())).c_str()); }

bool GameData::InIntroShown() { return isDone("TutorialINtro"); }
void GameData::IntroComplete() { markDone("TutorialINtro"); }
bool GameData::CanShowFullFillPower() { return !isDone("FullFillPowerTutorial"); }
void GameData::CompleteFullFill() { markDone("FullFillPowerTutorial"); }
bool GameData::CanShowUnlockContainer() { return !isDone("UnlockContainerTutorial"); }
void GameData::CompleteUnlockContainer() { markDone("UnlockContainerTutorial"); }

}  // namespace Vantorel
