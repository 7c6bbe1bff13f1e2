/*
 * Leads the player from the mode panel through the theme panel to a level grid, and from there
 * into a level scene. Modes 0, 1 and 2 are flat, 3D and colour rush, and the same number picks the
 * kModes entry, the unlock key and the stored theme. Playable() is the one test behind both
 * drawing and pressing, so a button's look and its effect follow the same rule. A accepted press
 * stores the level index, waits briefly and then loads the mode's scene.
 */
#include "shell/LevelSelectionManager.h"

#include "framework/GameData.h"
#include "framework/LevelManager.h"
#include "framework/SoundsManagerForTemplate.h"
#include "platform/anim/Animator.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/ui/Button.h"
#include "services/AdController.h"
#include "services/FirebaseInit.h"
#include "shell/LevelButton.h"
#include "shell/LoadingPage.h"

using plat::Prefs;

namespace {
struct Mode {
  const char* indexKey;  // stored level index of the mode
  const char* scene;     // the mode's level scene
};
// The order is fixed: the position is the mode number used in all calls below and stored as the
// theme.
constexpr Mode kModes[] = {{"Game_LevelIndex", "Flat_Levels"},
                           {"Game_LevelIndex2", "3D_Levels"},
                           {"Game_LevelIndex3", "ChoseColor_Levels"}};

bool shown(const plat::Ref<plat::GameObject>& g) { return g && g->activeSelf(); }
void sound() { Vantorel::SoundsManagerForTemplate::ButtonSound(); }
// Without an ad controller the panels work the same, just with no banner.
void banner(bool on) {
  if (!AdController::instance) return;
  if (on) AdController::instance->ShowBannerAd(true);
  else AdController::instance->HideBannerAd();
}
void setAnimator(plat::GameObject* g, bool on) {
  if (!g) return;
  if (auto* a = g->getComponentInChildren<plat::Animator>(true)) a->setEnabled(on);
}
// Null for an index outside the list or an empty entry. chooseLevel() accepts that null: the level
// still loads, only without the button's animation.
template <class T>
T* at(const std::vector<plat::Ref<T>>& v, int i) {
  return i >= 0 && i < static_cast<int>(v.size()) ? v[static_cast<size_t>(i)].get() : nullptr;
}
}  // namespace

void LevelSelectionManager::registerOps(plat::OpTable<LevelSelectionManager>& t) {
  using L = LevelSelectionManager;
  t.add("SelectMode", &L::SelectMode);
  t.add("select_theme1", &L::select_theme1);
  t.add("select_theme2", &L::select_theme2);
  t.add("select_theme3", &L::select_theme3);
  t.add("Back_To_Menu", &L::Back_To_Menu);
  t.add("OnFlatLevelButtonClick", &L::OnFlatLevelButtonClick);
  t.add("OnFlatLockButtonClick", &L::OnFlatLockButtonClick);
  t.add("On3DLevelButtonClick", &L::On3DLevelButtonClick);
  t.add("On3DLockButtonClick", &L::On3DLockButtonClick);
  t.add("SelectRushModeLevel", &L::SelectRushModeLevel);
  t.add("OnLockClick", &L::OnLockClick);
  t.add("HideLockedPopup", &L::HideLockedPopup);
  t.add("UnlockAllFlatLevels", &L::UnlockAllFlatLevels);
  t.add("UnlockAll3DLevels", &L::UnlockAll3DLevels);
  t.add("UnlockallColourRushLevels", &L::UnlockallColourRushLevels);
  t.add("LockAllFlatLevels", &L::LockAllFlatLevels);
  t.add("LockAll3DLevels", &L::LockAll3DLevels);
}

// A negative theme_sel means that nothing was chosen here yet, so the stored theme answers.
int LevelSelectionManager::CurrentTheme() { return theme_sel >= 0 ? theme_sel : Vantorel::GameData::Theme(); }

// Level 0 counts as unlocked when nothing is stored for it, while later levels need a stored 1. An
// empty key means there is no such level to unlock.
bool LevelSelectionManager::IsUnlocked(int mode, int i) {
  const std::string key = Vantorel::LevelManager::UnlockKey(i, mode);
  return !key.empty() && Prefs::getInt(key, i == 0 ? 1 : 0) == 1;
}

// The mode range is tested first because it guards the kModes lookup. A scene that is not in the
// build makes each level of its mode unplayable, even with the unlock key set.
bool LevelSelectionManager::Playable(int mode, int i) {
  return mode >= 0 && mode < 3 && IsUnlocked(mode, i) &&
         plat::Runtime::current().scenes().buildIndexOf(kModes[mode].scene) >= 0;
}

