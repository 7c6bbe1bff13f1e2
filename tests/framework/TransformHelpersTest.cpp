// Transform helpers and small effects: the 60-degree turntable, the wobble,
// the follower's reach, colour covers, set-up transforms and the list shuffle.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "MainCameraFixture.h"
#include "MathPrinters.h"
#include "TestRuntime.h"
#include "framework/FollowObject.h"
#include "framework/HideColor.h"
#include "framework/ListExtensions.h"
#include "framework/Rotate.h"
#include "framework/RotateAndMoveAround.h"
#include "framework/SetTransformOnEnable.h"
#include "framework/Shaking_Obj.h"
#include "framework/ShowcaseParent.h"
#include "framework/UnparentOnEnable.h"
#include "platform/anim/Animation.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/CheckNeighboursQueue.h"
#include "stacks/ParabolicJump.h"

namespace Vantorel {
namespace {

using plat::Quat;
using plat::Vec2;
using plat::Vec3;

// ---------------------------------------------------------------- turntable

TEST(Turntable, SnapsToTheNearestSixtyDegreeStepWithHalvesToEven) {
  struct Case {
    float angle, snapped;
  };
  // The angle is divided by 60 and rounded, with halves going to the even step: 90 is 1.5 steps
  // and gives 2, so 120, while 150 is 2.5 steps and also gives 2. 359 rounds to 360 and is not
  // wrapped to 0.
  const Case cases[] = {{89, 60}, {91, 120}, {90, 120}, {30, 0}, {150, 120}, {210, 240}, {0, 0}, {359, 360}};
  for (const Case& c : cases) EXPECT_FLOAT_EQ(Rotate::SnappedAngle(c.angle, 60), c.snapped) << c.angle;
}

// A board of two children 4 units apart vertically, seen from -Z, in a stack template.
class TurntableBoard : public ::testing::Test {
 protected:
  void SetUp() override {
    test::portraitMainCamera(t, {0, 0, -20});
    root = t->createObject("Sort Hexa");
    root->addComponent<ShowcaseParent>();
    t->createObject("Queue", &root->transform())->addComponent<CheckNeighboursQueue>();
    board = t->createObject("Board", &root->transform());
    // The two children give the board its height on the screen. A press at the middle, y = 1170,
    // falls within it, while 2300 and 20 lie outside.
    t->createObject("Top", &board->transform())->transform().setLocalPosition({0, 2, 0});
    t->createObject("Bottom", &board->transform())->transform().setLocalPosition({0, -2, 0});
    rotate = board->addComponent<Rotate>();
    input();
    t.frame();
  }
  plat::InputModule& input() { return t->module<plat::InputModule>(); }
  float yAngle() const { return board->transform().eulerAngles().y; }
  // Presses and moves in separate frames, so that the component sees the starting point before the
  // movement. The button stays down, and a test that needs the release must do it itself.
  void drag(Vec2 from, float dx) {
    input().pressMouse(0, from);
    t.frame();
    input().moveMouse(Vec2(from.x + dx, from.y));
    t.frame();
  }
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* root = nullptr;
  plat::GameObject* board = nullptr;
  Rotate* rotate = nullptr;
};

TEST_F(TurntableBoard, ADragAtTheBoardsHeightTurnsItAndReleaseSettlesOnAStep) {
  drag({540, 1170}, 540);  // half the screen width: one degree at drag speed 2
  EXPECT_TRUE(rotate->isDragging);
  EXPECT_NEAR(yAngle(), 1, 0.01f);
  // Sets the angle directly while the button is held, so the snap on release starts from a known
  // 89 degrees, which is 1.48 steps and settles on 60.
  board->transform().setRotation(Quat::euler(0, 89, 0));
  input().releaseMouse(0);
  t.seconds(2);
  EXPECT_NEAR(yAngle(), 60, 0.01f);
  board->transform().setRotation(Quat::euler(0, 91, 0));
  // Snaps without a drag: 91 degrees is just over 1.5 steps, so the board goes on to 120.
  rotate->SnapRotation();
  t.seconds(2);
  EXPECT_NEAR(yAngle(), 120, 0.01f);
}

TEST_F(TurntableBoard, APressAboveOrBelowTheBoardDoesNotTurnItButReleaseStillSnaps) {
  for (float y : {2300.0f, 20.0f}) {
    board->transform().setRotation(Quat::euler(0, 50, 0));
    // The target must be set along with the rotation. On the second pass the release before has
    // left a target of 60, and the board would turn towards it during the drag.
    rotate->targetRotation = Quat::euler(0, 50, 0);
    drag({540, y}, 300);
    EXPECT_FALSE(rotate->isDragging) << y;
    EXPECT_NEAR(yAngle(), 50, 0.5f) << y;
    input().releaseMouse(0);
    t.frame();
  }
  t.seconds(2);
  // 50 degrees is 0.83 of a step, so the release snaps to 60 even though no drag was accepted.
  EXPECT_NEAR(yAngle(), 60, 0.01f);
}

TEST_F(TurntableBoard, HeldPressesWaitWhileAPieceOfTheTemplateJumps) {
  // The piece hangs under the template root and not under the board, so a jump anywhere in the
  // template holds the board still.
  auto* jump = t->createObject("Piece", &root->transform())->addComponent<ParabolicJump>();
  jump->isJumping = true;
  drag({540, 1170}, 540);
  EXPECT_FALSE(rotate->isDragging);
  EXPECT_NEAR(yAngle(), 0, 0.01f);
}

// ---------------------------------------------------------------- wobble

TEST(Wobble, WithZeroRangesTheObjectStaysOnItsPose) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* piece = t->createObject("Piece");
  // The pose is set before the component is added and starts, so this is the one that it wobbles
  // around.
  piece->transform().setPosition({1, 2, 3});
  piece->transform().setRotation(Quat::euler(10, 20, 30));
  auto* w = piece->addComponent<RotateAndMoveAround>();
  w->canRotateAtStart = true;
  t.frames(30);
  EXPECT_TRUE(w->isRotating);
  plat::expectNear(piece->transform().position(), Vec3(1, 2, 3), 1e-5f);
  EXPECT_LT(Quat::angle(piece->transform().rotation(), Quat::euler(10, 20, 30)), 0.01f);
  // Standing still does not end the wobble: the timer that picks new targets keeps running.
  EXPECT_TRUE(w->isInvoking("SelectNewTargets"));
}

TEST(Wobble, ItWandersWithinItsRangesAndGoesBackOnStop) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* piece = t->createObject("Piece");
  piece->transform().setPosition({1, 2, 3});
  auto* w = piece->addComponent<RotateAndMoveAround>();
  // The ranges are offsets from the starting pose, not world positions. Around (1, 2, 3) they
  // allow x from 0.5 to 1.5 and y from 2 to 2.2, and z stays at 3.
  w->minPos = Vec3(-0.5f, 0, 0);
  w->maxPos = Vec3(0.5f, 0.2f, 0);
  w->minRot = Vec3(-10, -10, 0);
  w->maxRot = Vec3(10, 10, 0);
  t.frame();
  w->StartToRotateAndMove();
  bool moved = false;
  for (int i = 0; i < 200; ++i) {
    t.frame();
    const Vec3 off = piece->transform().position() - Vec3(1, 2, 3);
    EXPECT_LE(std::abs(off.x), 0.5f + 1e-4f);
    EXPECT_GE(off.y, -1e-4f);
    EXPECT_LE(off.y, 0.2f + 1e-4f);
    EXPECT_NEAR(off.z, 0, 1e-4f);
    // Without this check an object that never moved would pass all the limits above.
    moved = moved || off.magnitude() > 0.05f;
  }
  EXPECT_TRUE(moved);
  w->StopRotatingAndMoving();
  t.frames(5);
  // Stopping puts back the starting position and rotation wherever the wobble had got to.
  plat::expectNear(piece->transform().position(), Vec3(1, 2, 3), 1e-6f);
  EXPECT_EQ(piece->transform().rotation(), Quat::identity());
}

