/*
 * Turns stored preferences into the values the game works with and writes changes back. Coin and
 * booster changes funnel through storeCount, which clamps, saves and then announces the key, while
 * booster calls first check the key against a fixed table that also holds the defaults. Tutorial
 * checks derive a type from the stored mode, build a key from it and compare the stored text with
 * "true". That derivation overwrites the shared tutorialType, so even a plain query changes state.
 */
#include "framework/GameData.h"

#include <string>

#include "platform/base/Log.h"
#include "platform/core/Prefs.h"
#include "platform/math/Mathf.h"

using plat::Prefs;

namespace Vantorel {

namespace {

struct BoosterKeyDefault {
  const char* key;
  int def;  // the count read while nothing is stored
};

// A key missing from this table is refused by the booster calls, so a new booster needs a row here
// as well as a case in BoosterKey.
constexpr BoosterKeyDefault kBoosterKeys[] = {
    {"Hammer_count", 0}, {"Cleaner_count", 0},         {"Drill_count", 0}, {"ShuffleScrew", 0},
    {"ShuffleScrewColorChose", 0}, {"DronePowerUp", 4}, {"FillPowerUp", 4},
};

// The returned pointer refers to the static table, so it stays valid and must not be freed; null
// means the key is unknown.
const BoosterKeyDefault* findBooster(const std::string& key) {
  for (const auto& b : kBoosterKeys)
    if (key == b.key) return &b;
  return nullptr;
}

const BoosterKeyDefault* boosterOrLog(const std::string& key) {
  const BoosterKeyDefault* b = findBooster(key);
  if (!b) plat::Log::error("GameData: '", key, "' is not a booster count");
  return b;
}

int clampCount(int v) { return plat::mathf::clamp(v, 0, GameData::kMaxCount); }

}  // namespace

TutorialType GameData::tutorialType = TutorialType::level1Flat;
plat::Event<std::string> GameData::CountsChanged;

int GameData::StoredCount(const std::string& key, int def) { return clampCount(Prefs::getInt(key, def)); }

// The event comes last so that a listener reading the count back gets the new value. It is raised
// even when the clamped value equals the old one.
void GameData::storeCount(const std::string& key, int value) {
  Prefs::setInt(key, clampCount(value));
  Prefs::save();
  CountsChanged.invoke(key);
}

int GameData::Coins() { return StoredCount(kCoinsKey); }

// With 30 coins held, adding -50 gives -20, which storeCount stores as 0; use SpendCoins when a
// shortfall has to be refused.
void GameData::AddCoins(int amount) { storeCount(kCoinsKey, plat::mathf::addSaturating(Coins(), amount)); }

bool GameData::SpendCoins(int amount) {
  if (amount < 0) {
    plat::Log::error("GameData: cannot spend ", amount, " coins");
    return false;
  }
  // One read serves both the check and the subtraction. Holding 30, a spend of 50 returns false
  // with no write or event, while a spend of 30 stores 0.
  const int held = Coins();
  if (held < amount) return false;
  storeCount(kCoinsKey, held - amount);
  return true;
}

bool GameData::IsBoosterKey(const std::string& key) { return findBooster(key) != nullptr; }

std::string GameData::BoosterKey(PowerUpsType type) {
  switch (type) {
    case PowerUpsType::hammer: return "Hammer_count";
    case PowerUpsType::cleaner: return "Cleaner_count";
    case PowerUpsType::drill: return "Drill_count";
    // The mode is read at call time, so a shuffle key kept across a mode change can name the other
    // mode's count.
    case PowerUpsType::shuffle: return Theme() == 2 ? "ShuffleScrewColorChose" : "ShuffleScrew";
    case PowerUpsType::drone: return "DronePowerUp";
    case PowerUpsType::fillFull: return "FillPowerUp";
  }
  plat::Log::error("GameData: no booster of kind ", static_cast<int>(type));
  return "";
}

bool GameData::HasBoosterCount(const std::string& key) { return boosterOrLog(key) && Prefs::hasKey(key); }

int GameData::BoosterCount(const std::string& key) {
  const BoosterKeyDefault* b = boosterOrLog(key);
  return b ? StoredCount(key, b->def) : 0;
}

void GameData::SetBoosterCount(const std::string& key, int count) {
  if (boosterOrLog(key)) storeCount(key, count);
}

void GameData::AddBoosters(const std::string& key, int amount) {
  // The sum starts from BoosterCount and so includes the default: adding 1 to a drone count never
  // stored writes 5, not 1.
  if (boosterOrLog(key)) storeCount(key, plat::mathf::addSaturating(BoosterCount(key), amount));
}

int GameData::DronePower() { return BoosterCount("DronePowerUp"); }
void GameData::SetDronePower(int v) { SetBoosterCount("DronePowerUp", v); }
int GameData::FillPower() { return BoosterCount("FillPowerUp"); }
void GameData::SetFillPower(int v) { SetBoosterCount("FillPowerUp", v); }
int GameData::Theme() { return Prefs::getInt("Theme_select", 0); }
// The plain settings skip the clamp, the explicit save and the event that counts go through.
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
  // A mode outside 0 to 2 matches no branch and returns whichever type was derived last,
  // level1Flat at startup.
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

// The temporary string lives until the full call ends, so the pointer stays valid inside markDone;
// keeping that pointer for later use would leave it dangling.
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
