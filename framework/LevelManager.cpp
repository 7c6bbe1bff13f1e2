/*
 * Runs a level scene from the stored index to the result panel and on to the next scene. start
 * reads the index and InstantiateLevel puts that level in place; a win or a fail then passes the
 * alreadyClearedPanel guard, clears the surroundings and opens its panel. The buttons leave
 * through LoadingPage, and progress reaches the next scene only through Prefs, so the index has to
 * be stored before a load is requested. Delayed CanLoadNextLevelAgain calls reopen both guards.
 */
#include "framework/LevelManager.h"

#include "framework/GameData.h"
#include "framework/SoundsManagerForTemplate.h"
#include "jam/ContainersManager.h"
#include "jam/GifBoxHandler.h"
#include "jam/ColorChoseHandler.h"
#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/math/Mathf.h"
#include "platform/tween/Tweens.h"
#include "platform/ui/Text.h"
#include "services/AchievmentsHandler.h"
#include "services/AdController.h"
#include "services/FirebaseInit.h"
#include "shell/LevelSelectionManager.h"
#include "shell/LoadingPage.h"
#include "shell/PauseManager.h"
#include "shell/Score_Txts.h"
#include "shell/SetUpLevelDetailsUI.h"
#include "stacks/SkillButton.h"

using plat::Prefs;
using plat::mathf::addSaturating;

