// Cake slots: the contiguity rule round the ring, the ordering that turns a
// filled slot after a gap into the empty slot before it, a slice's flight and
// the giver pie that shrinks away once its last slice has left.
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "stacks/CheckNeighbours.h"
#include "stacks/Slice.h"
#include "stacks/SlicesOrderNextToEachOther.h"

namespace Vantorel::test {
namespace {

// Builds rings of slots by hand, with an active slot counting as filled, and checks the rule that
// the filled slots form one run round the ring. Ordering then turns slots to close a gap, and a
// slice that changes pies is flown in by the slice object of the receiving slot, which starts at
// the giver's place and returns to its own. When a flight has emptied a pie on a cell, that pie
// has to disappear after the landing and not before.
class SliceOrder : public ::testing::Test {
 protected:
  /// A slot holder of n slots at even steps, filled where `filled` says.
  SlicesOrderNextToEachOther* pie(const std::vector<bool>& filled) {
    plat::GameObject* h = t->createObject("Slots");
    auto* order = h->addComponent<SlicesOrderNextToEachOther>();
    const float step = 360.0f / static_cast<float>(filled.size());
    for (size_t i = 0; i < filled.size(); ++i) {
      plat::GameObject* slot = t->createObject("Slot" + std::to_string(i), &h->transform());
      // Slot i stands at step times i + 1. With six slots that gives 60, 120 and so on up to 360
      // degrees, so the last slot points the same way as no turn at all.
      slot->transform().setLocalRotation(plat::Quat::angleAxis(step * static_cast<float>(i + 1), plat::Vec3::up()));
      plat::GameObject* s = t->createObject("Slice", &slot->transform());
      // The slice sits off the slot's centre, so turning the slot carries it round the ring.
      s->transform().setLocalPosition({0.3f, 0, 0});
      s->addComponent<Slice>();
      // An empty slot keeps its slice object and is only switched off; filling it later means
      // switching it on.
      slot->setActive(filled[i]);
    }
    return order;
  }
  /// Puts a slot holder on a cell of its own (cell -> pie -> slot holder) at x; returns the pie.
  plat::GameObject* onCell(SlicesOrderNextToEachOther* holder, float x) {
    plat::GameObject* cell = t->createObject("Cell");
    cell->transform().setPosition({x, 0, 0});
    cell->addComponent<CheckNeighbours>()->isCheckingForSlices = true;
    plat::GameObject* p = t->createObject("Pie", &cell->transform());
    // The holder keeps its local pose, so it moves along with the pie to the cell's position.
    holder->transform().setParent(&p->transform(), false);
    return p;
  }
  static std::vector<bool> filledInOrder(const SlicesOrderNextToEachOther* o) {
    std::vector<bool> out;
    for (plat::Transform* c : o->transform().children()) out.push_back(c->gameObject().activeSelf());
    return out;
  }
  plat::test::TestRuntime t{7, 1.0f / 60.0f};
};

TEST_F(SliceOrder, ContiguityWrapsRoundThroughSlotZeroAndAGapNamesTheSlotToTurn) {
  struct Case {
    std::vector<bool> filled;
    bool contiguous;
    // Child indices of the filled slot after the gap and of the empty slot before it. With slots
    // 0, 2 and 3 filled, slot 2 has to turn into slot 1. With slots 4, 5 and 0 filled, the run
    // passes the ring's end and nothing moves.
    int moving, empty;
  } cases[] = {
      {{true, false, false, false, true, true}, true, -1, -1},
      {{true, false, true, true, false, false}, false, 2, 1},
      {{false, false, false, false, false, false}, true, -1, -1},
      {{false, true, false, false, true, false}, false, 4, 3},
  };
  for (const Case& c : cases) {
    SlicesOrderNextToEachOther* o = pie(c.filled);
    EXPECT_EQ(o->AreSlicesNextToEachOther(), c.contiguous);
    // Contiguous rows carry -1 for both indices, which is no valid child, so the slots are
    // compared only where there is a gap.
    if (!c.contiguous) {
      EXPECT_EQ(o->tempMovingChild.get(), o->transform().child(static_cast<size_t>(c.moving)));
      EXPECT_EQ(o->tempSwitchingDisabledChild.get(), o->transform().child(static_cast<size_t>(c.empty)));
    }
  }
}

TEST_F(SliceOrder, OrderingClosesTheGapEvenWhenTheTargetLiesInTheOtherHemisphere) {
  for (bool flipSign : {false, true}) {
    SlicesOrderNextToEachOther* o = pie({true, false, true, true, false, false});
    if (flipSign) {  // the same rotation written as -q: the turn must still end
      plat::Transform* empty = o->transform().child(1);
      const plat::Quat q = empty->localRotation();
      // Negating all four parts leaves the rotation the same but makes its dot product with nearby
      // rotations negative. A turn that waits for a dot product close to 1 would not end.
      empty->setLocalRotation(plat::Quat(-q.x, -q.y, -q.z, -q.w));
    }
    t.frame();
    o->TryToOrderSlices();
    t.seconds(2);
    const std::vector<bool> after = filledInOrder(o);
    EXPECT_TRUE(o->AreSlicesNextToEachOther()) << "flipped " << flipSign;
    // The three slices are still there, so the gap was closed by moving a slot and not by emptying
    // one.
    EXPECT_EQ(std::count(after.begin(), after.end(), true), 3);
    // Every slot ends on its even step in child order.
    for (size_t i = 0; i < 6; ++i) {
      const plat::Quat want = plat::Quat::angleAxis(60.0f * static_cast<float>(i + 1), plat::Vec3::up());
      // The absolute value accepts either sign of the quaternion. The limit allows a deviation of
      // about 1.6 degrees.
      EXPECT_GT(std::fabs(plat::Quat::dot(o->transform().child(i)->localRotation(), want)), 0.9999f) << i;
    }
  }
}

TEST_F(SliceOrder, AFlightOfOneUnitTakesAQuarterSecondAndEmptiesTheGiversSlot) {
  SlicesOrderNextToEachOther* giver = pie({true, false});
  SlicesOrderNextToEachOther* receiver = pie({false, false});
  receiver->transform().setPosition({1, 0, 0});
  // The giver's slice is put at the origin and the receiver's one unit away, which makes the
  // flight exactly one unit long.
  giver->transform().child(0)->child(0)->setPosition({0, 0, 0});
  plat::Transform* slot = receiver->transform().child(0);
  // The receiving slot is switched on before the flight, because its own slice object does the
  // flying.
  slot->gameObject().setActive(true);
  Slice* arriving = slot->child(0)->getComponent<Slice>();
  arriving->transform().setPosition({1, 0, 0});
  t.frame();
  plat::Transform* source = giver->transform().child(0)->child(0);
  // The arriving slice jumps to the source's place and flies home from there. The giver's slot
  // goes off in the same call, so the slice is not seen twice.
  arriving->MoveSlice(source, source->position(), source->rotation());
  EXPECT_FALSE(giver->transform().child(0)->gameObject().activeSelf());
  // The slot holder is recorded, not the single slot, since the landing has to look at the giver
  // as a whole.
  EXPECT_EQ(arriving->parentAtStartOfJump.get(), &giver->transform());
  EXPECT_NEAR(arriving->transform().position().x, 0, 1e-4f);
  // At 0.2 seconds the flight still runs and at 0.3 it is over, which brackets the quarter second.
  t.seconds(0.2f);
  EXPECT_TRUE(arriving->IsMoving());
  t.seconds(0.1f);
  EXPECT_FALSE(arriving->IsMoving());
  EXPECT_NEAR(arriving->transform().position().x, 1, 1e-4f);
}

TEST_F(SliceOrder, AGiverLeftWithoutSlicesShrinksAwayOnceAndALateLandingLeavesItAlone) {
  plat::LogCapture log;
  SlicesOrderNextToEachOther* giver = pie({false, true});
  SlicesOrderNextToEachOther* receiver = pie({true, false});
  // The reference turns false once the object is destroyed, where a plain pointer would be left
  // dangling.
  plat::Ref<plat::GameObject> giverPie(onCell(giver, 0));
  onCell(receiver, 1);
  t.frame();
  plat::Transform* slot = receiver->transform().child(1);
  slot->gameObject().setActive(true);
  plat::Transform* source = giver->transform().child(1)->child(0);
  Slice* arriving = slot->child(0)->getComponent<Slice>();
  arriving->MoveSlice(source, source->position(), source->rotation());
  t.seconds(0.2f);
  EXPECT_TRUE(giverPie) << "the pie stays while its slice is on the way";
  t.seconds(0.6f);
  EXPECT_FALSE(giverPie) << "the emptied giver has shrunk away";
  EXPECT_TRUE(slot->gameObject().activeSelf());

  // A second slice of an emptied giver lands in the frame in which the shrunk pie goes.
  SlicesOrderNextToEachOther* other = pie({false, false});
  plat::Ref<plat::GameObject> otherPie(onCell(other, 3));
  t.frame();
  // The giver is set by hand to act as a late slice whose pie is already empty.
  arriving->parentAtStartOfJump = &other->transform();
  t->destroy(otherPie.get());
  // Called after the pie was told to go and before the next frame, so the landing check meets a
  // giver that is on its way out. It must neither fail nor log an error.
  arriving->CheckIfStackHasMatchingColors();
  t.frame();
  EXPECT_FALSE(otherPie);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);
}

}  // namespace
}  // namespace Vantorel::test
