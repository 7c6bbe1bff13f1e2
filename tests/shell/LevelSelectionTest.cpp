// Level selection as the game builds it: unlocks per mode and their keys, the
// panels and the banner, choosing a level (stored index, "level_start", the
// scene 0.2 s later, once however often it is pressed), locked levels and
// their notice, colour rush checked against its own keys, and the chosen mode
// readable after the scene is gone.
#include "ShellFixture.h"
#include "platform/core/Prefs.h"

namespace shell_test {
namespace {

using plat::Prefs;

class Selection : public ShellFixture {
 protected:
  LevelSelectionManager& sel() { return *LevelSelectionManager::instance; }
};

TEST_F(Selection, AFreshInstallUnlocksTheFirstLevelOfEachModeOnly) {
  startAt("Lvl_Selection");
  EXPECT_EQ(Prefs::getInt("Levelf0"), 1);
  EXPECT_EQ(Prefs::getInt("Level3D0"), 1);
  struct Case {
    int mode, level;
    bool unlocked;
  };
  for (const Case c : {Case{0, 0, true}, Case{0, 1, false}, Case{1, 0, true}, Case{1, 1, false}, Case{2, 0, true},
                       Case{2, 3, false}})
    EXPECT_EQ(LevelSelectionManager::IsUnlocked(c.mode, c.level), c.unlocked) << c.mode << "/" << c.level;
  // Each mode reads its own keys; only 1 counts as unlocked.
  Prefs::setInt("Level3D1", 1);
  Prefs::setInt("LevelColourRush2", 1);
  Prefs::setInt("Levelf2", 2);
  EXPECT_TRUE(LevelSelectionManager::IsUnlocked(1, 1));
  EXPECT_FALSE(LevelSelectionManager::IsUnlocked(0, 1));
  EXPECT_TRUE(LevelSelectionManager::IsUnlocked(2, 2));
  EXPECT_FALSE(LevelSelectionManager::IsUnlocked(1, 2));
  EXPECT_FALSE(LevelSelectionManager::IsUnlocked(0, 2));
  // The scene opens on the mode panel with the banner; every grid is hidden.
  EXPECT_TRUE(shown("ModePanel"));
  for (const char* grid : {"FlatLevels", "3DLevels", "ColourRushLevels", "ThemePanel"}) EXPECT_FALSE(shown(grid));
  EXPECT_TRUE(plat::test::bannerShown(*scripted.ads));
}

TEST_F(Selection, PanelsLeadToTheGridsAndBackToTheMenu) {
  startAt("Lvl_Selection");
  struct Step {
    const char* press;
    const char* shownAfter;
    bool banner;
  };
  const Step steps[] = {{"Mode_Classic", "ThemePanel", true},     {"Theme_Flat", "FlatLevels", false},
                        {"Selection_Back", "ThemePanel", true},   {"Theme_3D", "3DLevels", false},
                        {"Selection_Back", "ThemePanel", true},   {"Selection_Back", "ModePanel", true},
                        {"Mode_ColourRush", "ColourRushLevels", false}, {"Selection_Back", "ModePanel", true}};
  for (const Step& s : steps) {
    press(s.press);
    t.frames(2);
    EXPECT_TRUE(shown(s.shownAfter)) << "after " << s.press;
    EXPECT_EQ(plat::test::bannerShown(*scripted.ads), s.banner) << "after " << s.press;
  }
  EXPECT_EQ(Prefs::getInt("Theme_select"), 2) << "the mode is stored when its button is pressed";
  press("Selection_Back");
  EXPECT_FALSE(plat::test::bannerShown(*scripted.ads)) << "destroyed on the way to the menu";
  settle();
  EXPECT_EQ(scene(), "Main_Menu");
}

TEST_F(Selection, TheGridShowsUnlockedLevelsAndLocksTheRest) {
  Prefs::setInt("Levelf1", 1);
  startAt("Lvl_Selection");
  press("Mode_Classic");
  press("Theme_Flat");
  EXPECT_TRUE(shown("FlatLevel_0"));
  EXPECT_TRUE(shown("FlatLevel_1"));
  EXPECT_FALSE(shown("FlatLevel_2"));
  EXPECT_FALSE(shown("FlatLock_1"));
  EXPECT_TRUE(shown("FlatLock_2"));
  // Colour rush shows its real levels: the first open, the next locked until it is cleared.
  press("Selection_Back");
  press("Selection_Back");
  press("Mode_ColourRush");
  plat::Transform& rush = find("ColourRushLevels")->transform();
  EXPECT_FALSE(rush.find("RushLevel_0/Lock")->gameObject().activeSelf());
  EXPECT_TRUE(rush.find("RushLevel_0/Select")->gameObject().activeSelf());
  EXPECT_TRUE(rush.find("RushLevel_1/Lock")->gameObject().activeSelf());
}

TEST_F(Selection, ALevelButtonStoresTheIndexReportsTheStartAndLoadsOnceAfterTheDelay) {
  Prefs::setInt("Levelf1", 1);
  startAt("Lvl_Selection");
  press("Mode_Classic");
  press("Theme_Flat");
  press("FlatLevel_1");
  press("FlatLevel_1");  // twice within the 0.2 s wait
  EXPECT_EQ(Prefs::getInt("Game_LevelIndex"), 1);
  EXPECT_EQ(events(), (std::vector<std::string>{"level_start:level=1"}));
  EXPECT_FALSE(LoadingPage::instance->isLoading()) << "the load waits 0.2 s";
  t.seconds(0.2f);
  EXPECT_TRUE(LoadingPage::instance->isLoading());
  EXPECT_EQ(LoadingPage::instance->sceneToLoad, "Flat_Levels");
  settle();
  EXPECT_EQ(scene(), "Flat_Levels");
  EXPECT_EQ(events(), (std::vector<std::string>{"level_start:level=1"}));
  // The chosen mode outlives its scene.
  EXPECT_FALSE(LevelSelectionManager::instance);
  EXPECT_EQ(LevelSelectionManager::theme_sel, 0);
  EXPECT_EQ(LevelSelectionManager::CurrentTheme(), 0);
}

TEST_F(Selection, ALockedLevelDoesNothingAndItsLockShowsTheNoticeForTwoSecondsFromTheLastPress) {
  startAt("Lvl_Selection");
  press("Mode_Classic");
  press("Theme_Flat");
  sel().OnFlatLevelButtonClick(2);  // its button is hidden; a call from elsewhere is refused too
  t.seconds(0.5f);
  EXPECT_FALSE(Prefs::hasKey("Game_LevelIndex"));
  EXPECT_TRUE(events().empty());
  press("FlatLock_2");
  EXPECT_TRUE(shown("LockedPopup"));
  t.seconds(1.5f);
  press("FlatLock_2");
  t.seconds(1.7f);
  EXPECT_TRUE(shown("LockedPopup"));
  t.seconds(0.4f);
  EXPECT_FALSE(shown("LockedPopup"));
  sel().OnFlatLevelButtonClick(99);  // an index without a button
  sel().On3DLockButtonClick(-1);
  t.seconds(0.5f);
  EXPECT_FALSE(LoadingPage::instance->isLoading());
}

TEST_F(Selection, ColourRushLevelsAreCheckedAgainstTheirOwnUnlockKeys) {
  t->scenes().registerScene("ChoseColor_Levels", [](plat::Runtime& rt) { rt.createObject("Rush"); });
  Prefs::setInt("Level3D1", 1);
  Prefs::setInt("Theme_select", 2);
  startAt("Lvl_Selection");
  sel().On3DLevelButtonClick(1);  // the 3D grid with colour rush stored: "LevelColourRush1" is still locked
  sel().SelectRushModeLevel(1);
  t.seconds(0.5f);
  EXPECT_FALSE(Prefs::hasKey("Game_LevelIndex3"));
  EXPECT_TRUE(events().empty());
  Prefs::setInt("LevelColourRush1", 1);
  press("Mode_ColourRush");
  tapAt(middleOf(find("ColourRushLevels")->transform().find("RushLevel_1/Select")->gameObject()));
  EXPECT_EQ(Prefs::getInt("Game_LevelIndex3"), 1);
  settle();
  EXPECT_EQ(scene(), "ChoseColor_Levels");
  EXPECT_EQ(LevelSelectionManager::CurrentTheme(), 2);
}

TEST_F(Selection, DeveloperButtonsUnlockAndLockEveryLevelButTheFirst) {
  startAt("Lvl_Selection");
  sel().UnlockAllFlatLevels();
  sel().UnlockAll3DLevels();
  for (size_t i = 0; i < sel().F_levelButtons.size(); ++i)
    EXPECT_EQ(Prefs::getInt("Levelf" + std::to_string(i)), 1);
  EXPECT_EQ(Prefs::getInt("Level3D1"), 1);
  sel().LockAllFlatLevels();
  EXPECT_EQ(Prefs::getInt("Levelf0"), 1);
  EXPECT_EQ(Prefs::getInt("Levelf1"), 0);
  EXPECT_EQ(Prefs::getInt("Level3D1"), 1);
}

}  // namespace
}  // namespace shell_test