TEST(Wobble, TargetsChangeWithinTwoSecondsEvenWhenNeverReached) {
  plat::test::TestRuntime t{1, 0.02f};
  auto* w = t->createObject("Piece")->addComponent<RotateAndMoveAround>();
  w->minPos = Vec3(-5, -5, -5);
  w->maxPos = Vec3(5, 5, 5);
  // With both speeds at zero the targets are not reached, so the change seen below must come from
  // the timer and not from arriving.
  w->movementSpeed = 0;
  w->rotationSpeed = 0;
  t.frame();
  w->StartToRotateAndMove();
  const Vec3 first = w->targetPosition;
  t.seconds(2.05f);
  EXPECT_NE(w->targetPosition, first);
}

// ---------------------------------------------------------------- follower

TEST(Follower, AdoptsTheLastCellWithinReachAndKeepsItsOffset) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* boardObj = t->createObject("Board");
  // Cells are made under the same board as the slot and carry CheckNeighbours, which marks them as
  // something to follow.
  auto cell = [&](const std::string& n, const Vec3& at) {
    plat::GameObject* c = t->createObject(n, &boardObj->transform());
    c->transform().setPosition(at);
    c->addComponent<CheckNeighbours>();
    return c;
  };
  // At distance 1.0 this cell is nearer than Edge at 1.19, yet Edge is adopted because it comes
  // later. The order of creation therefore matters in this test.
  cell("Near", {0, 1.0f, 0});
  plat::GameObject* edge = cell("Edge", {1.19f, 0, 0});   // within |offset| + 0.2 = 1.2
  cell("Beyond", {-1.21f, 0, 0});
  plat::GameObject* slot = t->createObject("Slot", &boardObj->transform());
  auto* f = slot->addComponent<FollowObject>();
  // The offset sets both the reach and the distance kept, so it has to be in place before the
  // first frame looks for a cell.
  f->followOffset = Vec3(0, 0, 1);
  t.frame();
  EXPECT_EQ(f->objectToFollow.get(), &edge->transform()) << "the last cell in reach wins";
  edge->transform().setPosition({4, 0, 0});
  t.frame();
  // The cell at (4, 0, 0) plus the offset (0, 0, 1).
  plat::expectNear(slot->transform().position(), Vec3(4, 0, 1), 1e-6f);
}

