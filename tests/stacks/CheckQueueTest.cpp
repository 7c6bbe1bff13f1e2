// The check queue: order of checks, the watchdog, the restart of a fresh
// template, the board-full poll and locking pieces in.
#include "StackBoardFixture.h"
#include "framework/CheckForMoreTargetPositions.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/LevelManager.h"
#include "framework/MainCameraController.h"
#include "stacks/LockInStack.h"
#include "stacks/OccupiedGrid.h"

namespace Vantorel::test {
namespace {

class CheckQueue : public StackBoard {};

TEST_F(CheckQueue, RepeatedRequestsForOneCellAreCheckedOneAfterAnother) {
  CheckNeighbours* c = cell({0, 0, 0});
  CheckNeighbours* m = cell({1, 0, 0});
  CheckNeighbours* far = cell({10, 0, 0});
  pieces(c, {kBlue, kRed});
  pieces(m, kRed, 1);
  t.frame();
  // Hold the queue with a running check so the entries stand in it.
  queue->currentlyChecking = far;
  queue->AddToQueue(far);
  for (int i = 0; i < 3; ++i) queue->AddToQueue(c);
  EXPECT_EQ(queue->GetQueue(), (std::vector<CheckNeighbours*>{far, c, c, c}));
  const int started = queue->realTestCount;
  queue->RemoveFromQueue(far);
  // The first check gives the red piece away and waits; the others follow it.
  EXPECT_EQ(queue->realTestCount, started + 1);
  EXPECT_EQ(queue->currentlyChecking.get(), c);
  EXPECT_EQ(queue->GetQueue(), (std::vector<CheckNeighbours*>{c, c, c}));
  t.seconds(0.3f);
  EXPECT_EQ(queue->realTestCount, started + 1);
  t.seconds(1.0f);
  EXPECT_GE(queue->realTestCount, started + 3);
  EXPECT_EQ(colors(c), (std::vector<plat::Color>{kBlue}));
}

TEST_F(CheckQueue, ChecksWithNothingToMoveSettleInOneFrame) {
  std::vector<CheckNeighbours*> cells;
  for (int i = 0; i < 20; ++i) {
    cells.push_back(cell({static_cast<float>(i), 0, 0}));
    pieces(cells.back(), i % 2 ? kRed : kBlue, 2);
  }
  t.frame();
  for (auto* c : cells) c->StartCheckNeighbourColorsCoroutine(0, false);
  const int before = queue->realTestCount;
  t.frame();
  EXPECT_EQ(queue->realTestCount, before + 20);
  EXPECT_TRUE(queue->GetQueue().empty());
  EXPECT_FALSE(queue->currentlyChecking);
}

TEST_F(CheckQueue, TheWatchdogStopsAStuckCheckAndItsLateEndClearsNothingNewer) {
  CheckNeighbours* a = cell({0, 0, 0}, "A");
  CheckNeighbours* b = cell({1, 0, 0}, "B");
  CheckNeighbours* c = cell({5, 0, 0}, "C");
  pieces(a, {kBlue, kRed});
  pieces(b, kRed, 2);
  pieces(c, kGreen, 1);
  t.frame();
  a->timeBetweenChecks = 5;  // the pair's closing wait outlasts two polls
  a->StartCheckNeighbourColorsCoroutine(0, false);
  t.frame();
  ASSERT_EQ(queue->currentlyChecking.get(), a);
  t.seconds(1.5f);
  // Dropped after two polls without a jump, and stopped, so the flow went on.
  EXPECT_FALSE(a->IsCheckingNeighbours());
  EXPECT_GT(queue->realTestCount, 1);
  t.seconds(1.0f);
  // Newer entries for A wait behind a running check; the old routine would have ended
  // about 5.4 s after it started and removed A's newer entry.
  queue->currentlyChecking = c;
  queue->AddToQueue(c);
  queue->AddToQueue(a);
  t.seconds(4.0f);
  EXPECT_EQ(queue->GetQueue(), (std::vector<CheckNeighbours*>{c, a}));
}

TEST_F(CheckQueue, AFreshTemplateChecksItsFirstNonEmptyCellAboutASecondAfterFocus) {
  cell({0, 0, 0});
  CheckNeighbours* second = cell({3, 0, 0});
  pieces(second, kRed, 1);
  t.frame();
  t.seconds(0.7f);
  EXPECT_EQ(queue->realTestCount, 0);
  t.seconds(0.6f);
  EXPECT_EQ(queue->realTestCount, 1);
  EXPECT_EQ(queue->previouslyCheckedNeighbour.get(), second);
}

TEST_F(CheckQueue, NoChecksRunWhileTheCameraLooksAtAnotherTemplate) {
  plat::GameObject* other = t->createObject("Other Template");
  other->addComponent<ShowcaseParent>();
  plat::GameObject* rig = t->createObject("Rig", &other->transform());
  rig->addComponent<MainCameraController>();
  CheckNeighbours* c = cell({0, 0, 0});
  pieces(c, kRed, 1);
  t.frame();
  c->StartCheckNeighbourColorsCoroutine(0, false);
  t.seconds(2.0f);
  EXPECT_EQ(queue->realTestCount, 0);
  EXPECT_TRUE(queue->GetQueue().empty());
}

TEST_F(CheckQueue, TheBoardFullPollFailsOnlyWhenEveryCellHoldsSomethingAndNothingMoves) {
  auto* flow = root->addComponent<LevelManager>();
  queue->checkIfAllGridsAreFilled = true;
  CheckNeighbours* a = cell({0, 0, 0});
  CheckNeighbours* b = cell({5, 0, 0});
  CheckNeighbours* c = cell({10, 0, 0});
  pieces(a, kRed, 1);
  pieces(c, kGreen, 1);
  t.frame();
  t.seconds(2.5f);
  EXPECT_FALSE(flow->alreadyClearedPanel);  // b is empty
  pieces(b, kBlue, 1);
  // A check waiting in the queue counts as motion.
  queue->currentlyChecking = c;
  queue->AddToQueue(c);
  queue->AddToQueue(a);
  t.seconds(2.5f);
  EXPECT_FALSE(flow->alreadyClearedPanel);
  queue->RemoveFromQueue(c);
  t.seconds(1.1f);
  EXPECT_TRUE(flow->alreadyClearedPanel);
}

TEST_F(CheckQueue, ALockedInPieceSinksAtItsSpeedThenCountsOnce) {
  auto* goal = root->addComponent<CollectedStacksCounter>();
  goal->needToCollect = {10};
  CheckNeighbours* c = cell({0, 0, 0});
  plat::GameObject* p = piece(c->transform(), kRed);
  auto* lock = p->addComponent<LockInStack>();
  lock->lockedPosOffset = {0, -0.2f, 0};
  t.frame();
  const float y0 = p->transform().position().y;
  lock->LockIn();
  t.seconds(0.3f);
  EXPECT_EQ(goal->GetCurrentlyCollected(), 0);
  EXPECT_NEAR(p->transform().position().y, y0 - 0.15f, 0.02f);
  t.seconds(0.2f);
  EXPECT_EQ(goal->GetCurrentlyCollected(), 1);
  EXPECT_NEAR(p->transform().position().y, y0 - 0.2f, 0.011f);
}

}  // namespace
}  // namespace Vantorel::test

