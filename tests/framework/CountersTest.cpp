// Level goals: the goal counter, the goal rewrite per template kind, the
// template money and the board-full check.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "framework/CheckForMoreTargetPositions.h"
#include "framework/CollectedPiecesCounter.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/LevelManager.h"
#include "framework/RewriteCollectedStacksCounter.h"
#include "framework/RotationAnimation.h"
#include "framework/ShowcaseParent.h"
#include "jam/ColorChoseHandler.h"
#include "jam/ContainerHolesHolder.h"
#include "jam/ContainersManager.h"
#include "mechanics/Block.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/OccupiedGrid.h"
#include "stacks/ParabolicJump.h"
#include "stacks/SelectableAfterPlaced.h"

namespace Vantorel {
namespace {

// The template's name decides which rules apply to it, so the names passed to templateRoot are
// part of each test and can't be changed freely.
class Counters : public ::testing::Test {
 protected:
  plat::GameObject* templateRoot(const std::string& name) {
    plat::GameObject* root = t->createObject(name);
    root->addComponent<ShowcaseParent>();
    return root;
  }
  // Creates n separate children, each with one T. The rewriter's goals are worked out from how
  // many such components it finds below it.
  template <class T>
  void addPieces(plat::GameObject* under, int n) {
    for (int i = 0; i < n; ++i) t->createObject("p", &under->transform())->addComponent<T>();
  }
  plat::test::TestRuntime t{3, 0.05f};
};

TEST_F(Counters, PieceCollectionsWinOnceTheirDelayedTestSeesTheGoal) {
  plat::GameObject* root = templateRoot("Vevariv Ere");
  auto* counter = root->addComponent<CollectedStacksCounter>();
  counter->needToCollect = {2};
  int wins = 0, any = 0;
  counter->OnCollectedAll.addListener([&] { ++wins; });
  counter->OnCollectedAny.addListener([&] { ++any; });
  t.frame();
  counter->IncreaseCollectedPieces(1, 1);
  t.seconds(0.3f);
  counter->IncreaseCollectedPieces(1, 2);  // within 0.8 s of the first
  t.seconds(0.6f);
  EXPECT_EQ(wins, 1);  // the first one's test already sees the goal
  t.seconds(0.3f);
  EXPECT_EQ(wins, 2);  // and the second one raises it again
  EXPECT_EQ(any, 2);
  counter->IncreaseCollectedStacks(5);  // stack reports are ignored in piece mode
  EXPECT_EQ(counter->GetCurrentlyCollected(), 2);
}

TEST_F(Counters, ColourRushDelaysLongerAndCreatorModeIgnoresCollections) {
  plat::GameObject* root = templateRoot("Vevariv Ere");
  auto* counter = root->addComponent<CollectedStacksCounter>();
  // The chooser is not below the template; its presence in the scene is enough to lengthen the
  // delay, which then ends between 1.0 and 1.25 s.
  t->createObject("chooser")->addComponent<ColorChoseHandler>();
  counter->needToCollect = {1};
  int wins = 0;
  counter->OnCollectedAll.addListener([&] { ++wins; });
  t.frame();
  counter->IncreaseCollectedPieces(1, -1);
  t.seconds(1.0f);
  EXPECT_EQ(wins, 0);
  t.seconds(0.25f);
  EXPECT_EQ(wins, 1);
  // Passing false leaves game mode, after which the counter ignores pieces and stays at 1.
  root->getComponent<ShowcaseParent>()->SetGameMode(false);
  counter->IncreaseCollectedPieces(1, -1);
  EXPECT_EQ(counter->GetCurrentlyCollected(), 1);
}

TEST_F(Counters, NoGoalSlotMeansTheFirstPieceWins) {
  // needToCollect is left empty. The missing goal must not be read out of bounds and counts as
  // already met, so one piece wins after the usual 0.8 s.
  auto* counter = templateRoot("x")->addComponent<CollectedStacksCounter>();
  int wins = 0;
  counter->OnCollectedAll.addListener([&] { ++wins; });
  t.frame();
  counter->IncreaseCollectedPieces(1, -1);
  t.seconds(0.9f);
  EXPECT_EQ(wins, 1);
}

// Holes and blocks count one each. Nuts and cards are divided by the stacks needed for a match: 33
// / 11 = 3, and 7 / 3 = 2 because the remainder is dropped. A name of no known kind gives a goal
// of 0.
TEST_F(Counters, RewriteSetsTheGoalPerTemplateKind) {
  struct Case {
    const char* kind;
    int expected;
  };
  const Case cases[] = {{"Level Vevariv Ere 3", 3}, {"Rir Evid 3I", 4}, {"Sort Nuts", 3}, {"Sort Cards 2", 2}, {"none", 0}};
  for (const Case& c : cases) {
    plat::GameObject* root = templateRoot(c.kind);
    auto* counter = root->addComponent<CollectedStacksCounter>();
    plat::GameObject* holder = t->createObject("content", &root->transform());
    holder->setActive(false);  // filled before the rewrite component wakes
    const std::string kind = c.kind;
    if (kind.find("Vevariv") != std::string::npos) {
      plat::GameObject* manager = t->createObject("containers", &holder->transform());
      manager->addComponent<ContainersManager>();
      addPieces<ContainerHolesHolder>(manager, 3);
      addPieces<ContainerHolesHolder>(holder, 2);  // not below the manager: not counted
    } else if (kind == "Rir Evid 3I") {
      addPieces<Block>(holder, 4);
    } else if (kind == "Sort Nuts") {
      t->createObject("cell", &holder->transform())->addComponent<CheckNeighbours>()->countOfStacksNeededToMatch = 11;
      addPieces<SelectableAfterPlaced>(holder, 33);
    } else if (kind == "Sort Cards 2") {
      t->createObject("cell", &holder->transform())->addComponent<CheckNeighbours>()->countOfStacksNeededToMatch = 3;
      addPieces<RotationAnimation>(holder, 7);
    }
    // Still inactive here, so the rewriter wakes on the next line, when the pieces are all there
    // to be counted.
    holder->addComponent<RewriteCollectedStacksCounter>();
    holder->setActive(true);
    EXPECT_EQ(counter->GetCurrentlyNeededToCollect(), c.expected) << c.kind;
  }
}

// The rewriter's place among its siblings selects the goal slot. As the second child it needs slot
// 1, but the array has one entry; it is made anew with two, so the old 5 is lost and slot 0 reads
// 0.
TEST_F(Counters, RewriteAsSecondChildRecreatesTheArraysAndLandsInSlotOne) {
  plat::GameObject* root = templateRoot("Rir Evid 3I");
  auto* counter = root->addComponent<CollectedStacksCounter>();
  counter->needToCollect = {5};
  t->createObject("first", &root->transform());
  plat::GameObject* second = t->createObject("second", &root->transform());
  // The pieces must come first: the root is active, so the rewriter counts as soon as it is added,
  // and no frame runs before the check.
  addPieces<Block>(second, 2);
  second->addComponent<RewriteCollectedStacksCounter>();
  EXPECT_EQ(counter->needToCollect, (std::vector<int>{0, 2}));
}

TEST_F(Counters, TemplateMoneyClampsStoresOnSpendAndPaysOnlyNamedTemplates) {
  plat::GameObject* root = templateRoot("#3 Sort Coins board");
  plat::GameObject* holder = t->createObject("Money", &root->transform());
  auto* money = holder->addComponent<CollectedPiecesCounter>();
  // The key joins a prefix, the template root's name and the name of the object holding the
  // counter, so each template keeps its own money.
  const std::string key = "MoneyCount_#3 Sort Coins boardMoney";
  EXPECT_EQ(money->StorageKey(), key);
  // Unlike a normal gain, this change is stored at once, which is why 995 is found in the
  // preferences further down.
  money->IncreaseCollectedCounterWithoutEffects(995);
  int earned = 0;
  money->OnCollected.addListener([&] { ++earned; });
  // 995 + 10 would be 1005, but the amount is capped at 999.
  money->IncreaseCollectedCounter(10, true);
  EXPECT_EQ(money->GetCurrentMoneyCount(), 999);
  EXPECT_EQ(plat::Prefs::getInt(key), 995);  // earning is not stored
  // 999 - 1000 would be -1; it is held at 0 and stored. The listener does not hear of it, so
  // earned stays at 1.
  money->IncreaseCollectedCounterWithoutEffects(-1000);
  EXPECT_EQ(plat::Prefs::getInt(key), 0);
  EXPECT_EQ(earned, 1);

  // This root's name matches no paying template, so the same call that worked above adds nothing.
  plat::GameObject* other = templateRoot("plain board");
  auto* m2 = t->createObject("Money", &other->transform())->addComponent<CollectedPiecesCounter>();
  m2->IncreaseCollectedCounter(10, true);
  EXPECT_EQ(m2->GetCurrentMoneyCount(), 0);
}

TEST_F(Counters, BoardFullCheckWaitsForMovingPiecesThenFails) {
  plat::GameObject* root = templateRoot("Zedi Vuzeruro board");
  root->addComponent<LevelManager>();
  plat::GameObject* board = t->createObject("board", &root->transform());
  // Kept inactive until the cell and the piece exist, so that the check finds them when the board
  // wakes.
  board->setActive(false);
  plat::GameObject* cell = t->createObject("cell", &board->transform());
  cell->addComponent<OccupiedGrid>();
  auto* jump = t->createObject("piece", &board->transform())->addComponent<ParabolicJump>();
  auto* check = board->addComponent<CheckForMoreTargetPositions>();
  board->setActive(true);
  t.frame();  // first frame: one target, checked 0.3 s later
  ASSERT_EQ(check->allTargetPositionsInChildren.size(), 1u);
  t.seconds(0.5f);
  EXPECT_EQ(check->freeTargetPositionsInChildren.size(), 1u);  // free: no fail
  // Any child placed in the cell makes it occupied, and the only target on the board is gone.
  t->createObject("stack", &cell->transform());
  jump->isJumping = true;
  check->CheckIfAnyTargetIsFree();
  // Far longer than the 0.3 s delay, so the jumping piece is what holds the failure back. Once it
  // lands, the result must follow within 0.3 s.
  t.seconds(1.0f);
  EXPECT_FALSE(root->getComponent<LevelManager>()->alreadyClearedPanel);  // still waiting
  jump->isJumping = false;
  t.seconds(0.3f);
  EXPECT_TRUE(root->getComponent<LevelManager>()->alreadyClearedPanel);
}

}  // namespace
}  // namespace Vantorel