void LevelSelectionManager::start() {
  // The animators rest until a level is chosen; chooseLevel() then enables that button's one.
  for (auto* list : {&F_levelButtons, &TD_levelButtons})
    for (auto& b : *list) setAnimator(b.get(), false);
  for (auto& b : levelButtons) setAnimator(b ? &b->gameObject() : nullptr, false);
  openModePanel();
  plat::setActive(Theme_Bg, true);
  plat::setActive(flat_level, false);
  plat::setActive(TD_level, false);
  plat::setActive(colourRushLevels, false);
  Prefs::setInt("Levelf0", 1);
  Prefs::setInt("Level3D0", 1);
  theme_sel = Vantorel::GameData::Theme();
  if (theme_sel != 0) refreshGrid(1, TD_levelButtons, TD_lockButtons);
  else refreshGrid(0, F_levelButtons, F_lockButtons);
  // The listeners hold a reference they can test, not a bare this, so a click after this object is
  // gone does nothing.
  plat::Ref<LevelSelectionManager> self(this);
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    LevelButton* b = levelButtons[i].get();
    if (!b) continue;
    // Copied per round, so each listener keeps its own level number.
    const int index = static_cast<int>(i);
    if (b->selectButton) b->selectButton->onClick().addListener([self, index] {
      if (self) self->SelectRushModeLevel(index);
    });
    // LevelButton fills in lockButton in its awake(), which has to run before this; an entry still
    // without one gets no listener.
    if (b->lockButton) b->lockButton->onClick().addListener([self, index] {
      if (self) self->OnLockClick(index);
    });
  }
}

void LevelSelectionManager::openModePanel() {
  plat::setActive(moadeSelectionPanal, true);
  banner(true);
}

// Shows either the level button or its lock at each position. The lock list may be shorter; a
// closed level beyond its end is hidden with no lock in its place.
void LevelSelectionManager::refreshGrid(int mode, const std::vector<plat::Ref<plat::GameObject>>& levels,
                                        const std::vector<plat::Ref<plat::GameObject>>& locks) {
  for (size_t i = 0; i < levels.size(); ++i) {
    const bool open = Playable(mode, static_cast<int>(i));
    plat::setActive(levels[i], open);
    if (i < locks.size()) plat::setActive(locks[i], !open);
  }
}

void LevelSelectionManager::UpdateLevelsDetails() {
  for (size_t i = 0; i < levelButtons.size(); ++i) {
    LevelButton* b = levelButtons[i].get();
    if (!b) continue;
    const bool open = Playable(2, static_cast<int>(i));
    // Only the select button is hidden, not the whole entry as in refreshGrid().
    if (b->selectButton) b->selectButton->gameObject().setActive(open);
    plat::setActive(b->lockIcon, !open);
  }
}

// ---- mode navigation ----------------------------------------------------------------------------

void LevelSelectionManager::SelectMode() {
  plat::setActive(moadeSelectionPanal, false);
  banner(false);
  plat::setActive(Theme_Panel, true);
  banner(true);
}

void LevelSelectionManager::select_theme1() {
  sound();
  theme_sel = 0;
  // Stored as well as kept in theme_sel, since the choice must also be readable through GameData.
  Vantorel::GameData::SetTheme(0);
  plat::setActive(flat_level, true);
  plat::setActive(TD_level, false);
  plat::setActive(Theme_Panel, false);
  banner(false);
  plat::setActive(Theme_Bg, false);
  refreshGrid(0, F_levelButtons, F_lockButtons);
}

void LevelSelectionManager::select_theme2() {
  sound();
  theme_sel = 1;
  // On3DLevelButtonClick() reads this stored value: with 1 its presses count as 3D levels,
  // otherwise as colour rush.
  Vantorel::GameData::SetTheme(1);
  plat::setActive(TD_level, true);
  plat::setActive(flat_level, false);
  plat::setActive(Theme_Panel, false);
  banner(false);
  plat::setActive(Theme_Bg, false);
  // Redrawn at each entry, so unlocks stored since the last visit show up.
  refreshGrid(1, TD_levelButtons, TD_lockButtons);
}

void LevelSelectionManager::select_theme3() {
  sound();
  theme_sel = 2;
  Vantorel::GameData::SetTheme(2);
  plat::setActive(colourRushLevels, true);
  plat::setActive(flat_level, false);
  plat::setActive(TD_level, false);
  // Closes the mode panel too, so this also works when called straight from there without the
  // theme panel.
  plat::setActive(moadeSelectionPanal, false);
  banner(false);
  plat::setActive(Theme_Panel, false);
  plat::setActive(Theme_Bg, false);
  UpdateLevelsDetails();
}

