// The piece jump: arc heights and durations, straight moves, the landing hooks
// and the card flip.
#include <algorithm>
#include <cmath>

#include "StackBoardFixture.h"
#include "MathPrinters.h"
#include "platform/core/Time.h"
#include "stacks/HighlightMatchingStack.h"
#include "stacks/JumpFlip.h"

namespace Vantorel::test {
namespace {

// Flies single pieces frame by frame and compares their path and landing time with the arc
// formula, then lands pieces on cells and watches which checks follow. A landing shows its effect
// in two places: the highlight marker of the cell joined, and the check queue, which is held up by
// a running check so that its entries can be read. The flip of a card is timed in the same
// frame-driven way.
class PieceJump : public StackBoard {
 protected:
  ParabolicJump* loosePiece(const plat::Vec3& at, const std::string& name = "Piece") {
    plat::GameObject* g = t->createObject(name);
    g->transform().setPosition(at);
    return g->addComponent<ParabolicJump>();
  }
  // Highest point above the straight line and landing time of one jump.
  struct Flight {
    float peakAboveLine = 0;
    float landedAfter = -1;
  };
  // Starts the jump and steps frames until the piece reports that it has landed, for at most 199
  // frames. The from argument only serves the reference line, so it must equal the piece's
  // position at the call. If the piece does not land in that span, landedAfter stays at -1.
  Flight fly(ParabolicJump* j, const plat::Vec3& from, const plat::Vec3& to) {
    Flight f;
    j->SimpleJump(to, false);
    for (int i = 1; i < 200 && j->IsJumping(); ++i) {
      t.frame();
      const plat::Vec3 p = j->transform().position();
      // The last frame can run past the duration, so the share is held at 1 and the reference line
      // ends at the target.
      const float tt = std::clamp((plat::Time::time() - j->startTime) / j->jumpDuration, 0.0f, 1.0f);
      const float lineY = from.y + (to.y - from.y) * tt;
      // Measuring against the sloping line, not the ground, keeps a height difference between
      // start and target out of the peak.
      f.peakAboveLine = std::max(f.peakAboveLine, p.y - lineY);
      if (!j->IsJumping()) f.landedAfter = static_cast<float>(i) * kFrame;
    }
    return f;
  }
};

TEST_F(PieceJump, ArcHeightGrowsWithDistanceAndCoversHalfTheDrop) {
  struct Case {
    plat::Vec3 from, to;
    float height;
  } cases[] = {
      {{0, 0, 0}, {5, 0, 0}, 2.5f},    // 1 + 0.5 * 3
      {{0, 10, 0}, {0, 0, 0}, 5.0f},   // straight down: half the drop
      {{0, 0, 0}, {20, 0, 0}, 4.0f},   // capped at the maximum
      {{0, 0, 0}, {0, 0, 0}, 1.0f},    // no distance: the minimum
  };
  for (const auto& c : cases) {
    EXPECT_NEAR(ParabolicJump::ArcHeight(c.from, c.to, 1, 4), c.height, 1e-5f);
    const plat::Vec3 mid = ParabolicJump::CalculateJumpArc(c.from, c.to, c.height, 0.5f);
    // The arc at half time lies its full height above the midpoint. For the drop from 10 to 0 the
    // midpoint is 5, and 5 more puts the piece at 10.
    EXPECT_NEAR(mid.y - (c.from.y + c.to.y) * 0.5f, c.height, 1e-4f);
  }
  // The routine follows the same arc and lands after the duration.
  ParabolicJump* j = loosePiece({0, 0, 0});
  t.frame();
  const Flight f = fly(j, {0, 0, 0}, {5, 0, 0});
  EXPECT_NEAR(f.peakAboveLine, 2.5f, 0.05f);
  // A landing is only noticed at a whole frame, hence the tolerance of one and a half frames.
  EXPECT_NEAR(f.landedAfter, 0.4f, 1.5f * kFrame);
  plat::expectNear(j->transform().position(), {5, 0, 0}, 1e-5f);
}

TEST_F(PieceJump, NutPiecesLandAfterAFifteenthOfASecondAtEveryJump) {
  ParabolicJump* j = loosePiece({0, 0, 0}, "Grid_Nut2 (3)");
  t.frame();
  // The second jump starts where the first one ended, from x 1 to x 2, so a short duration that
  // held for the first jump only would fail here.
  for (int jump = 0; jump < 2; ++jump) {
    const Flight f = fly(j, j->transform().position(), {static_cast<float>(jump + 1), 0, 0});
    EXPECT_NEAR(f.landedAfter, 0.15f, 1.5f * kFrame) << "jump " << jump;
  }
}

TEST_F(PieceJump, StraightMovesGoAtTheirSpeedAndSnapWhenTheDurationEnds) {
  struct Case {
    // One unit takes 0.2 seconds, which is five units a second. In the 0.4 seconds of a move the
    // piece covers two units, so a distance of 3 leaves the last unit to the snap.
    float distance, coveredBeforeSnap;
  } cases[] = {{1, 1}, {3, 2}};
  for (const auto& c : cases) {
    ParabolicJump* j = loosePiece({0, 0, 0});
    j->simplyMovingWithoutJump = true;
    t.frame();
    j->SimpleJump({c.distance, 0, 0}, false);
    float reached = -1, covered = 0;
    int frames = 0;
    while (j->IsJumping() && frames < 100) {
      // Taken before the frame runs, so after the loop it holds the position just before the snap.
      covered = j->transform().position().x;
      t.frame();
      ++frames;
      // Keeps the first arrival only, and only while the move still runs. A piece that gets there
      // by the final snap leaves the value at -1.
      if (reached < 0 && std::fabs(j->transform().position().x - c.distance) < 1e-4f && j->IsJumping())
        reached = static_cast<float>(frames) * kFrame;
    }
    EXPECT_NEAR(covered, c.coveredBeforeSnap, 0.1f) << c.distance;
    EXPECT_NEAR(static_cast<float>(frames) * kFrame, 0.4f, 1.5f * kFrame) << c.distance;
    // The short move arrives halfway through and still counts as jumping until the duration ends.
    if (c.distance == 1) {
      EXPECT_NEAR(reached, 0.2f, 1.5f * kFrame);
    }
    EXPECT_FLOAT_EQ(j->transform().position().x, c.distance);
  }
}

TEST_F(PieceJump, ALandingOnTopChecksTheRunThenAsksForTheCellLeftAndTheCellJoined) {
  CheckNeighbours* from = cell({0, 0, 0}, "From");
  CheckNeighbours* to = cell({3, 0, 0}, "To");
  CheckNeighbours* busy = cell({9, 0, 0}, "Busy");
  // A highlight-only cell: the full-run check shows its marker and keeps the pieces.
  to->canMatchStackOnThisGrid = false;
  to->canHighlightThisGrid = true;
  auto* hl = to->gameObject().addComponent<HighlightMatchingStack>();
  hl->highlightPrefab = t->createObject("Marker");
  pieces(to, kRed, 10);
  plat::GameObject* p = piece(from->transform(), kRed);
  t.frame();
  // Hold the queue with a running check so the two requests stay in it, in order.
  queue->currentlyChecking = busy;
  queue->AddToQueue(busy);
  auto* jump = p->getComponent<ParabolicJump>();
  // The test moves the piece by hand, so it also has to record the cell left; the request for that
  // cell depends on it.
  jump->parentAtStartOfJump = &from->transform();
  // The new parent is set before the jump, which makes the piece the last child, above the ten
  // already there.
  p->transform().setParent(&to->transform(), true);
  jump->SimpleJump(to->transform().position() + plat::Vec3::up() * 0.104f * 10, false);
  // Just past the 0.4 seconds of the jump, so the landing has happened but little else has.
  t.seconds(0.42f);
  EXPECT_TRUE(hl->currentHighlightObject->activeSelf());  // the full-run check of the cell joined found 11
  t.frame();
  const auto q = queue->GetQueue();
  ASSERT_EQ(q.size(), 3u);
  EXPECT_EQ(q[1], from);
  EXPECT_EQ(q[2], to);
}

TEST_F(PieceJump, APieceLandingBelowTheTopTriggersNoHook) {
  CheckNeighbours* to = cell({0, 0, 0});
  pieces(to, kRed, 10);
  plat::GameObject* p = piece(to->transform(), kRed);
  // As the first child the piece has ten others above it, so it lands without being the top one.
  p->transform().setSiblingIndex(0);
  t.frame();
  p->getComponent<ParabolicJump>()->SimpleJump({0, 0, 0}, false);
  t.seconds(0.5f);
  EXPECT_FALSE(to->IsMatchingStacks());
  EXPECT_TRUE(queue->GetQueue().empty());
}

TEST_F(PieceJump, AFlipRisesTwoUnitsHalfTurningAndComesBackDown) {
  plat::GameObject* card = t->createObject("Card");
  auto* flip = card->addComponent<JumpFlip>();
  t.frame();
  flip->JumpAndFlipObject();
  flip->JumpAndFlipObject();  // ignored while one runs
  t.seconds(0.5f);
  EXPECT_NEAR(card->transform().position().y, 2, 0.05f);
  // Both waits add up to 1.02 seconds, just over the one second of a flip with its top at the
  // middle.
  t.seconds(0.52f);
  EXPECT_FALSE(flip->isJumping);
  EXPECT_NEAR(card->transform().position().y, 0, 1e-5f);
  EXPECT_NEAR(plat::Quat::angle(card->transform().localRotation(), plat::Quat::angleAxis(180, plat::Vec3::up())), 0,
              0.01f);
}

}  // namespace
}  // namespace Vantorel::test
