// Tap selection: lifting a top run, dropping it, sending it to another cell,
// refusals and the room of the target.
#include "StackBoardFixture.h"
#include "framework/HideColor.h"
#include "framework/RotateConstantly.h"
#include "stacks/GridChildrenAreSelectable.h"
#include "stacks/SelectableAfterPlaced.h"

namespace Vantorel::test {
namespace {

// The tests build their cells with sortCell, step one frame before the first tap, then judge the
// outcome by the pieces' heights, colours, counts or flags once enough time has run.
class TapSelection : public StackBoard {
 protected:
  void SetUp() override {
    StackBoard::SetUp();
    camera();
  }
  // Builds a cell whose pieces already lie in their places, the first colour at the bottom. An
  // empty list gives an empty cell that can serve as a target.
  GridChildrenAreSelectable* sortCell(const plat::Vec3& pos, const std::vector<plat::Color>& bottomFirst) {
    CheckNeighbours* c = cell(pos);
    auto* g = c->gameObject().addComponent<GridChildrenAreSelectable>();
    for (const auto& col : bottomFirst) {
      plat::GameObject* p = piece(c->transform(), col);
      // The piece is already a child here, so the count includes it and slots start at 1: the
      // first piece rests at 0.104, the third at 0.312.
      p->transform().setPosition(g->GetPos(static_cast<int>(c->transform().childCount())));
      p->addComponent<SelectableAfterPlaced>();
    }
    return g;
  }
  // Adds up the levitating flags as 0 or 1. Every child must carry SelectableAfterPlaced, since
  // the pointer is used without a check.
  static int lifted(const GridChildrenAreSelectable* g) {
    int n = 0;
    for (plat::Transform* p : g->transform().children()) n += p->getComponent<SelectableAfterPlaced>()->IsLevitating();
    return n;
  }
  // Calls the cell's handler directly instead of tapping the screen, then runs 0.3 s so the lift
  // or drop has ended before the test looks.
  void tapCell(GridChildrenAreSelectable* g) {
    g->OnTap(true);
    t.seconds(0.3f);
  }
};

TEST_F(TapSelection, ATapLiftsTheTopRunAndASecondTapDropsIt) {
  auto* a = sortCell({0, 0, 0}, {kBlue, kRed, kRed});
  t.frame();
  tapAt(a->transform().position());
  t.seconds(0.3f);
  EXPECT_EQ(lifted(a), 2);
  // The third piece rests at 0.312 and a lift adds one unit, so it hovers at 1.312.
  EXPECT_NEAR(a->transform().child(2)->position().y, 0.104f * 3 + 1, 1e-4f);
  tapAt(a->transform().position());
  t.seconds(0.3f);
  EXPECT_EQ(lifted(a), 0);
  EXPECT_NEAR(a->transform().child(2)->position().y, 0.104f * 3, 1e-4f);
}

TEST_F(TapSelection, TheRunJumpsOntoAnEmptyOrSameColourCellAndOtherCellsRefuse) {
  auto* a = sortCell({0, 0, 0}, {kBlue, kRed, kRed});
  auto* same = sortCell({3, 0, 0}, {kGreen, kRed});
  auto* nearly = sortCell({-3, 0, 0}, {plat::Color(1, 0.02f, 0, 1)});
  t.frame();
  tapCell(a);
  tapCell(nearly);  // not exactly the same colour: the selection drops
  EXPECT_EQ(lifted(a), 0);
  EXPECT_EQ(count(nearly->getComponent<CheckNeighbours>()), 1);
  // The refusal dropped the run, so it must be lifted again before it can be sent.
  tapCell(a);
  tapCell(same);
  t.seconds(1.0f);
  EXPECT_EQ(colors(same->getComponent<CheckNeighbours>()), (std::vector<plat::Color>{kGreen, kRed, kRed, kRed}));
  EXPECT_EQ(colors(a->getComponent<CheckNeighbours>()), (std::vector<plat::Color>{kBlue}));
  // Two reds landing on two pieces make four, which must rest at 0.104, 0.208, 0.312 and 0.416
  // with no gap.
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(same->transform().child(static_cast<size_t>(i))->position().y, 0.104f * static_cast<float>(i + 1), 1e-4f);
}

TEST_F(TapSelection, OneLiftedPieceStillSendsTheWholeRunAndOnlyLiftedPiecesComeDown) {
  auto* a = sortCell({0, 0, 0}, {kRed, kRed, kRed});
  a->onlyOneCanBeSelectedAtOnce = true;
  auto* empty = sortCell({3, 0, 0}, {});
  t.frame();
  tapCell(a);
  EXPECT_EQ(lifted(a), 1);
  tapCell(a);  // dropping touches the lifted piece only
  EXPECT_EQ(lifted(a), 0);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(a->transform().child(static_cast<size_t>(i))->position().y, 0.104f * static_cast<float>(i + 1), 1e-4f);
  // Again one piece is lifted, yet all three reds must arrive in the empty cell.
  tapCell(a);
  tapCell(empty);
  t.seconds(1.0f);
  EXPECT_EQ(count(empty->getComponent<CheckNeighbours>()), 3);
}

TEST_F(TapSelection, ATargetWithRoomForTwoTakesTwoAndTheThirdFallsBack) {
  auto* a = sortCell({0, 0, 0}, {kBlue, kRed, kRed, kRed});
  auto* target = sortCell({3, 0, 0}, {kRed});
  // One piece is there already, so a limit of 3 leaves room for two of the three lifted reds. The
  // third must land back on the blue piece, at 0.208.
  target->getComponent<CheckNeighbours>()->maxCountOfStackChildren = 3;
  t.frame();
  tapCell(a);
  EXPECT_EQ(lifted(a), 3);
  tapCell(target);
  t.seconds(1.0f);
  EXPECT_EQ(count(target->getComponent<CheckNeighbours>()), 3);
  EXPECT_EQ(colors(a->getComponent<CheckNeighbours>()), (std::vector<plat::Color>{kBlue, kRed}));
  EXPECT_EQ(lifted(a), 0);
  EXPECT_NEAR(a->transform().child(1)->position().y, 0.104f * 2, 1e-4f);
}

TEST_F(TapSelection, TapsOnCellsWaitWhilePiecesSpinOrJump) {
  auto* a = sortCell({0, 0, 0}, {kRed});
  t.frame();
  auto* spin = a->transform().child(0)->gameObject().addComponent<RotateConstantly>();
  spin->StartToRotate();
  tapCell(a);
  EXPECT_EQ(lifted(a), 0);
  // The spin ends before the jump flag is set, so the second refusal can come from the jump alone.
  spin->StopRotating();
  a->transform().child(0)->getComponent<ParabolicJump>()->isJumping = true;
  tapCell(a);
  EXPECT_EQ(lifted(a), 0);
}

TEST_F(TapSelection, CoveredPiecesAreRevealedAsTheRunAboveThemLeaves) {
  // Below the run: revealed when the run's last piece leaves.
  auto* a = sortCell({0, 0, 0}, {kBlue, kRed, kRed});
  auto* below = a->transform().child(0)->gameObject().addComponent<HideColor>();
  below->isHidingColor = true;
  auto* empty = sortCell({3, 0, 0}, {});
  // Inside the run: the run stops there, revealed.
  auto* b = sortCell({0, 0, 3}, {kGreen, kGreen, kGreen});
  // The hidden piece has the same green as its neighbours, so only its hiding can end the run: the
  // top piece leaves alone and two stay.
  auto* inside = b->transform().child(1)->gameObject().addComponent<HideColor>();
  inside->isHidingColor = true;
  auto* other = sortCell({3, 0, 3}, {});
  t.frame();
  tapCell(a);
  tapCell(empty);
  t.seconds(1.0f);
  EXPECT_FALSE(below->isHidingColor);
  EXPECT_EQ(count(empty->getComponent<CheckNeighbours>()), 2);
  tapCell(b);
  tapCell(other);
  t.seconds(1.0f);
  EXPECT_FALSE(inside->isHidingColor);
  EXPECT_EQ(count(other->getComponent<CheckNeighbours>()), 1);
  EXPECT_EQ(count(b->getComponent<CheckNeighbours>()), 2);
}

}  // namespace
}  // namespace Vantorel::test
