#pragma once
// LevelManager: the level flow of a level scene. It activates the level
// object of the stored index, owns the win and fail operations (one shared
// guard lets only the first take effect) and the result-panel buttons.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"
#include "platform/core/Event.h"

namespace Vantorel {

class LevelManager : public plat::Behaviour {
  PLAT_COMPONENT(LevelManager, plat::Behaviour)

 public:
  static inline plat::Ref<LevelManager> instance;
  std::vector<plat::Ref<plat::GameObject>> levelPrefabs;  ///< templates for indices past the level objects
  std::vector<plat::Ref<plat::GameObject>> levelModels;   ///< level objects placed in the scene
  plat::Ref<plat::Transform> levelParent;
  bool reloadAfterLevelFailed = false;
  float reloadDelay = 2;
  plat::Event<> OnLoadedNextLevel;
  plat::Ref<plat::GameObject> currentLevelInstance;
  plat::Ref<plat::GameObject> currentClearedPanel, currentFailedPanel;
  std::string level_index = "Game_LevelIndex";  ///< key of this scene's level index
  bool testLevel = false;
  int tempLevelIndex = 0;
  int totalScore = 0;
  bool alreadyClearedPanel = false;
  bool alreadyLoadedNextLevel = false;
  std::vector<plat::Ref<plat::GameObject>> clearParticles;  ///< effect templates; entry 0 also the fail effect
  std::vector<plat::Ref<plat::GameObject>> spawnedParticles;
  plat::Ref<plat::GameObject> ratingPopup;
  plat::Ref<plat::GameObject> Rate_frame;
  plat::Ref<plat::GameObject> powerup_ui;
  plat::Ref<plat::GameObject> containerDoor;
  plat::Ref<plat::GameObject> warningEffect;
  plat::Ref<plat::GameObject> touchEffectPrefab;
  plat::Ref<plat::GameObject> gameui;
  plat::Ref<plat::GameObject> spawnedFailedParticle;
  std::string moreGamesAddress = "https://play.example.com/store/apps/developer?id=ScrewJam";  ///< setting
  int orangerScrew = 0, purpleScrew = 0, blueScrew = 0, redScrew = 0, yellowscrew = 0, greenScrew = 0;

  void awake() override { instance = this; }
  void start() override;                     ///< level start
  void ActivateLevelClearedPanel();          ///< win operation
  void ActivateLevelFailedPanel();           ///< fail operation
  void LoadNextLevel(float delay);           ///< next button
  void ReloadGame();                         ///< retry button
  void Goto_Home();                          ///< home button
  void moregames();                          ///< more-games button
  void OpenRatePage();                       ///< rating popup
  void CanLoadNextLevelAgain();              ///< releases both guards (delayed call)
  bool IsPageActive() const { return alreadyClearedPanel; }
  void LoadCurrentLevel();
  void DeactivateLevelClearedPanel();
  void DeactivateLevelFailedPanel();
  static plat::Transform* FindDeepChild(plat::Transform* parent, const std::string& name);
  void AddColor(int colors);
  void ResetCount();
  void InstantiateLevel(int index);
  void UpdateScoreUI();
  /// Key of the unlock flag of level i in a mode ("" for an unknown mode).
  static std::string UnlockKey(int i, int theme);
  static void registerOps(plat::OpTable<LevelManager>& t);

 private:
  void LoadScore();
  bool hasOwnLevelScene() const;  // level_index names none of the modes' keys
  void AddScoreForCurrentLevel();
  void UnlockNextLevel(int levelIndex, int theme);
  void SpawnClearedParticles();
  void ClearExistingParticles();
  void SpawnFailedParticle();
  void ClearFailedParticle();
  void hideResultSurroundings();
  void setBlockClick(bool on);
  void popInRatingFrame();  // scales the rating frame in (0.5 s, ease-out-back)
  plat::Routine ShowAd();
  plat::Routine LoadingNextLevel(float delay, int mode);
};

}  // namespace Vantorel