namespace Vantorel::test {
namespace {

// The board-full check of the hexagon boards sees the board as it is at each check and
// counts queued checks as motion.
TEST_F(CheckQueue, TheBoardFullCheckRecountsItsCellsAndWaitsForQueuedChecks) {
  auto* flow = root->addComponent<LevelManager>();
  CheckNeighbours* a = cell({0, 0, 0});
  CheckNeighbours* b = cell({5, 0, 0});
  auto* blocked = b->gameObject().addComponent<OccupiedGrid>();
  a->gameObject().addComponent<OccupiedGrid>();
  plat::GameObject* marker = t->createObject("OccupiedMarker", &b->transform());
  auto* check = board->addComponent<CheckForMoreTargetPositions>();
  t.frame();
  ASSERT_EQ(check->allTargetPositionsInChildren.size(), 1u);  // b is blocked at the start
  pieces(a, kRed, 1);
  t->destroyImmediate(marker);  // b is freed later
  EXPECT_FALSE(blocked->IsOccupied());
  check->CheckIfAnyTargetIsFree();
  t.seconds(0.5f);
  EXPECT_FALSE(flow->alreadyClearedPanel);
  pieces(b, kBlue, 1);
  queue->currentlyChecking = a;  // a check still to come may clear a cell
  queue->AddToQueue(a);
  check->CheckIfAnyTargetIsFree();
  t.seconds(1.0f);
  EXPECT_FALSE(flow->alreadyClearedPanel);
  queue->RemoveFromQueue(a);
  t.frame();
  check->CheckIfAnyTargetIsFree();
  t.seconds(0.5f);
  EXPECT_TRUE(flow->alreadyClearedPanel);
}

}  // namespace
}  // namespace Vantorel::test
