#pragma once
// LevelSelectionManager: the "Lvl_Selection" scene: a mode panel (classic or
// colour rush), a theme panel (flat or 3D) and one grid of level buttons per
// mode. A level is chosen only when its mode's unlock key is 1; the choice is
// stored in the mode's level index key, reported as "level_start" and its
// scene loads through the overlay 0.2 s later, once however often the player
// presses. The chosen mode stays readable after the scene is gone.
#include <string>
#include <vector>

#include "platform/core/Behaviour.h"

class LevelButton;

class LevelSelectionManager : public plat::Behaviour {
  PLAT_COMPONENT(LevelSelectionManager, plat::Behaviour)

 public:
  static constexpr float kLoadDelay = 0.2f;            ///< from the press to the load request
  static constexpr float kLockedNoticeSeconds = 2.0f;  ///< how long the locked notice shows

  static inline plat::Ref<LevelSelectionManager> instance;
  /// The chosen mode (0 flat, 1 3D, 2 colour rush); kept after the scene is gone, -1 until a selection ran.
  static inline int theme_sel = -1;

  std::vector<plat::Ref<plat::GameObject>> F_levelButtons, F_lockButtons;    ///< flat grid, by level index
  std::vector<plat::Ref<plat::GameObject>> TD_levelButtons, TD_lockButtons;  ///< 3D grid, by level index
  std::vector<plat::Ref<LevelButton>> levelButtons;                          ///< colour-rush grid
  plat::Ref<plat::GameObject> lockedPopup;          ///< notice that a level is locked
  plat::Ref<plat::GameObject> flat_level, TD_level, colourRushLevels;  ///< the three grids
  plat::Ref<plat::GameObject> Theme_Panel;          ///< flat-or-3D choice
  plat::Ref<plat::GameObject> Theme_Bg;             ///< its background (optional)
  plat::Ref<plat::GameObject> moadeSelectionPanal;  ///< classic-or-colour-rush choice

  void awake() override { instance = this; }
  void start() override;

  // Mode navigation.
  void SelectMode();
  void select_theme1();
  void select_theme2();
  void select_theme3();
  void Back_To_Menu();
  // Level and lock buttons.
  void OnFlatLevelButtonClick(int index);
  void OnFlatLockButtonClick(int index);
  void On3DLevelButtonClick(int index);
  void On3DLockButtonClick(int index);
  void SelectRushModeLevel(int levelIndex);
  void OnLockClick(int levelIndex);
  void HideLockedPopup();
  // Developer buttons.
  void UnlockAllFlatLevels();
  void UnlockAll3DLevels();
  void UnlockallColourRushLevels();
  void LockAllFlatLevels();
  void LockAll3DLevels();

  void UpdateLevelsDetails();                        ///< refreshes the colour-rush grid
  bool levelLoadRequested() const { return loadRequested_; }

  /// The chosen mode, or the stored "Theme_select" when no selection ran in this process.
  static int CurrentTheme();
  /// Whether level i of a mode is unlocked: its key reads 1 (absent: 1 for level 0 only).
  static bool IsUnlocked(int mode, int i);
  /// Unlocked, and the mode's level scene is part of the game (a mode still to come shows locked).
  static bool Playable(int mode, int i);

  static void registerOps(plat::OpTable<LevelSelectionManager>& t);

 private:
  void openModePanel();
  void refreshGrid(int mode, const std::vector<plat::Ref<plat::GameObject>>& levels,
                   const std::vector<plat::Ref<plat::GameObject>>& locks);
  void chooseLevel(int mode, int index, plat::GameObject* button);
  void lockPressed(int mode, int index);
  void setAll(int mode, size_t count, int value, int from);
  plat::Routine LoadAfterDelay(std::string scene);
  bool loadRequested_ = false;
};