namespace Vantorel {

namespace {
void write(const plat::Ref<plat::Text>& t, long long v) {
  if (t) t->setText(std::to_string(v));
}
// Modes other than 0 and 1 fall through to the third scene, and indexKey does the same, so the two
// stay paired for an unknown mode.
const char* levelScene(int mode) { return mode == 0 ? "Flat_Levels" : mode == 1 ? "3D_Levels" : "ChoseColor_Levels"; }
const char* indexKey(int mode) {
  return mode == 0 ? "Game_LevelIndex" : mode == 1 ? "Game_LevelIndex2" : "Game_LevelIndex3";
}
}  // namespace

// CanLoadNextLevelAgain and ReloadGame are also passed as strings to invoke in this file, so
// renaming either means changing both places.
void LevelManager::registerOps(plat::OpTable<LevelManager>& t) {
  t.add("ActivateLevelClearedPanel", &LevelManager::ActivateLevelClearedPanel);
  t.add("ActivateLevelFailedPanel", &LevelManager::ActivateLevelFailedPanel);
  t.add("LoadNextLevel", &LevelManager::LoadNextLevel);
  t.add("ReloadGame", &LevelManager::ReloadGame);
  t.add("Goto_Home", &LevelManager::Goto_Home);
  t.add("moregames", &LevelManager::moregames);
  t.add("OpenRatePage", &LevelManager::OpenRatePage);
  t.add("CanLoadNextLevelAgain", &LevelManager::CanLoadNextLevelAgain);
  t.add("LoadCurrentLevel", &LevelManager::LoadCurrentLevel);
  t.add("DeactivateLevelClearedPanel", &LevelManager::DeactivateLevelClearedPanel);
  t.add("DeactivateLevelFailedPanel", &LevelManager::DeactivateLevelFailedPanel);
  t.add("AddColor", &LevelManager::AddColor);
  t.add("ResetCount", &LevelManager::ResetCount);
}

void LevelManager::start() {
  if (AdController::instance) AdController::instance->HideBannerAd();
  if (powerup_ui && !ColorChoseHandler::Instance) powerup_ui->setActive(true);
  // The test index goes into the store before the normal read, so a test run follows the usual
  // path; it also replaces the saved progress under this key.
  if (testLevel) Prefs::setInt(level_index, tempLevelIndex);
  tempLevelIndex = Prefs::getInt(level_index, 0);
  LoadScore();
  InstantiateLevel(tempLevelIndex);
  UpdateScoreUI();
}

void LevelManager::LoadScore() { totalScore = GameData::StoredCount("TotalScore"); }

// Scene objects take precedence, and a template is used only when the model slot is out of range
// or empty. Both lists share one index: with 10 models and 12 templates, index 10 picks
// levelPrefabs[10], not the first template.
void LevelManager::InstantiateLevel(int index) {
  for (auto& m : levelModels) plat::setActive(m, false);
  plat::GameObject* chosen = nullptr;
  if (index >= 0 && index < static_cast<int>(levelModels.size()) && levelModels[static_cast<size_t>(index)]) {
    chosen = levelModels[static_cast<size_t>(index)].get();
    chosen->transform().setParent(levelParent.get(), true);
    chosen->transform().setLocalPosition(plat::Vec3::zero());
    chosen->setActive(true);
  } else if (index >= 0 && index < static_cast<int>(levelPrefabs.size()) && levelPrefabs[static_cast<size_t>(index)]) {
    chosen = gameObject().runtime().instantiate(*levelPrefabs[static_cast<size_t>(index)], levelParent.get(), false);
  } else {
    // All models are already inactive at this point, so a bad index leaves none of them showing,
    // and currentLevelInstance and the level texts keep their earlier values.
    plat::Log::error("LevelManager: Invalid level index ", index);
    return;
  }
  currentLevelInstance = chosen;
  // The index counts from 0 and the displayed level from 1, so index 0 is shown as 1.
  if (SetUpLevelDetailsUI::instance) write(SetUpLevelDetailsUI::instance->levelText, index + 1);
  if (PauseManager::instance) write(PauseManager::instance->levelText, index + 1);
}

void LevelManager::UpdateScoreUI() {
  if (!Score_Txts::instance) return;
  write(Score_Txts::instance->LvlComText, totalScore);
  write(Score_Txts::instance->LvlFailText, totalScore);
}

void LevelManager::setBlockClick(bool on) {
  // The blocker lies under the flow manager or, under the result panels, on the result canvas.
  plat::Transform* b = transform().find("BlockClick");
  if (!b && SetUpLevelDetailsUI::instance) b = SetUpLevelDetailsUI::instance->transform().find("BlockClick");
  if (b) b->gameObject().setActive(on);
}

// Steps the win and the fail share before their panels open. Every singleton is
// optional here: the stack, tap-away and bolt templates report through the same
// operations in scenes that have no containers or heads-up display.
void LevelManager::hideResultSurroundings() {
  SkillButton::ClearSkillState();  // a skill armed when the level ends stays no longer armed
  if (ContainersManager::instance) {
    ContainersManager::instance->gameObject().setActive(false);
    ContainersManager::instance->DisableAllContainers();
  }
  if (PauseManager::instance) plat::setActive(PauseManager::instance->LevelUi, false);
  // This one delayed call releases the next-button guard together with the result guard.
  invoke("CanLoadNextLevelAgain", 5);
  plat::Runtime& rt = gameObject().runtime();
  plat::GameObject* finals = rt.find("ContainersHolderFinalPositions");
  plat::GameObject* buffer = rt.find("NonColoredHolesHolder");
  // The cleared panel is closed here for both results, so the win operation must open it after
  // this helper has run; the other way round it would end up hidden.
  if (SetUpLevelDetailsUI::instance) plat::setActive(SetUpLevelDetailsUI::instance->levelClearedPanel, false);
  if (finals) finals->setActive(false);
  if (buffer) buffer->setActive(false);
  if (PauseManager::instance) {
    plat::setActive(PauseManager::instance->Sweeper, false);
    plat::setActive(PauseManager::instance->S_particle, false);
    PauseManager::instance->CloseHammerPopup();
  }
}

void LevelManager::ActivateLevelClearedPanel() {
  if (alreadyClearedPanel) return;
  alreadyClearedPanel = true;
  GameData::SetTutorialComplete();
  hideResultSurroundings();
  if (SetUpLevelDetailsUI::instance) plat::setActive(SetUpLevelDetailsUI::instance->levelClearedPanel, true);
  plat::setActive(gameui, false);
  plat::setActive(powerup_ui, false);
  if (Score_Txts::instance) plat::setActive(Score_Txts::instance->Rotate_Model, false);
  if (SetUpLevelDetailsUI::instance) plat::setActive(SetUpLevelDetailsUI::instance->levelFailedPanel, false);
  if (auto* bank = getComponent<SoundsManagerForTemplate>()) bank->PlaySound_Level_Won();
  // The score has to be added before the texts are written and before TotalScore is read back for
  // the achievements, or both would show the total from before this win.
  AddScoreForCurrentLevel();
  UpdateScoreUI();
  if (Score_Txts::instance) write(Score_Txts::instance->LC_coins_txt, GameData::Coins());
  // Clearing index 0 in mode 0 passes 1 and so sets the flag "Levelf1".
  UnlockNextLevel(addSaturating(tempLevelIndex, 1), LevelSelectionManager::CurrentTheme());
  if (AchievmentsHandler::Instance) AchievmentsHandler::Instance->PushCoins(GameData::StoredCount("TotalScore"));
  setBlockClick(true);
  SpawnClearedParticles();
  if (GifBoxHandler::Instance) GifBoxHandler::Instance->ShowReward();
  // The routine carries on after this operation returns, so the panel does not wait for the ads.
  startRoutine(ShowAd());
}

// The interstitial is requested 0.5 s after the win and the banner 1 s after that. The controller
// is looked up again after each wait because it may have gone in the meantime.
plat::Routine LevelManager::ShowAd() {
  co_await plat::wait(0.5f);
  if (AdController::instance) AdController::instance->ShowInterstitialAd();
  co_await plat::wait(1.0f);
  if (AdController::instance) AdController::instance->ShowBannerAd(AdController::BannerPosition::Bottom);
}

void LevelManager::AddScoreForCurrentLevel() {
  // The score is held at the top of the stored range instead of overflowing.
  totalScore = addSaturating(totalScore, plat::mathf::mulSaturating(100, addSaturating(tempLevelIndex, 1)));
  Prefs::setInt("TotalScore", totalScore);
}

std::string LevelManager::UnlockKey(int i, int theme) {
  switch (theme) {
    case 0: return "Levelf" + std::to_string(i);
    case 1: return "Level3D" + std::to_string(i);
    case 2: return "LevelColourRush" + std::to_string(i);
    default: return "";
  }
}

void LevelManager::UnlockNextLevel(int i, int theme) {
  const std::string key = UnlockKey(i, theme);
  // An unknown mode has no unlock key: its steps count as for a locked level and nothing is stored.
  const bool lockedBefore = key.empty() || Prefs::getInt(key, 0) < i;
  // This block must run before the flag is written below, since lockedBefore describes the state
  // before this win. The steps add up: in mode 0, i = 2 advances achievements 1, 0 and 3, while i
  // = 4 advances only 3.
  if (auto* ach = AchievmentsHandler::Instance.get(); ach && lockedBefore) {
    bool further = true;
    if (theme == 0 && i <= 2) ach->UpdateAchievementProgress(1, 1);
    if (theme == 1) {
      if (i <= 24) ach->UpdateAchievementProgress(4, 1);
      else further = false;
    }
    if (further) {
      if (i <= 2) ach->UpdateAchievementProgress(0, 1);
      if (i <= 5) ach->UpdateAchievementProgress(3, 1);
    }
  }
  if (key.empty()) {
    plat::Log::warning("LevelManager: no unlock key for mode ", theme);
  } else if (Prefs::getInt(key, 0) == 0) {
    Prefs::setInt(key, 1);
    Prefs::save();
  }
  // This report is outside the checks above, so replayed levels and unknown modes are reported
  // too.
  if (FirebaseInit::instance) FirebaseInit::instance->LvelUp(i);
}

// Leftovers are destroyed first so that effects do not pile up, and the new ones are recorded so
// that DeactivateLevelClearedPanel can remove them.
void LevelManager::SpawnClearedParticles() {
  ClearExistingParticles();
  for (auto& p : clearParticles) {
    if (!p) continue;
    plat::GameObject* g = gameObject().runtime().instantiate(*p, levelParent.get(), false);
    if (!g) continue;
    // In mode 1 the effect is raised by 0.4 from the position it was created with, so a template's
    // own offset is kept.
    if (GameData::Theme() == 1) g->transform().setLocalPosition(g->transform().localPosition() + plat::Vec3(0, 0.4f, 0));
    spawnedParticles.emplace_back(g);
  }
}

void LevelManager::ClearExistingParticles() {
  for (auto& p : spawnedParticles)
    if (p) gameObject().runtime().destroy(p.get());
  spawnedParticles.clear();
}

// Unlike a win, this adds no score, unlocks nothing and leaves the tutorial flag alone;
// UpdateScoreUI just shows the unchanged total.
void LevelManager::ActivateLevelFailedPanel() {
  if (alreadyClearedPanel) return;
  alreadyClearedPanel = true;
  hideResultSurroundings();
  if (SetUpLevelDetailsUI::instance) plat::setActive(SetUpLevelDetailsUI::instance->levelFailedPanel, true);
  plat::setActive(powerup_ui, false);
  plat::setActive(gameui, false);
  if (Score_Txts::instance) plat::setActive(Score_Txts::instance->Rotate_Model, false);
  if (auto* bank = getComponent<SoundsManagerForTemplate>()) bank->PlaySound_Level_Failed();
  UpdateScoreUI();
  if (Score_Txts::instance) write(Score_Txts::instance->Lf_coins_txt, GameData::Coins());
  // The automatic retry runs the same operation as the retry button, including its click sound.
  if (reloadAfterLevelFailed) invoke("ReloadGame", reloadDelay);
  setBlockClick(true);
  SpawnFailedParticle();
}

void LevelManager::SpawnFailedParticle() {
  ClearFailedParticle();
  if (clearParticles.empty() || !clearParticles[0]) return;
  plat::GameObject* g = gameObject().runtime().instantiate(*clearParticles[0], levelParent.get(), false);
  if (!g) return;
  if (GameData::Theme() == 1) g->transform().setLocalPosition(g->transform().localPosition() + plat::Vec3(0, 0.4f, 0));
  // The fail effect has its own reference, so closing one result panel does not remove the other
  // panel's effect.
  spawnedFailedParticle = g;
}

void LevelManager::ClearFailedParticle() {
  if (spawnedFailedParticle) gameObject().runtime().destroy(spawnedFailedParticle.get());
  spawnedFailedParticle.reset();
}

void LevelManager::LoadNextLevel(float delay) {
  // The sound comes before the guard, so a repeated press still clicks although it starts no
  // second load.
  SoundsManagerForTemplate::ButtonSound();
  if (alreadyLoadedNextLevel) return;
  alreadyLoadedNextLevel = true;
  invoke("CanLoadNextLevelAgain", 3);
  // The mode is read at the press and handed over, so a mode change during the delay does not
  // redirect this load.
  startRoutine(LoadingNextLevel(delay, GameData::Theme()));
}

bool LevelManager::hasOwnLevelScene() const {
  return level_index != indexKey(0) && level_index != indexKey(1) && level_index != indexKey(2);
}

// A set levelSceneName wins. Otherwise a scene with an index key of its own returns the active
// scene, which then loads itself again with the new index. An empty result tells callers to use
// the mode's shared scene.
std::string LevelManager::ownLevelScene() const {
  if (!levelSceneName.empty()) return levelSceneName;
  return hasOwnLevelScene() ? gameObject().runtime().scenes().activeName() : std::string();
}

plat::Routine LevelManager::LoadingNextLevel(float delay, int mode) {
  co_await plat::wait(delay);
  // With 10 models, index 8 advances to 9, while index 9 is the last and leads to the level
  // selection instead.
  if (addSaturating(tempLevelIndex, 1) < static_cast<int>(levelModels.size())) {
    tempLevelIndex += 1;
    const std::string own = ownLevelScene();
    // The index goes under the key that the target scene reads: the mode's key for a shared scene,
    // this scene's level_index otherwise.
    Prefs::setInt(own.empty() ? std::string(indexKey(mode)) : level_index, tempLevelIndex);
    LoadingPage::Load(own.empty() ? std::string(levelScene(mode)) : own);
    OnLoadedNextLevel.invoke();
  } else {
    LoadingPage::Load("Lvl_Selection");
  }
  // The blocker is lifted only now, so when a result panel raised it, clicks stay blocked
  // throughout the delay.
  setBlockClick(false);
}

// The stored index is left alone, so the reloaded scene comes up on the same level.
void LevelManager::ReloadGame() {
  SoundsManagerForTemplate::ButtonSound();
  const std::string own = ownLevelScene();
  LoadingPage::Load(own.empty() ? std::string(levelScene(GameData::Theme())) : own);
}

void LevelManager::Goto_Home() {
  SoundsManagerForTemplate::ButtonSound();
  LoadingPage::Load("Lvl_Selection");
}

void LevelManager::moregames() {
  SoundsManagerForTemplate::ButtonSound();
  plat::Application::openUrl(moreGamesAddress);
}

void LevelManager::OpenRatePage() {
  plat::setActive(ratingPopup, true);
  // The frame shrinks to nothing first so that the pop-in has a visible start; otherwise a frame
  // already at full size would have nothing to grow from.
  if (Rate_frame) Rate_frame->transform().setLocalScale(plat::Vec3::zero());
  popInRatingFrame();
  // Modes 1 and 2 share the "RatingShown3D" key. The stored value counts from 1, so index 4 is
  // saved as 5.
  Prefs::setInt(GameData::Theme() == 0 ? "RatingShownFlat" : "RatingShown3D", addSaturating(tempLevelIndex, 1));
  Prefs::save();
}

void LevelManager::CanLoadNextLevelAgain() {
  alreadyClearedPanel = false;
  alreadyLoadedNextLevel = false;
}

void LevelManager::LoadCurrentLevel() {
  // The index comes from memory and not from the store, so a value changed only in Prefs has no
  // effect here.
  InstantiateLevel(tempLevelIndex);
  UpdateScoreUI();
}

void LevelManager::DeactivateLevelClearedPanel() {
  if (SetUpLevelDetailsUI::instance) plat::setActive(SetUpLevelDetailsUI::instance->levelClearedPanel, false);
  ClearExistingParticles();
}

void LevelManager::DeactivateLevelFailedPanel() {
  if (SetUpLevelDetailsUI::instance) plat::setActive(SetUpLevelDetailsUI::instance->levelFailedPanel, false);
  ClearFailedParticle();
}

plat::Transform* LevelManager::FindDeepChild(plat::Transform* parent, const std::string& name) {
  return parent ? parent->findDeep(name) : nullptr;
}

void LevelManager::AddColor(int colors) {
  // The position in this array is the colour number callers pass: 0 is blue, 1 red, up to 5 for
  // purple. Reordering it would credit the wrong tally.
  int* tallies[] = {&blueScrew, &redScrew, &yellowscrew, &greenScrew, &orangerScrew, &purpleScrew};
  // The range check keeps the array access in bounds; a number outside 0 to 5 changes no tally but
  // still logs the totals.
  if (colors >= 0 && colors < 6) ++*tallies[colors];
  plat::Log::info("screws: blue ", blueScrew, " red ", redScrew, " yellow ", yellowscrew, " green ", greenScrew,
                  " orange ", orangerScrew, " purple ", purpleScrew);
}

void LevelManager::ResetCount() { blueScrew = redScrew = yellowscrew = greenScrew = orangerScrew = purpleScrew = 0; }

}  // namespace Vantorel

namespace Vantorel {

void LevelManager::popInRatingFrame() {
  if (!Rate_frame) return;
  // The end scale is fixed at 1, whatever size the frame had before. OutBack overshoots that size
  // briefly and then settles on it.
  plat::Tweens::scale(plat::Ref<plat::Transform>(&Rate_frame->transform()), plat::Vec3(1, 1, 1), 0.5f)
      .ease(plat::Ease::OutBack);
}

}  // namespace Vantorel
