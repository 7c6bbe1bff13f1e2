// Tap-away blocks: the lattice helpers, the slide and its timing, the way back
// and the push passed down a line, the clear test, the moves limit and the
// taps that are refused.
#include <gtest/gtest.h>

#include "MathPrinters.h"
#include "TestRuntime.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/Block.h"
#include "mechanics/LockBlock.h"
#include "mechanics/MovableObject.h"
#include "mechanics/MoveObjectOnAxis.h"
#include "framework/RayCaster.h"
#include "stacks/SnapObjectToGrid.h"
#include "mechanics/MovesConstraint.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/ColliderPrimitives.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Text.h"
#include "stacks/GridMovementsController.h"
#include "stacks/PossibleGridPositions.h"

namespace Vantorel {
namespace {

using plat::Vec3;
using Dir = Block::MoveDirection;

TEST(Lattice, TheClosestPointRoundsHalvesToEven) {
  struct Case {
    Vec3 p, expected;
  };
  const Case cases[] = {{{2.5f, 0.4f, -0.5f}, {2, 0, 0}}, {{3.5f, 0, 1.5f}, {4, 0, 2}}, {{-1.4f, 7.6f, 0.49f}, {-1, 8, 0}}};
  for (const Case& c : cases) EXPECT_EQ(GridMovementsController::ClosestPoint(Vec3::zero(), Vec3::one(), c.p), c.expected);
  // Rounding happens in lattice steps from the origin: (1.4 - 0.5) / 2 = 0.45 rounds to 0, which
  // is the origin's own x of 0.5.
  EXPECT_EQ(GridMovementsController::ClosestPoint({0.5f, 0, 0}, {2, 1, 1}, {1.4f, 0, 0}), Vec3(0.5f, 0, 0));
}

TEST(Lattice, TheBackwardSearchStepsByTheBoxLengthAndGivesUpAfterItsAttempts) {
  plat::test::TestRuntime t;
  auto* search = t->createObject("Search")->addComponent<PossibleGridPositions>();
  auto marker = [&](const Vec3& at) {
    plat::GameObject* m = t->createObject("PossiblePosition", nullptr);
    m->transform().setPosition(at);
    m->addComponent<plat::BoxCollider>()->setIsTrigger(true);
    return &m->transform();
  };
  // The search goes against the direction it is given: a marker on the negative side is found with
  // right() and missed with left().
  plat::Transform* far = marker({-1.732f * 4, 0, 0});  // the fourth step back
  // This trigger differs from the markers by its name, and the search must not return it.
  t->createObject("Not a marker")->addComponent<plat::BoxCollider>()->setIsTrigger(true);
  t.frame();
  EXPECT_EQ(search->FindPossiblePosition(Vec3::zero(), Vec3::right()), far);
  EXPECT_EQ(search->FindPossiblePosition(Vec3::zero(), Vec3::left()), nullptr);
  far->setPosition({-1.732f * 6, 0, 0});  // beyond five attempts (about 8.66 units)
  t.frame();
  EXPECT_EQ(search->FindPossiblePosition(Vec3::zero(), Vec3::right()), nullptr);
  plat::Transform* here = marker(Vec3::zero());
  t.frame();
  EXPECT_EQ(search->FindPossiblePosition(Vec3::zero(), Vec3::zero()), here) << "a zero direction probes the start";
}

TEST(Lattice, ASnappedObjectKeepsTheCoordinateOfItsKeptAxisAndPlayModeSnapsOnlyWhenAsked) {
  plat::test::TestRuntime t;
  plat::GameObject* parent = t->createObject("Parent");
  parent->addComponent<GridMovementsController>();
  plat::GameObject* go = t->createObject("Piece", &parent->transform());
  auto* snap = go->addComponent<SnapObjectToGrid>();
  snap->keepAxis = SnapObjectToGrid::AxisLock::Y;
  go->transform().setPosition(Vec3(1.4f, 0.3f, 2.6f));
  // A direct call snaps at once, whatever snapInPlayMode says; the flag governs the snapping done
  // by frames below. Y stays at 0.3 while 1.4 goes to 1 and 2.6 to 3.
  snap->SnapToGrid();
  EXPECT_EQ(go->transform().position(), Vec3(1, 0.3f, 3));
  t.frame();
  go->transform().setPosition(Vec3(0.2f, 0, 0));
  t.frame();
  EXPECT_EQ(go->transform().position(), Vec3(0.2f, 0, 0)) << "snapInPlayMode is off";
  snap->snapInPlayMode = true;
  t.frame();
  EXPECT_EQ(go->transform().position(), Vec3(0, 0, 0));
}

TEST(AxisMoves, AMoveOnAWorldAxisIsInstantAtSpeedZeroAndStepsOtherwise) {
  struct Case {
    MoveObjectOnAxis::MoveAxis axis;
    float amount, speed, after;  // seconds run
    Vec3 expected;
  };
  // For X, 0.24 s at speed 4 covers 0.96 and the immediate first step adds 0.04, making 1. The Z
  // case runs far past its 0.25 s to show that the move ends at its amount.
  const Case cases[] = {
      {MoveObjectOnAxis::MoveAxis::Y, 2, 0, 0.02f, {0, 2, 0}},
      {MoveObjectOnAxis::MoveAxis::X, 2, 4, 0.24f, {1, 0, 0}},  // its first step is made at once
      {MoveObjectOnAxis::MoveAxis::Z, -1, 4, 1, {0, 0, -1}},
  };
  for (const Case& c : cases) {
    plat::test::TestRuntime t{1, 0.01f};
    auto* mover = t->createObject("Mover")->addComponent<MoveObjectOnAxis>();
    mover->moveAxis = c.axis;
    mover->moveAmount = c.amount;
    mover->moveSpeed = c.speed;
    t.frame();
    mover->StartMoveBySpeed();
    t.seconds(c.after);
    // The tolerance is smaller than one 0.04 step, so a missing or extra step in the X case fails.
    EXPECT_NEAR(Vec3::distance(mover->transform().position(), c.expected), 0, 0.03f) << c.amount << " " << c.speed;
  }
}

TEST(TapToFly, AnObjectOfTheBlockingNameInTheWayBlocksElseItMoves) {
  plat::test::TestRuntime t;
  plat::GameObject* go = t->createObject("Flyer");
  auto* caster = go->addComponent<RayCaster>();
  caster->rayDirection = Vec3(0, 0, 1);
  caster->rayLength = 5;
  caster->layerMask = plat::LayerMask::all();
  auto* flyer = go->addComponent<MovableObject>();
  int blocked = 0, moved = 0;
  flyer->OnWayIsBlocked.addListener([&] { ++blocked; });
  flyer->OnMove.addListener([&] { ++moved; });
  plat::GameObject* wall = plat::createPrimitiveWithCollider(plat::PrimitiveType::Cube, "Big CUBE");
  wall->transform().setPosition(Vec3(0, 0, 3));
  t.frame();
  flyer->TryToMoveObject();
  EXPECT_EQ(blocked, 1);
  EXPECT_EQ(flyer->blockingObject.get(), wall);
  // The cube stays where it is and only its name changes, so the second try shows that the name
  // decides what blocks, not the ray hit alone.
  wall->setName("Wall");
  flyer->TryToMoveObject();
  EXPECT_EQ(moved, 1);
  // The weak handle tells whether the component still exists; `flyer` and `go` must not be used
  // once it has gone, after the last wait.
  plat::Ref<MovableObject> ref(flyer);
  flyer->MoveForwardConstantly();
  t.seconds(1);
  // One second covers about 10 units, straight past the cube at z = 3: the constant flight does
  // not stop for it.
  EXPECT_NEAR(go->transform().position().z, 10, 0.3f);
  t.seconds(1.1f);
  EXPECT_FALSE(ref) << "gone after 2 s";
}

TEST(MovesLimit, TheAutomaticCountIsTheGoalTimesTheMultiplierWithHalvesToEven) {
  // 1.5 * 7 = 10.5 goes down to 10 and 1.5 * 9 = 13.5 goes up to 14, both to the even neighbour.
  EXPECT_EQ(MovesConstraint::AutomaticMoves(1.5f, 7), 10);
  EXPECT_EQ(MovesConstraint::AutomaticMoves(1.5f, 9), 14);
  EXPECT_EQ(MovesConstraint::AutomaticMoves(2, 3), 6);
}

// A template root with a goal counter, a lattice with markers, a moves count and blocks in a row.
class TapAway : public ::testing::Test {
 protected:
  // Sets everything up without running a frame, so a test can still change countOfMovesAtStart or
  // the goal before its first frame, when the moves count takes them up.
  TapAway() {
    root = t->createObject("Rir Evid 3I test");
    root->addComponent<ShowcaseParent>();
    counter = root->addComponent<CollectedStacksCounter>();
    counter->needToCollect = {3};
    model = t->createObject("Model", &root->transform());
    model->addComponent<GridMovementsController>();
    model->addComponent<PossibleGridPositions>()->boxSize = Vec3(0.5f, 0.5f, 0.5f);
    // Markers sit on whole coordinates, 9 columns by 3 rows, and hang under the root rather than
    // the model, so they are not siblings of the blocks.
    for (int x = -4; x <= 4; ++x)
      for (int y = -1; y <= 1; ++y) {
        plat::GameObject* m = t->createObject("PossiblePosition", &root->transform());
        m->setLayer(2);
        m->transform().setPosition(Vec3(static_cast<float>(x), static_cast<float>(y), 0));
        auto* box = m->addComponent<plat::BoxCollider>();
        box->setSize(Vec3(0.2f, 0.2f, 0.2f));
        box->setIsTrigger(true);
      }
    moves = t->createObject("Moves", &root->transform())->addComponent<MovesConstraint>();
    movesText = moves->gameObject().addComponent<plat::Text>();
    moves->countOfMovesAtStart = 10;
    moves->OnOutOfMoves.addListener([this] { ++outOfMoves; });
    counter->OnCollectedAll.addListener([this] { ++won; });
  }
  // Blocks go under the model by default and so form one group; passing another parent puts a
  // block in a different group.
  Block* block(const char* name, int x, Dir dir, plat::Transform* parent = nullptr) {
    plat::GameObject* go = plat::createPrimitiveWithCollider(plat::PrimitiveType::Cube, name,
                                                             parent ? parent : &model->transform());
    go->transform().setPosition(Vec3(static_cast<float>(x), 0, 0));
    // At 0.9 wide, neighbours one step apart leave a gap of 0.1, so they do not touch at rest and
    // a slide meets the next block after 0.1 units.
    go->transform().setLocalScale(Vec3(0.9f, 0.9f, 0.9f));
    go->getComponent<plat::BoxCollider>()->setIsTrigger(true);
    go->addComponent<plat::Rigidbody>()->setIsKinematic(true);
    auto* b = go->addComponent<Block>();
    b->movementDirection = dir;
    // The blocks are called "Block_A", "Block_B" and so on, so this has to match as part of the
    // name, not as the whole of it.
    b->collidingObjectsName = "Block";
    b->bounceAmount = 0.15f;
    b->rayCheckDistanceForNextBlockOnCollision = 1;
    b->OnThisCanBeCleared.addBinding(plat::Ref<plat::Object>(b), "RemoveColliderAndSetNonClickable");
    // One counter serves all blocks of a test, so a hit raised by a pushed block would show up in
    // it too.
    b->OnHitAnotherBlock.addListener([this] { ++hits; });
    return b;
  }
  float x(Block* b) const { return b->transform().position().x; }

