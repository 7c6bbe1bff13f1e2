// Full runs: detection at the top of a stack, the timed clear with its goal
// count, money and event, highlighting, the forced and hammer clears.
#include "StackBoardFixture.h"
#include "framework/CollectedPiecesCounter.h"
#include "framework/CollectedStacksCounter.h"
#include "platform/core/Prefs.h"
#include "stacks/HighlightMatchingStack.h"
#include "stacks/MergeStackButton.h"

namespace Vantorel::test {
namespace {

class FullRunClear : public StackBoard {
 protected:
  void SetUp() override {
    StackBoard::SetUp();
    goal = root->addComponent<CollectedStacksCounter>();
    goal->needToCollect = {100};
  }
  // Lands a piece of a colour on top of the cell, as a merge does.
  void land(CheckNeighbours* c, const plat::Color& col) {
    plat::GameObject* p = piece(c->transform(), col);
    p->getComponent<ParabolicJump>()->SimpleMove(p->transform().position(), false);
  }
  CollectedStacksCounter* goal = nullptr;
};

TEST_F(FullRunClear, TheEleventhPieceClearsTheRunOnePieceEveryTwentiethOfASecond) {
  CheckNeighbours* c = cell({0, 0, 0});
  CheckNeighbours* other = cell({5, 0, 0});
  pieces(c, kRed, 10);
  int events = 0, piecesGoneAtEvent = -1;
  t.frame();
  const int checksBefore = queue->realTestCount;
  c->OnRemovedMatchingStackElements.addListener([&] {
    ++events;
    piecesGoneAtEvent = goal->GetCurrentlyCollected();
  });
  land(c, kRed);
  t.seconds(0.4f);
  t.frame();
  EXPECT_TRUE(c->IsMatchingStacks());
  EXPECT_EQ(count(c), 0);  // all eleven left the cell at once
  EXPECT_EQ(goal->GetCurrentlyCollected(), 1);
  t.seconds(0.25f);
  EXPECT_GE(goal->GetCurrentlyCollected(), 5);
  EXPECT_LE(goal->GetCurrentlyCollected(), 7);
  t.seconds(0.3f);
  EXPECT_EQ(events, 1);
  EXPECT_EQ(piecesGoneAtEvent, 11);  // raised with the eleventh
  EXPECT_EQ(c->latestMatchedColor, kRed);
  t.seconds(0.1f);
  EXPECT_FALSE(c->IsMatchingStacks());
  // The landing's own requests find the piece already off the cell; the clear's end asks
  // for one check of every cell of the board.
  EXPECT_EQ(queue->realTestCount, checksBefore + 2);
  EXPECT_EQ(queue->previouslyCheckedNeighbour.get(), other);
}

TEST_F(FullRunClear, OnlyAFullTopRunIsCleared) {
  struct Case {
    std::vector<plat::Color> stack;  // bottom first; the last piece lands
    std::vector<plat::Color> left;
  };
  std::vector<plat::Color> blueUnderTwelveRed(3, kBlue), twelveRed(12, kRed);
  blueUnderTwelveRed.insert(blueUnderTwelveRed.end(), twelveRed.begin(), twelveRed.end());
  // A full green run below a short red top run stays: only the top run counts.
  std::vector<plat::Color> greenUnderRed(11, kGreen);
  greenUnderRed.insert(greenUnderRed.end(), {kRed, kRed});
  std::vector<plat::Color> shades(10, plat::Color(0.8f, 0.1f, 0.1f, 1));
  shades.push_back(plat::Color(0.84f, 0.06f, 0.14f, 1));
  Case cases[] = {
      {blueUnderTwelveRed, {kBlue, kBlue, kBlue}},
      {greenUnderRed, greenUnderRed},
      {shades, {}},
  };
  float x = 0;
  for (const auto& k : cases) {
    CheckNeighbours* c = cell({x, 0, 0});
    x += 5;
    for (size_t i = 0; i + 1 < k.stack.size(); ++i) piece(c->transform(), k.stack[i]);
    t.frame();
    land(c, k.stack.back());
    t.seconds(1.5f);
    EXPECT_EQ(colors(c), k.left);
  }
}

TEST_F(FullRunClear, AHighlightOnlyCellShowsItsRunUntilTheMergeButtonClearsIt) {
  CheckNeighbours* c = cell({0, 0, 0});
  c->canMatchStackOnThisGrid = false;
  c->canHighlightThisGrid = true;
  auto* hl = c->gameObject().addComponent<HighlightMatchingStack>();
  plat::GameObject* marker = t->createObject("Marker");
  hl->highlightPrefab = marker;
  pieces(c, kRed, 10);
  t.frame();
  ASSERT_TRUE(hl->currentHighlightObject);
  EXPECT_FALSE(hl->currentHighlightObject->activeSelf());
  land(c, kRed);
  t.seconds(0.5f);
  EXPECT_TRUE(hl->currentHighlightObject->activeSelf());
  EXPECT_EQ(count(c), 11);
  auto* button = t->createObject("Merge", &root->transform())->addComponent<MergeStackButton>();
  t.frame();
  button->MergeStack();
  t.seconds(1.0f);
  EXPECT_EQ(count(c), 0);
  EXPECT_FALSE(hl->currentHighlightObject->activeSelf());
}

TEST_F(FullRunClear, TheHammerRemovesEveryPieceTopFirst) {
  CheckNeighbours* c = cell({0, 0, 0});
  pieces(c, {kBlue, kRed, kGreen});
  t.frame();
  plat::Transform* top = c->transform().child(2);
  c->StartRemovingAllPiecesInStack();
  EXPECT_EQ(count(c), 0);
  EXPECT_EQ(c->latestMatchedColor, kGreen);
  EXPECT_EQ(colorOf(top), kGreen);
  t.seconds(0.2f);
  EXPECT_EQ(c->latestMatchedColor, kBlue);
  EXPECT_EQ(goal->GetCurrentlyCollected(), 3);
}

TEST_F(FullRunClear, MoneyEarnedByClearsIsStored) {
  root->setName("#3 Sort Coins Zedi Vuzeruro");
  auto* money = t->createObject("Money", &root->transform())->addComponent<CollectedPiecesCounter>();
  CheckNeighbours* c = cell({0, 0, 0});
  pieces(c, kRed, 10);
  t.frame();
  const std::string key = money->StorageKey();
  land(c, kRed);
  t.seconds(1.2f);
  EXPECT_EQ(money->GetCurrentMoneyCount(), 11);
  EXPECT_EQ(plat::Prefs::getInt(key, 0), 11);
}

}  // namespace
}  // namespace Vantorel::test
