// The stack-sorting scenes end to end: the shipped input scripts win and lose
// the first level of each kind, every level starts cleanly with its camera rig
// on its own template, the next button moves on within the scene, and the
// money of a clear, stored, buys a locked cell with a tap; the hammer skill
// opens on the second hexagon board and smashes the stack tapped.
#include <gtest/gtest.h>

#include <string>

#include "LevelSceneFixture.h"
#include "app/InputScript.h"
#include "content/SortCakeScene.h"
#include "content/SortCards2Scene.h"
#include "content/SortCardsScene.h"
#include "content/SortCoinsScene.h"
#include "content/SortDominosScene.h"
#include "content/SortNutsScene.h"
#include "content/ZediVuzeruroScene.h"
#include "framework/CollectedPiecesCounter.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/MainCameraController.h"
#include "framework/ShowcaseParent.h"
#include "platform/base/LogCapture.h"
#include "platform/ui/Text.h"
#include "stacks/HammerSkill.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/DealStackButton.h"
#include "stacks/LockedSlotsWithKey.h"
#include "content/StackScene.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/SkillButton.h"
#include "stacks/UnlockableGrid.h"

namespace content_test {
namespace {

// Inside this namespace the name hides the global StackScene, which is why the tests below write
// ::StackScene::cellName for the cell names.
struct StackScene {
  const char* scene;
  // The Prefs key that holds the zero-based index of the level the scene opens with.
  const char* key;
};
// Positions matter: ScriptCase::scene and the single tests pick scenes by index, so 1 is the
// coins, 3 the first cards scene and 6 the cake. Append new scenes at the end, or renumber every
// index used below.
const StackScene kScenes[] = {
    {ZediVuzeruroScene::kName, ZediVuzeruroScene::kLevelIndexKey},
    {SortCoinsScene::kName, SortCoinsScene::kLevelIndexKey},
    {SortNutsScene::kName, SortNutsScene::kLevelIndexKey},
    {SortCardsScene::kName, SortCardsScene::kLevelIndexKey},
    {SortCards2Scene::kName, SortCards2Scene::kLevelIndexKey},
    {SortDominosScene::kName, SortDominosScene::kLevelIndexKey},
    {SortCakeScene::kName, SortCakeScene::kLevelIndexKey},
};

class StackScenes : public LevelSceneFixture {
 protected:
  // The index is stored before the scene loads, so the scene finds it when it starts; the frame
  // afterwards lets the level come up. Loading again replaces the level, so pointers into the
  // earlier one must be fetched anew.
  void load(const StackScene& s, int level) {
    plat::Prefs::setInt(s.key, level);
    t->scenes().loadNow(s.scene);
    t.frame();
  }
  // Feeds the script before each frame and stops at the first clear or fail, so the script may
  // still have steps left. True means only that a result came within maxFrames; the caller checks
  // which one.
  bool play(InputScript& script, int maxFrames) {
    for (int i = 0; i < maxFrames && !cleared() && !failed(); ++i) {
      script.update(t.rt());
      t.frame();
    }
    // Asked again after the loop, because the last permitted frame may be the one that brings the
    // result.
    return cleared() || failed();
  }
};

struct ScriptCase {
  const char* file;
  // Index into kScenes.
  int scene;
  bool wins;
  int level = 0;  // the level the script plays
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of
// ScriptCase. Failures then show the script's file name instead of raw bytes.
void PrintTo(const ScriptCase& c, std::ostream* os) { *os << c.file; }

class StackScripts : public StackScenes, public ::testing::WithParamInterface<ScriptCase> {};

TEST_P(StackScripts, TheShippedScriptReachesItsResult) {
  // Capturing starts before the load, so errors logged while the scene is being built count too.
  plat::LogCapture log;
  const ScriptCase& c = GetParam();
  load(kScenes[c.scene], c.level);
  std::string error;
  std::optional<InputScript> script = InputScript::load(std::string(APP_SCRIPTS_DIR) + "/" + c.file, error);
  ASSERT_TRUE(script) << error;
  ASSERT_TRUE(play(*script, 1500)) << "no result";
  EXPECT_EQ(cleared(), c.wins);
  // Checked besides cleared(), so a run that ends both cleared and failed does not pass as a win.
  EXPECT_EQ(failed(), !c.wins);
  EXPECT_EQ(script->skipped(), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
  // The std::string makes this a comparison of text; two character pointers would be compared by
  // address.
  if (kScenes[c.scene].scene == std::string(SortCakeScene::kName) && c.wins) {
    // Cleared pies and a giver left without slices shrink away: the cells that traded are free.
    t.seconds(1.0f);
    for (int k = 0; k < 3; ++k) {
      plat::GameObject* cell = t->find(::StackScene::cellName(k));
      ASSERT_TRUE(cell);
      EXPECT_EQ(cell->transform().childCount(), 0u) << "cell " << k;
    }
  }
}

INSTANTIATE_TEST_SUITE_P(Kinds, StackScripts,
                         ::testing::Values(ScriptCase{"zedi_vuzeruro_0_win.txt", 0, true},
                                           ScriptCase{"zedi_vuzeruro_0_fail.txt", 0, false},
                                           ScriptCase{"sort_coins_0_win.txt", 1, true},
                                           ScriptCase{"sort_coins_0_fail.txt", 1, false},
                                           ScriptCase{"sort_nuts_0_win.txt", 2, true},
                                           ScriptCase{"sort_nuts_0_fail.txt", 2, false},
                                           ScriptCase{"sort_cards_0_win.txt", 3, true},
                                           ScriptCase{"sort_cards_0_fail.txt", 3, false},
                                           ScriptCase{"sort_cards_2_0_win.txt", 4, true},
                                           ScriptCase{"sort_cards_2_0_fail.txt", 4, false},
                                           ScriptCase{"sort_dominos_0_win.txt", 5, true},
                                           ScriptCase{"sort_dominos_0_fail.txt", 5, false},
                                           ScriptCase{"sort_cake_0_win.txt", 6, true},
                                           ScriptCase{"sort_cake_0_fail.txt", 6, false},
                                           ScriptCase{"sort_cake_1_win.txt", 6, true, 1}),
                         [](const auto& info) {
                           std::string n = info.param.file;
                           // Test names may not contain a dot, so the extension is cut:
                           // sort_coins_0_win.txt becomes sort_coins_0_win. File names must
                           // therefore stay unique up to their first dot.
                           return n.substr(0, n.find('.'));
                         });

TEST_F(StackScenes, EveryLevelStartsWithTheCameraOnItsOwnTemplate) {
  // Seven scenes with three levels each give 21 loads in one test. A failed ASSERT ends the whole
  // sweep, while a failed EXPECT lets the remaining levels run.
  for (const StackScene& s : kScenes)
    for (int level = 0; level < 3; ++level) {
      SCOPED_TRACE(std::string(s.scene) + " level " + std::to_string(level + 1));
      plat::LogCapture log;
      load(s, level);
      // Three seconds without input: long enough to show that an untouched level neither clears
      // nor fails by itself.
      t.seconds(3.0f);
      ASSERT_TRUE(Vantorel::LevelManager::instance);
      plat::GameObject* shown = Vantorel::LevelManager::instance->currentLevelInstance.get();
      ASSERT_TRUE(shown);
      // The levels are siblings in index order, so the sibling index tells which one is shown.
      EXPECT_EQ(shown->transform().siblingIndex(), level);
      ASSERT_TRUE(Vantorel::MainCameraController::Instance);
      EXPECT_EQ(Vantorel::MainCameraController::Instance->FocusedTemplate(),
                shown->getComponent<Vantorel::ShowcaseParent>());
      EXPECT_FALSE(cleared());
      EXPECT_FALSE(failed());
      EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
    }
}

TEST_F(StackScenes, TheNextButtonMovesOnWithinTheScene) {
  load(kScenes[2], 0);
  // The clear panel is opened directly, without playing, since only the step to the next level
  // matters here.
  Vantorel::LevelManager::instance->ActivateLevelClearedPanel();
  Vantorel::LevelManager::instance->LoadNextLevel(0.5f);
  t.seconds(2.0f);
  EXPECT_EQ(t->scenes().activeName(), SortNutsScene::kName);
  EXPECT_EQ(plat::Prefs::getInt(SortNutsScene::kLevelIndexKey), 1);
  // The instance is read again here, as moving on may have replaced the one used above.
  ASSERT_TRUE(Vantorel::LevelManager::instance);
  EXPECT_EQ(Vantorel::LevelManager::instance->tempLevelIndex, 1);
}

TEST_F(StackScenes, TheMoneyOfAClearBuysTheLockedCentre) {
  load(kScenes[1], 0);
  std::string error;
  std::optional<InputScript> script =
      InputScript::load(std::string(APP_SCRIPTS_DIR) + "/sort_coins_0_win.txt", error);
  ASSERT_TRUE(script) << error;
  ASSERT_TRUE(play(*script, 1500));
  auto* money = Vantorel::LevelManager::instance->currentLevelInstance->getComponentInChildren<Vantorel::CollectedPiecesCounter>();
  ASSERT_TRUE(money);
  // The exact amount matters: the purchase below takes the count from 4 to 0.
  EXPECT_EQ(money->GetCurrentMoneyCount(), 4);
  // The money is stored: playing the level again, a tap on the cover buys the centre.
  load(kScenes[1], 0);
  plat::GameObject* level = Vantorel::LevelManager::instance->currentLevelInstance.get();
  money = level->getComponentInChildren<Vantorel::CollectedPiecesCounter>();
  EXPECT_EQ(money->GetCurrentMoneyCount(), 4);
  auto* cover = level->getComponentInChildren<Vantorel::UnlockableGrid>();
  ASSERT_TRUE(cover);
  // Looked up before the tap, while the cover is still in place under its cell.
  auto* centre = cover->getComponentInParent<Vantorel::OccupiedGrid>();
  tapAt(screenOf(cover->transform().position() + plat::Vec3(0, 0.15f, 0)));
  t.frames(3);
  EXPECT_EQ(money->GetCurrentMoneyCount(), 0);
  EXPECT_FALSE(centre->IsOccupied());
}

TEST_F(StackScenes, TheDealFillsTheDealableCellsAndTheRedClearOpensTheLockedSlot) {
  load(kScenes[3], 0);
  plat::GameObject* level = Vantorel::LevelManager::instance->currentLevelInstance.get();
  auto* lock = level->getComponentInChildren<Vantorel::LockedSlotsWithKey>();
  ASSERT_TRUE(lock);
  auto* keyCell = lock->getComponent<Vantorel::CheckNeighbours>();
  // The limit is 3 while the slot is locked and 4 once the win has opened it.
  EXPECT_EQ(keyCell->maxCountOfStackChildren, 3);
  t.frame();
  ASSERT_TRUE(lock->parentOfSpawn);
  EXPECT_EQ(lock->parentOfSpawn->childCount(), 1u);
  std::string error;
  std::optional<InputScript> script = InputScript::load(std::string(APP_SCRIPTS_DIR) + "/sort_cards_0_win.txt", error);
  ASSERT_TRUE(script) << error;
  auto* deal = level->getComponentInChildren<Vantorel::DealStackButton>();
  ASSERT_TRUE(deal);
  // The script is advanced along with the frames, and play() below continues the same script
  // object, so the moves follow the deal without a restart.
  for (int i = 0; i < 150; ++i) {  // the deal, up to the first move
    script->update(t.rt());
    t.frame();
  }
  EXPECT_FALSE(deal->IsDealingCards());
  plat::GameObject* c3 = t->find(::StackScene::cellName(3));
  plat::GameObject* c4 = t->find(::StackScene::cellName(4));
  ASSERT_TRUE(c3 && c4);
  EXPECT_EQ(c3->transform().childCount(), 2u);
  EXPECT_EQ(c4->transform().childCount(), 2u);
  ASSERT_TRUE(play(*script, 1500));
  EXPECT_TRUE(cleared());
  EXPECT_EQ(keyCell->maxCountOfStackChildren, 4);
  EXPECT_EQ(lock->countOfLockedSlots, 0);
  t.seconds(0.5f);  // the opened marker's plate has shrunk away
  // The marker itself stays under its parent; only the plate, its first child, is switched off.
  ASSERT_EQ(lock->parentOfSpawn->childCount(), 1u);
  EXPECT_FALSE(lock->parentOfSpawn->child(0)->child(0)->gameObject().activeSelf());
}

TEST_F(StackScenes, TheHammerOpensOnTheSecondBoardAndSmashesTheTappedStack) {
  // Finds the button anew on each call, because the test ends on a different level. The label
  // reads "LVL 2" while locked, "1" with a use in hand and "$15" once that is spent.
  const auto label = [] {
    auto* skill = Vantorel::LevelManager::instance->currentLevelInstance->getComponentInChildren<Vantorel::SkillButton>();
    return skill && skill->bottomText ? skill->bottomText->text() : std::string("none");
  };
  plat::LogCapture log;
  load(kScenes[0], 1);  // the script's times count from the start of the run
  std::string error;
  std::optional<InputScript> script =
      InputScript::load(std::string(APP_SCRIPTS_DIR) + "/zedi_vuzeruro_1_hammer.txt", error);
  ASSERT_TRUE(script) << error;
  plat::GameObject* cell = t->find(::StackScene::cellName(0));
  ASSERT_TRUE(cell);
  for (int i = 0; i < 120; ++i) {  // up to the hammer's arming
    script->update(t.rt());
    t.frame();
  }
  EXPECT_EQ(cell->transform().childCount(), 3u);
  EXPECT_EQ(label(), "1");
  // A fixed number of frames instead of play(), since the script has to run to its end and no
  // level result is expected.
  for (int i = 0; i < 250; ++i) {
    script->update(t.rt());
    t.frame();
  }
  EXPECT_TRUE(script->finished());
  EXPECT_EQ(script->skipped(), 0);
  EXPECT_EQ(cell->transform().childCount(), 0u);
  EXPECT_EQ(label(), "$15");
  // The flag is static, so one left set would carry over into later levels.
  EXPECT_FALSE(Vantorel::SkillButton::currentlyUsingSkill);
  EXPECT_TRUE(t->findObjectsOfType<Vantorel::HammerSkill>().empty()) << "the hammer goes after its swing";
  auto* goal = Vantorel::LevelManager::instance->currentLevelInstance->getComponent<Vantorel::CollectedStacksCounter>();
  ASSERT_TRUE(goal);
  // The three pieces that stood on the cell before the swing are credited to the goal.
  EXPECT_EQ(goal->GetCurrentlyCollected(), 3);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);

  load(kScenes[0], 0);  // locked on the first board
  t.seconds(1.0f);
  EXPECT_EQ(label(), "LVL 2");
}

}  // namespace
}  // namespace content_test