  // Each frame advances 0.01 s, which the timing checks count on. As the first member, the runtime
  // exists before the constructor body creates objects in it.
  plat::test::TestRuntime t{3, 0.01f};
  plat::GameObject* root = nullptr;
  plat::GameObject* model = nullptr;
  CollectedStacksCounter* counter = nullptr;
  MovesConstraint* moves = nullptr;
  plat::Text* movesText = nullptr;
  int outOfMoves = 0, won = 0, hits = 0;
};

TEST_F(TapAway, AFreeBlockSlidesOneStepWithARampingSpeedAndSettlesOnTheLattice) {
  Block* a = block("Block_A", 0, Dir::Right);
  t.frame();
  EXPECT_EQ(movesText->text(), "Moves: 10");
  a->Tap();
  EXPECT_TRUE(a->isCleared) << "nothing in its way";
  EXPECT_TRUE(a->increasedCounter);
  EXPECT_EQ(moves->tempMoves, 9);
  // 5 units per second * 0.01 s = 0.05, travelled before another frame has run.
  EXPECT_NEAR(x(a), 0.05f, 1e-4f) << "the first step is made in the tap's frame at moveSpeed";
  EXPECT_TRUE(a->IsMoving());
  // 5t + 2.5t^2 = 1 gives about 0.183 s for the step.
  t.seconds(0.17f);
  // With the tap's own step, 0.18 s have been travelled: 5 * 0.18 + 2.5 * 0.0324 = 0.981, just
  // short of the end. Three more frames finish the step.
  EXPECT_TRUE(a->isMoving);
  EXPECT_LT(x(a), 1.0f);
  t.seconds(0.03f);
  EXPECT_FALSE(a->isMoving);
  EXPECT_EQ(a->movementState, Block::MovementState::None);
  // Exact equality holds only because the block is put on the lattice point at the end; summed
  // float steps alone would not land on it.
  EXPECT_EQ(a->transform().position(), Vec3(1, 0, 0));
}

TEST_F(TapAway, ABlockThatHitsItsGroupGoesBackAndThePushIsPassedOnDownTheLine) {
  Block* a = block("Block_A", -1, Dir::Right);
  Block* b = block("Block_B", 0, Dir::Right);
  // C points up but lies to the right of B, so it shows that a push travels along the pusher's
  // line and not along the pushed block's own direction.
  Block* c = block("Block_C", 1, Dir::Up);
  t.frame();
  a->Tap();
  EXPECT_FALSE(a->isCleared) << "a block of its own group lies in its way";
  EXPECT_FALSE(a->increasedCounter);
  float maxB = 0;
  bool cMovedBeforeDelay = false;
  float bStarted = -1, cStarted = -1;
  // 100 frames make 1 s, enough for the slide, the way back and both pushes. The start times stay
  // at -1 until the first frame that shows the block bouncing.
  for (int i = 0; i < 100; ++i) {
    t.frame();
    const float now = static_cast<float>(i + 1) * 0.01f;
    if (bStarted < 0 && b->movementState == Block::MovementState::Bouncing) bStarted = now;
    if (cStarted < 0 && c->movementState == Block::MovementState::Bouncing) cStarted = now;
    maxB = std::max(maxB, x(b));
    if (bStarted > 0 && cStarted < 0 && x(c) > 1.001f) cMovedBeforeDelay = true;
  }
  EXPECT_EQ(hits, 1);
  ASSERT_GT(bStarted, 0) << "the block that was hit is pushed";
  ASSERT_GT(cStarted, 0) << "the push is passed on";
  // B needs 0.15 / 5 = 0.03 s to reach its end, about three frames; the tolerance allows one frame
  // of sampling error.
  EXPECT_NEAR(cStarted - bStarted, 0.15f / 5, 0.015f) << "the next block starts when this one reaches its end";
  EXPECT_FALSE(cMovedBeforeDelay);
  EXPECT_NEAR(maxB, 0.15f, 0.02f);
  EXPECT_EQ(a->transform().position(), Vec3(-1, 0, 0)) << "back on the last free marker";
  EXPECT_EQ(b->transform().position(), Vec3(0, 0, 0));
  EXPECT_EQ(c->transform().position(), Vec3(1, 0, 0));
  EXPECT_FALSE(a->isMoving || b->isMoving || c->isMoving);
  // The tap costs a move even though the block came back, while the pushes on B and C cost none.
  EXPECT_EQ(moves->tempMoves, 9);
}

TEST_F(TapAway, ABlockOfAnotherGroupDoesNotStopTheClear) {
  plat::GameObject* other = t->createObject("Other group", &root->transform());
  Block* a = block("Block_A", 0, Dir::Right);
  // B lies in A's row, three steps to the right, so only its different parent keeps it from
  // counting as in the way.
  block("Block_B", 3, Dir::Up, &other->transform());
  t.frame();
  a->Tap();
  EXPECT_TRUE(a->isCleared);
}

TEST_F(TapAway, TapsAreRefusedWhileLockedOrBusyAndSpendNoMove) {
  Block* a = block("Block_A", -1, Dir::Right);
  Block* b = block("Block_B", 0, Dir::Up);
  auto* lock = b->gameObject().addComponent<LockBlock>();
  lock->boxesToClear = 1;
  // The lock and the moves count take up their start values in this frame, so the first tap has to
  // come after it.
  t.frame();
  b->Tap();
  EXPECT_EQ(moves->tempMoves, 10) << "locked";
  a->Tap();  // runs into the locked block
  EXPECT_EQ(moves->tempMoves, 9);
  a->Tap();
  EXPECT_EQ(moves->tempMoves, 9) << "sliding";
  while (hits == 0) t.frame();
  t.frame();
  EXPECT_TRUE(a->isMoving) << "on its way back";
  a->Tap();
  EXPECT_EQ(moves->tempMoves, 9) << "a block on its way back is busy";
  // The lock turns away taps but not pushes: B is still knocked by A while it is locked.
  EXPECT_EQ(b->movementState, Block::MovementState::Bouncing);
  b->Tap();
  EXPECT_EQ(moves->tempMoves, 9) << "being pushed";
  // Lets A get home and B settle, so that the lock is the one thing left that could refuse B's
  // tap.
  t.seconds(0.5f);
  lock->ReduceLockedCounter();
  // The second call checks that the counter stops at 0 instead of going to -1.
  lock->ReduceLockedCounter();
  EXPECT_EQ(lock->boxesToClear, 0);
  EXPECT_FALSE(lock->isLocked);
  b->Tap();
  EXPECT_EQ(moves->tempMoves, 8) << "unlocked";
}

TEST_F(TapAway, AtZeroMovesTapsAreRefusedAndTheFailIsRaisedOnce) {
  moves->countOfMovesAtStart = 2;
  Block* a = block("Block_A", -1, Dir::Right);
  block("Block_B", 0, Dir::Right);
  t.frame();
  // B keeps A from clearing, so A comes back within each 0.6 s wait and can be tapped again. The
  // first two taps use up the moves, and the last two must neither go below 0 nor raise the fail
  // again.
  for (int i = 0; i < 4; ++i) {
    a->Tap();
    t.seconds(0.6f);
  }
  EXPECT_EQ(moves->tempMoves, 0);
  EXPECT_EQ(outOfMoves, 1);
  EXPECT_EQ(movesText->text(), "Moves: 0");
}

TEST_F(TapAway, AWinningLastMoveWinsInsteadOfFailing) {
  moves->countOfMovesAtStart = 3;
  Block* a = block("Block_A", -2, Dir::Left);
  Block* b = block("Block_B", 0, Dir::Up);
  Block* c = block("Block_C", 2, Dir::Right);
  t.frame();
  // Each block has a free way, so three taps give three clears for a goal of 3, and the last one
  // also takes the moves from 1 to 0.
  for (Block* blk : {a, b, c}) {
    blk->Tap();
    t.seconds(0.3f);
  }
  // The extra second gives a late fail the time to show up before the counters are read.
  t.seconds(1);
  EXPECT_EQ(moves->tempMoves, 0);
  EXPECT_EQ(outOfMoves, 0);
  EXPECT_GE(won, 1) << "each counted clear runs its own goal test";
}

TEST_F(TapAway, AnAutomaticCountOfZeroKeepsTheAuthoredCount) {
  // 1.5 * 0 = 0 would leave no moves from the start, so the authored 10 has to stay and no fail
  // may be raised.
  counter->needToCollect = {0};
  moves->setUpMovesAutomatically = true;
  moves->moreThanMinimumMovesByMultiplier = 1.5f;
  block("Block_A", 0, Dir::Up);
  t.seconds(0.2f);
  EXPECT_EQ(moves->tempMoves, 10);
  EXPECT_EQ(outOfMoves, 0);
  counter->needToCollect = {7};
  moves->SetUpMaxMovesAuutomaticallyByCollectables();
  // 1.5 * 7 = 10.5 rounds to 10, the same as the authored count; the goal of 9 below, giving 14,
  // is what shows the count being replaced.
  EXPECT_EQ(moves->tempMoves, 10);
  EXPECT_EQ(moves->countOfMovesAtStart, 10);
  counter->needToCollect = {9};
  moves->SetUpMaxMovesAuutomaticallyByCollectables();
  EXPECT_EQ(movesText->text(), "Moves: 14");
}

}  // namespace
}  // namespace Vantorel