// Goes back one step, judged by what is open: the mode panel leaves for the main menu, the theme
// panel returns to the mode panel. With neither open a level grid is showing, and theme_sel tells
// which: flat and 3D return to the theme panel, colour rush to the mode panel.
void LevelSelectionManager::Back_To_Menu() {
  if (shown(moadeSelectionPanal)) {
    // Leaving the scene destroys the banner, while moves between panels only hide or show it.
    if (AdController::instance) AdController::instance->DestroyBannerAd();
    sound();
    LoadingPage::Load("Main_Menu");
  } else if (shown(Theme_Panel)) {
    plat::setActive(Theme_Panel, false);
    openModePanel();
  } else if (theme_sel != 2) {
    plat::setActive(Theme_Panel, true);
    banner(true);
    plat::setActive(flat_level, false);
    plat::setActive(TD_level, false);
  } else {
    plat::setActive(Theme_Panel, false);
    openModePanel();
    plat::setActive(flat_level, false);
    plat::setActive(TD_level, false);
    plat::setActive(colourRushLevels, false);
  }
}

// ---- choosing a level ---------------------------------------------------------------------------

void LevelSelectionManager::chooseLevel(int mode, int index, plat::GameObject* button) {
  // Checked again at the press, and it also ensures that mode is a valid index into kModes below.
  if (!Playable(mode, index)) return;
  // One load per visit: a second press during the wait (or after) changes nothing.
  if (loadRequested_) return;
  // Set only once a press has been accepted, so a press on a locked level does not block a later
  // valid one.
  loadRequested_ = true;
  setAnimator(button, true);
  // Written before the delay starts, so the index is in place when the level scene loads.
  Prefs::setInt(kModes[mode].indexKey, index);
  startRoutine(LoadAfterDelay(kModes[mode].scene));
  if (FirebaseInit::instance) FirebaseInit::instance->LevelStart(index);
}

// The scene name is taken by value because the routine outlives its caller: a reference to the
// temporary string built from kModes would dangle after the wait.
plat::Routine LevelSelectionManager::LoadAfterDelay(std::string scene) {
  co_await plat::wait(kLoadDelay);
  LoadingPage::Load(scene);
}

void LevelSelectionManager::OnFlatLevelButtonClick(int index) {
  sound();
  chooseLevel(0, index, at(F_levelButtons, index));
}

void LevelSelectionManager::On3DLevelButtonClick(int index) {
  sound();
  // The 3D grid also serves colour rush when that mode is stored; each mode checks its own unlock key.
  const int mode = Vantorel::GameData::Theme() == 1 ? 1 : 2;
  chooseLevel(mode, index, at(TD_levelButtons, index));
}

void LevelSelectionManager::SelectRushModeLevel(int levelIndex) {
  sound();
  LevelButton* b = at(levelButtons, levelIndex);
  // An index with no button passes null here and still has to pass the Playable() test.
  chooseLevel(2, levelIndex, b ? &b->gameObject() : nullptr);
}

void LevelSelectionManager::lockPressed(int mode, int index) {
  sound();
  // The notice is only for levels that cannot be played; a press on an open level makes the sound
  // and nothing more.
  if (Playable(mode, index) || !lockedPopup) return;
  lockedPopup->setActive(true);
  // Drops the hide call of an earlier press. Otherwise a second press 1 s after the first would
  // have its notice closed 1 s early.
  cancelInvoke("HideLockedPopup");
  invoke("HideLockedPopup", kLockedNoticeSeconds);
}

void LevelSelectionManager::OnFlatLockButtonClick(int index) { lockPressed(0, index); }
void LevelSelectionManager::On3DLockButtonClick(int index) { lockPressed(1, index); }
void LevelSelectionManager::OnLockClick(int levelIndex) { lockPressed(2, levelIndex); }

void LevelSelectionManager::HideLockedPopup() { plat::setActive(lockedPopup, false); }

// ---- developer buttons --------------------------------------------------------------------------

void LevelSelectionManager::setAll(int mode, size_t count, int value, int from) {
  // Writes the keys from level `from` up to the end of the list, then saves once for all of them.
  for (int i = from; i < static_cast<int>(count); ++i) Prefs::setInt(Vantorel::LevelManager::UnlockKey(i, mode), value);
  Prefs::save();
}

void LevelSelectionManager::UnlockAllFlatLevels() {
  sound();
  setAll(0, F_levelButtons.size(), 1, 0);
  // Redrawn after the keys are written, because refreshGrid() reads them back through Playable().
  refreshGrid(0, F_levelButtons, F_lockButtons);
}

void LevelSelectionManager::UnlockAll3DLevels() {
  sound();
  setAll(1, TD_levelButtons.size(), 1, 0);
  refreshGrid(1, TD_levelButtons, TD_lockButtons);
}

void LevelSelectionManager::UnlockallColourRushLevels() {
  sound();
  // Colour rush takes its count from the LevelButton list, not from the 3D grid.
  setAll(2, levelButtons.size(), 1, 0);
  UpdateLevelsDetails();
}

// Starts at 1, so the first level keeps its state and there is still one to play.
void LevelSelectionManager::LockAllFlatLevels() { setAll(0, F_levelButtons.size(), 0, 1); }
void LevelSelectionManager::LockAll3DLevels() { setAll(1, TD_levelButtons.size(), 0, 1); }
