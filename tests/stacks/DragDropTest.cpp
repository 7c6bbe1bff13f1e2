// Dragging an offered stack: carrying it over the board, dropping it on the
// closest free cell, gliding back elsewhere.
#include "StackBoardFixture.h"
#include "stacks/Draggable.h"

namespace Vantorel::test {
namespace {

// Plays whole drags through simulated mouse input and checks where an offered stack ends up. SetUp
// builds the camera, a wide floor for the drag, an empty cell at x = 2 and a cell at x = -2 that
// already holds a piece. A drag presses, moves and releases over several frames; the glide that
// follows needs extra time, so the tests look once right after the release and again when the
// glide is over.
class DragDrop : public StackBoard {
 protected:
  void SetUp() override {
    StackBoard::SetUp();
    camera();
    plat::GameObject* floor = t->createObject("DragFloor", &root->transform());
    floor->setLayer(Draggable::kDragFloorLayer);
    floor->transform().setPosition({0, -1, 0});
    floor->addComponent<plat::BoxCollider>()->setSize({30, 0.1f, 30});
    free = cell({2, 0, 0}, "Free");
    taken = cell({-2, 0, 0}, "Taken");
    pieces(taken, kGreen, 1);
  }
  Draggable* offeredStack(const plat::Vec3& at, int n) {
    plat::GameObject* g = t->createObject("Offered", &root->transform());
    g->transform().setPosition(at);
    g->addComponent<plat::BoxCollider>()->setSize({0.8f, 0.4f, 0.8f});
    auto* probe = g->addComponent<SphereCaster>();
    probe->sphereRadius = 0.6f;
    probe->sphereCastDirection = {0, -1, 0};
    probe->castDistance = 2;
    probe->layerMask = plat::LayerMask(2);
    for (int i = 0; i < n; ++i) {
      plat::GameObject* p = piece(g->transform(), kRed);
      // The pieces sit 0.104 apart with the first one 0.104 above the stack's base, the same
      // heights the hand-over test expects on the cell: 0.104, 0.208 and 0.312.
      p->transform().setPosition(at + plat::Vec3::up() * 0.104f * static_cast<float>(i + 1));
    }
    return g->addComponent<Draggable>();
  }
  // Presses on the stack, moves the pointer to a world point over some frames and lets go.
  void drag(Draggable* d, const plat::Vec3& to, int steps = 10) {
    // Both screen points are taken before the press, since the stack moves with the pointer and
    // its position would no longer give the start.
    const plat::Vec2 a = screenOf(d->transform().position()), b = screenOf(to);
    input().pressMouse(0, a);
    t.frame();
    // The last step lands exactly on the target, so the release adds no jump. Ten steps make
    // twelve frames with the press and the release.
    for (int i = 1; i <= steps; ++i) {
      input().moveMouse(a + (b - a) * (static_cast<float>(i) / static_cast<float>(steps)));
      t.frame();
    }
    input().releaseMouse(0, b);
    t.frame();
  }
  CheckNeighbours* free = nullptr;
  CheckNeighbours* taken = nullptr;
};

TEST_F(DragDrop, AStackDroppedOverAFreeCellGlidesOntoItAndHandsOverItsPieces) {
  Draggable* d = offeredStack({0, 0, -3}, 3);
  // The reference turns empty when the stack is destroyed, so the test can ask for it after the
  // glide without touching the raw pointer.
  plat::Ref<Draggable> ref(d);
  t.frame();
  drag(d, {2, 0, 0});
  EXPECT_EQ(d->tempCollidingGrid.get(), &free->gameObject());
  EXPECT_TRUE(d->isMovingBack);
  t.seconds(1.0f);
  EXPECT_FALSE(ref);  // removed after the hand-over
  ASSERT_EQ(count(free), 3);
  for (int i = 0; i < 3; ++i)
    EXPECT_NEAR(free->transform().child(static_cast<size_t>(i))->position().y, 0.104f * static_cast<float>(i + 1), 1e-4f);
  EXPECT_GE(queue->realTestCount, 1);
}

TEST_F(DragDrop, APressAndReleaseInPlaceDropsOnTheCellBelow) {
  // The stack stands 0.3 from the free cell's centre, within the 0.6 radius of its probe, so a
  // press without movement still finds the cell.
  Draggable* d = offeredStack({2, 0, -0.3f}, 2);
  t.frame();
  tapAt(d->transform().position());
  t.seconds(1.0f);
  EXPECT_EQ(count(free), 2);
}

TEST_F(DragDrop, ReleasedOverATakenCellTheStackGlidesBack) {
  Draggable* d = offeredStack({0, 0, -3}, 2);
  t.frame();
  drag(d, {-2, 0, 0});
  EXPECT_FALSE(d->tempCollidingGrid);
  t.seconds(2.0f);
  EXPECT_FALSE(d->isMovingBack);
  EXPECT_EQ(d->transform().position(), plat::Vec3(0, 0, -3));
  EXPECT_EQ(d->transform().childCount(), 2u);
  EXPECT_EQ(count(taken), 1);
}

TEST_F(DragDrop, ACellThatFillsDuringTheGlideSendsTheStackBack) {
  Draggable* d = offeredStack({0, 0, -3}, 2);
  t.frame();
  drag(d, {2, 0, 0});
  ASSERT_TRUE(d->isMovingBack);
  // The target was chosen at the release, so the cell has to be looked at again on arrival. Three
  // seconds cover the way there and back.
  pieces(free, kBlue, 1);  // another stack got there first
  t.seconds(3.0f);
  EXPECT_EQ(count(free), 1);
  EXPECT_EQ(d->transform().childCount(), 2u);
  EXPECT_EQ(d->transform().position(), plat::Vec3(0, 0, -3));
  EXPECT_TRUE(d->canDrag);
}

TEST_F(DragDrop, PlaceAnywhereSetsTheStackDownBelowWhereItIsHeld) {
  Draggable* d = offeredStack({0, 0, -3}, 1);
  d->canPlaceAnywhere = true;
  t.frame();
  // The target is about 3.6 away from both cells, so no cell can take the stack and its piece
  // stays with it.
  drag(d, {0, 0, 3});
  t.seconds(1.0f);
  const plat::Vec3 p = d->transform().position();
  EXPECT_NEAR(p.y, 0, 1e-4f);
  EXPECT_NEAR(p.z, 3, 0.05f);
  EXPECT_EQ(d->transform().childCount(), 1u);
}

}  // namespace
}  // namespace Vantorel::test