TEST(Follower, RemovesItsObjectWhenNoCellIsInReach) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* boardObj = t->createObject("Board");
  plat::GameObject* c = t->createObject("Far cell", &boardObj->transform());
  // The reach is 1 + 0.2 = 1.2, measured from the slot itself, so 1.3 is too far. Measured from
  // the slot plus its offset, the cell would be 0.3 away and would be adopted.
  c->transform().setPosition({0, 1.3f, 0});
  c->addComponent<CheckNeighbours>();
  plat::GameObject* slot = t->createObject("Slot", &boardObj->transform());
  slot->addComponent<FollowObject>()->followOffset = Vec3(0, 1, 0);
  plat::Ref<plat::GameObject> ref(slot);
  t.frames(2);
  EXPECT_FALSE(ref);
}

// ---------------------------------------------------------------- covers and set-up

TEST(ColourCover, TheCoverShowsWhileHiddenAndPlaysItsRevealOnce) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* cover = t->createObject("Cover");
  auto* reveal = cover->addComponent<plat::Animation>();
  // With automatic play off, the animation can be running just because ShowColor started it.
  reveal->setPlayAutomatically(false);
  reveal->setClip(std::make_shared<plat::AnimationClip>("reveal", 0.5f));
  auto* h = t->createObject("Piece")->addComponent<HideColor>();
  h->hideColorObject = cover;
  h->isHidingColor = true;
  cover->setActive(false);
  t.frame();
  EXPECT_TRUE(cover->activeSelf());
  h->ShowColor();
  EXPECT_FALSE(h->isHidingColor);
  EXPECT_TRUE(reveal->isPlaying());
  // Stopped by hand so that a second start would show up in the check below.
  reveal->stop();
  h->ShowColor();
  EXPECT_FALSE(reveal->isPlaying()) << "a shown colour is not revealed again";
  // The update follows the flag in both directions: the first frame switched the cover on, and now
  // that the colour is shown it is switched off.
  h->UpdateColorHider();
  EXPECT_FALSE(cover->activeSelf());
}

TEST(SetUpTransforms, ScaleIsSetFreeOfTheParentAndOnlyOnceWhenAsked) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* parent = t->createObject("Parent");
  parent->transform().setLocalScale({2, 2, 2});
  plat::GameObject* child = t->createObject("Child", &parent->transform());
  // The component acts when it is enabled, so the child stays inactive until its fields are filled
  // in.
  child->setActive(false);
  auto* s = child->addComponent<SetTransformOnEnable>();
  // The scale is meant in world terms, and the zero and negative parts come out as 1. Under a
  // parent of scale 2, (0, 3, -1) gives a world scale of (1, 3, 1), which is a local scale of
  // (0.5, 1.5, 0.5).
  s->scaleAtStart = Vec3(0, 3, -1);
  s->rotationAtStart = Vec3(0, 90, 0);
  child->setActive(true);
  EXPECT_EQ(child->transform().parent(), &parent->transform());
  plat::expectNear(child->transform().lossyScale(), Vec3(1, 3, 1), 1e-5f);
  EXPECT_NEAR(child->transform().eulerAngles().y, 90, 1e-3f);
  EXPECT_TRUE(s->isExecuted);

  plat::GameObject* again = t->createObject("Again", &parent->transform());
  again->setActive(false);
  auto* once = again->addComponent<SetTransformOnEnable>();
  once->executeOnlyOnce = true;
  // Marked as already done, so switching the object on must leave its local scale at 1 and ignore
  // the 5.
  once->isExecuted = true;
  once->scaleAtStart = Vec3(5, 5, 5);
  again->setActive(true);
  plat::expectNear(again->transform().localScale(), Vec3(1, 1, 1), 1e-6f);

  plat::GameObject* loose = t->createObject("Loose", &parent->transform());
  // Under the parent's scale of 2 this is a local x of 1.5. Leaving the parent must keep the world
  // position of 3, not the local value.
  loose->transform().setPosition({3, 0, 0});
  loose->setActive(false);
  loose->addComponent<UnparentOnEnable>();
  loose->setActive(true);
  EXPECT_EQ(loose->transform().parent(), nullptr);
  plat::expectNear(loose->transform().position(), Vec3(3, 0, 0), 1e-5f);

  // Children that leave while their parent is being switched on.
  parent->setActive(false);
  // Made under an inactive parent, so they are not enabled until the parent is switched on, and
  // then all within one call.
  for (const char* n : {"A", "B", "C"})
    t->createObject(n, &parent->transform())->addComponent<UnparentOnEnable>();
  // Each child removes itself from the list that is being walked. A plain walk by index would skip
  // B once A had left.
  parent->setActive(true);
  t.frame();
  for (const char* n : {"A", "B", "C"}) {
    plat::GameObject* g = t->find(n);
    ASSERT_NE(g, nullptr) << n;
    EXPECT_EQ(g->transform().parent(), nullptr) << n;
  }
}

TEST(Shake, AShakeMovesTheObjectAndEndsWhereItStarted) {
  plat::test::TestRuntime t{1, 0.02f};
  plat::GameObject* go = t->createObject("Shaker");
  // A starting point away from the origin tells a return to the start from a reset to zero.
  go->transform().setPosition({1, 1, 1});
  auto* s = go->addComponent<Shaking_Obj>();
  t.frame();
  s->delay();
  bool moved = false;
  for (int i = 0; i < 20; ++i) {
    t.frame();
    moved = moved || (go->transform().position() - Vec3(1, 1, 1)).magnitude() > 1e-3f;
  }
  EXPECT_TRUE(moved);
  t.seconds(1.2f);
  plat::expectNear(go->transform().position(), Vec3(1, 1, 1), 1e-4f);
}

// ---------------------------------------------------------------- shuffle

TEST(Shuffle, EveryOrderOfFourItemsIsEquallyLikely) {
  // A fixed seed makes the counts the same on every run, so the statistical limit below can't fail
  // by chance from one run to the next.
  ListExtensions::rng().seed(2024);
  std::map<std::vector<int>, int> seen;
  const int rounds = 48000;
  for (int i = 0; i < rounds; ++i) {
    std::vector<int> v{0, 1, 2, 3};
    ListExtensions::Shuffle(v);
    ++seen[v];
  }
  // Must come before the sum: the loop below visits just the orders that turned up, so a missing
  // one would add nothing to it.
  ASSERT_EQ(seen.size(), 24u) << "every order turns up, the unmoved one included";
  const double expected = rounds / 24.0;
  double chi2 = 0;
  // With 48000 / 24 = 2000 expected for an order, a count of 2100 adds 100 * 100 / 2000 = 5.
  for (const auto& [order, n] : seen) chi2 += (n - expected) * (n - expected) / expected;
  EXPECT_LT(chi2, 49.7) << "23 degrees of freedom, p = 0.001";
}

TEST(Shuffle, TwoItemsSwapHalfTheTimeAndShortListsStay) {
  ListExtensions::rng().seed(7);
  int swapped = 0;
  for (int i = 0; i < 10000; ++i) {
    std::vector<char> v{'a', 'b'};
    ListExtensions::Shuffle(v);
    swapped += v[0] == 'b';
  }
  // For 10000 fair swaps the standard deviation is 50, so the tolerance is four of them.
  EXPECT_NEAR(swapped, 5000, 200);
  std::vector<int> one{9}, none;
  ListExtensions::Shuffle(one);
  ListExtensions::Shuffle(none);
  EXPECT_EQ(one, std::vector<int>{9});
  EXPECT_TRUE(none.empty());
}

}  // namespace
}  // namespace Vantorel
