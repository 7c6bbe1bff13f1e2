// Box lines and conveyor belts: the jump to the first free front slot, the
// matching passes (one can per belt per box and pass, left belt first), the
// belt shift and its queue, a full box, the board-full motion flags and the
// colour spreading tool.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <memory>

#include "MathPrinters.h"
#include "TestRuntime.h"
#include "content/Palette.h"
#include "framework/CheckForMoreTargetPositions.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ColorManager.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/BoxJumpController.h"
#include "mechanics/BoxSpacesForCans.h"
#include "mechanics/CanBottle.h"
#include "mechanics/ConveyorBelt.h"
#include "mechanics/FillUpConveyorBeltColorsRandomly.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationClip.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Material.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"

namespace Vantorel {
namespace {

using plat::Vec3;
using Colour = StackColors::StackColor;

// Builds a board of three lines with three slots each, plus conveyor belts that carry cans, and
// plays taps and matching passes over simulated time. A tapped box moves from the middle line to
// the front, where a pass gives it cans of its colour from the front of the belts. Giving a can
// away shifts the belt, which can bring up the next match, and a full box is counted and leaves.
// Tests on the scene build belts and boxes first and run a frame, so that the components have
// started before they are used.
class Boxes : public ::testing::Test {
 protected:
  Boxes() {
    root = t->createObject("Rerero Did test");
    root->addComponent<ShowcaseParent>();
    counter = root->addComponent<CollectedStacksCounter>();
    // The goal is far above the single box that a test here fills, so collecting one cannot reach
    // it.
    counter->needToCollect = {9};
    plat::GameObject* boardObj = t->createObject("Board", &root->transform());
    board = boardObj->addComponent<BoxJumpController>();
    board->stackColors = Palette::flat();
    board->jumpDuration = 0.5f;
    const char* names[] = {"FirstLine", "MiddleLine", "BottomLine"};
    plat::Transform* holders[3];
    for (int l = 0; l < 3; ++l) {
      holders[l] = &t->createObject(names[l], &boardObj->transform())->transform();
      for (int s = 0; s < 3; ++s)
        t->createObject("Slot", holders[l])->transform().setLocalPosition(Vec3(2.0f * static_cast<float>(s), 0, 2.0f * static_cast<float>(l)));
    }
    board->topLineHolder = holders[0];
    board->middleLineHolder = holders[1];
    board->bottomLineHolder = holders[2];
  }
  // The enum value serves as the palette index, and frontColour relies on the same mapping in the
  // other direction.
  plat::Color colour(Colour c) const { return Palette::flat()->at(static_cast<int>(c)); }
  static void look(plat::GameObject& go, const plat::Color& c) {
    auto* mesh = go.addComponent<plat::MeshRenderer>();
    // Each object gets its own material, shared between its renderer and its ColorManager, so the
    // colour read for matching is the colour shown and recolouring one object leaves the others
    // alone.
    auto material = std::make_shared<plat::Material>(go.name());
    material->setColor(c);
    mesh->setSharedMaterial(material);
    go.addComponent<ColorManager>()->thisMaterial = material;
  }
  BoxSpacesForCans* box(int line, int slot, Colour c, int positions = 4, bool withClip = false) {
    plat::Transform* holder = line == 1 ? board->middleLineHolder.get() : line == 0 ? board->topLineHolder.get()
                                                                                    : board->bottomLineHolder.get();
    plat::GameObject* go = t->createObject("Box", holder->child(static_cast<size_t>(slot)));
    go->addComponent<plat::BoxCollider>();
    look(*go, colour(c));
    plat::GameObject* holders = t->createObject("CanHolders", &go->transform());
    plat::GameObject* row = t->createObject("Row", &holders->transform());
    for (int k = 0; k < positions; ++k) t->createObject("CanPos", &row->transform());
    t->createObject("Lid", &row->transform());  // not a can position
    auto* spaces = go->addComponent<BoxSpacesForCans>();
    spaces->canHolders = &holders->transform();
    if (withClip) {
      auto* anim = go->addComponent<plat::Animation>();
      auto clip = plat::AnimationClip::create("BoxFilledUpWithCansAnim", 0.5f);
      // The event at the clip's end names the method that takes the box off the front line, so
      // with this clip a full box stays on its slot for another 0.5 s.
      clip->addEvent(0.5f, "RemoveCurrentBoxFromFrontLine");
      anim->addClip(clip, "BoxFilledUpWithCansAnim");
    }
    return spaces;
  }
  // Only the first `placed` colours stand on the belt as cans; the rest of the list waits in the
  // queue. `placed` must not exceed the number of colours, since it indexes the list.
  ConveyorBelt* belt(float x, std::vector<Colour> cans, int placed, int positions = 4) {
    plat::GameObject* go = t->createObject("Belt", &root->transform());
    go->transform().setPosition(Vec3(x, 0, 10));
    auto* b = go->addComponent<ConveyorBelt>();
    b->stackColors = Palette::flat();
    b->selectedCanColors = cans;
    b->totalCans = static_cast<int>(cans.size());
    b->canBottlePrefab = canPrefab();
    for (int p = 0; p < positions; ++p) {
      plat::GameObject* pos = t->createObject("CanPos", &go->transform());
      // Position 0 is the front where cans are taken, and the later positions lie 1 apart behind
      // it along z.
      pos->transform().setLocalPosition(Vec3(0, 0, static_cast<float>(p)));
      if (p < placed) can(pos->transform(), cans[static_cast<size_t>(p)]);
    }
    return b;
  }
  CanBottle* can(plat::Transform& at, Colour c) {
    plat::GameObject* go = t->createObject("Can", &at);
    look(*go, colour(c));
    return go->addComponent<CanBottle>();
  }
  plat::GameObject* canPrefab() {
    // Made once and shared by the belts of a test. It hangs under an inactive holder, so the
    // template itself stays out of play, and it is white, so a can that slides in must be given
    // its queued colour.
    if (!prefab_) {
      plat::GameObject* holder = t->createObject("Prefabs");
      holder->setActive(false);
      prefab_ = t->createObject("Can", &holder->transform());
      look(*prefab_, plat::Color::white());
      prefab_->addComponent<CanBottle>();
    }
    return prefab_;
  }
  static int cansIn(BoxSpacesForCans* b) { return static_cast<int>(b->occupiedPositions.size()); }
  static Colour frontColour(ConveyorBelt* b) {
    plat::Transform* front = b->transform().child(0);
    // An empty front position gives -1, which differs from the colours the tests expect, so a
    // missing can fails a comparison instead of crashing on a missing child.
    if (front->childCount() == 0) return static_cast<Colour>(-1);
    return static_cast<Colour>(Palette::flat()->GetIndexOfColor(front->child(0)->getComponent<ColorManager>()->GetColor()));
  }

  plat::test::TestRuntime t{6, 0.01f};
  plat::GameObject* root = nullptr;
  CollectedStacksCounter* counter = nullptr;
  BoxJumpController* board = nullptr;
  plat::GameObject* prefab_ = nullptr;
};

TEST_F(Boxes, ATappedBoxJumpsToTheFirstFreeFrontSlotAndItsReserveMovesUp) {
  BoxSpacesForCans* a = box(1, 0, Colour::Red);
  BoxSpacesForCans* reserve = box(2, 0, Colour::Green);
  BoxSpacesForCans* b = box(1, 1, Colour::Blue);
  BoxSpacesForCans* c = box(1, 2, Colour::Yellow);
  box(0, 0, Colour::Purple);  // front slot 0 is taken
  t.frame();
  // The box changes parent at the tap, while its flight takes 0.5 s. The slot therefore counts as
  // taken at once, and the next tap finds the one after it.
  board->TapOn(&a->gameObject());
  EXPECT_EQ(a->transform().parent(), board->topLineSlots[1].get());
  EXPECT_TRUE(board->IsSlotReserved(1));
  EXPECT_TRUE(board->IsAnyBoxJumpingToFirstRow());
  EXPECT_EQ(reserve->transform().parent(), board->middleLineSlots[0].get());
  board->TapOn(&b->gameObject());  // does not wait for the first to land
  EXPECT_EQ(b->transform().parent(), board->topLineSlots[2].get());
  // Front slot 0 holds the purple box and slots 1 and 2 now belong to A and B, although both are
  // still in the air.
  board->TapOn(&c->gameObject());
  EXPECT_EQ(c->transform().parent(), board->middleLineSlots[2].get()) << "no free front slot: it stays";
  t.seconds(0.25f);
  const float midway = a->transform().position().y;
  // After 0.25 of 0.5 s the arc is at half its way, where the sine is 1 and the height is its full
  // 2 units.
  EXPECT_NEAR(midway, 2 * std::sin(3.14159265f * 0.5f), 0.15f) << "the arc peaks halfway";
  t.seconds(0.3f);
  EXPECT_EQ(a->transform().position(), board->topLineSlots[1]->position());
  EXPECT_FALSE(board->IsSlotReserved(1));
  EXPECT_FALSE(board->IsAnyBoxJumpingToFirstRow());
  EXPECT_EQ(reserve->transform().position(), board->middleLineSlots[0]->position());
  // The reserve now stands on the middle line and may be tapped, but the front has had no free
  // slot since B's jump.
  board->TapOn(&reserve->gameObject());
  EXPECT_EQ(reserve->transform().parent(), board->middleLineSlots[0].get()) << "every front slot is full";
}

TEST_F(Boxes, APassGivesEachBoxOneCanPerBeltLeftBeltFirstAndTheShiftsBringMore) {
  belt(3, {Colour::Red, Colour::Red}, 2);
  // Created second but standing further left, so being first in the sorted list proves that
  // position decides and not the order of creation.
  ConveyorBelt* left = belt(-3, {Colour::Red, Colour::Blue, Colour::Red}, 3);
  BoxSpacesForCans* red = box(0, 0, Colour::Red);
  t.frame();
  ASSERT_EQ(board->sortedConveyorBelts.size(), 2u);
  EXPECT_EQ(board->sortedConveyorBelts[0].get(), left);
  board->CheckForSameColoredCansInFirstRowsBoxes();
  EXPECT_EQ(cansIn(red), 1) << "the left belt's front can first";
  EXPECT_EQ(red->canPosList[0]->childCount(), 1u);
  EXPECT_TRUE(board->IsMatchingCans());
  t.frame();
  EXPECT_EQ(cansIn(red), 1) << "0.05 s and a frame before the next belt";
  // With the frame before it this makes about 0.08 s, past the 0.05 s pause between belts, but too
  // early for a second pass to add a third can.
  t.seconds(0.07f);
  EXPECT_EQ(cansIn(red), 2) << "one from each belt in the first pass";
  EXPECT_EQ(frontColour(left), Colour::Blue);
  // In the next pass the left belt offers blue and gives nothing, while the right belt's shift has
  // brought up its second red. The left belt's last red stays out of reach, so the box ends with 3
  // of 4 cans.
  t.seconds(1);
  EXPECT_EQ(cansIn(red), 3) << "the right belt's second red; the left one waits behind blue";
  EXPECT_EQ(frontColour(left), Colour::Blue);
  EXPECT_FALSE(board->IsMatchingCans());
}

TEST_F(Boxes, BoxesAreServedInSlotOrderAndAFullBoxCountsAndLeaves) {
  ConveyorBelt* b = belt(0, {Colour::Red, Colour::Red, Colour::Red}, 3);
  // Two boxes of two red positions share three red cans, so one fills and the other is left with
  // one. Only the first needs the clip, since the second never fills.
  BoxSpacesForCans* first = box(0, 0, Colour::Red, 2, true);
  BoxSpacesForCans* second = box(0, 2, Colour::Red, 2, false);
  plat::Ref<BoxSpacesForCans> firstRef(first), secondRef(second);
  t.frame();
  board->CheckForSameColoredCansInFirstRowsBoxes();
  t.seconds(0.5f);
  EXPECT_EQ(cansIn(first), 2) << "slot 0 takes the matching cans first";
  EXPECT_EQ(cansIn(second), 1);
  EXPECT_TRUE(first->isBeingFilled);
  // The count goes up while the box still stands on the line with its clip running, so it must not
  // be counted again when it leaves.
  EXPECT_EQ(counter->GetCurrentlyCollected(), 1) << "counted when its last can was assigned";
  t.seconds(0.3f);
  EXPECT_EQ(first->transform().parent(), nullptr) << "its clip's end took it off the line";
  EXPECT_EQ(board->topLineSlots[0]->childCount(), 0u);
  t.seconds(0.3f);
  // Being taken off the line and being destroyed are separate steps. The slot is free before the
  // box object is gone, and the reference shows when that happens.
  EXPECT_FALSE(firstRef);
  (void)b;
}

TEST_F(Boxes, AFullBoxWithoutItsClipLeavesAtOnce) {
  belt(0, {Colour::Red, Colour::Red}, 2);
  // With no clip there is no event to take the box off the line, so the removal must not wait for
  // one. The slot is free within 0.2 s, less than the clip's 0.5 s.
  BoxSpacesForCans* b = box(0, 1, Colour::Red, 2, false);
  plat::Ref<BoxSpacesForCans> ref(b);
  t.frame();
  board->CheckForSameColoredCansInFirstRowsBoxes();
  t.seconds(0.2f);
  EXPECT_EQ(counter->GetCurrentlyCollected(), 1);
  EXPECT_EQ(board->topLineSlots[1]->childCount(), 0u);
  t.seconds(0.3f);
  EXPECT_FALSE(ref);
}

TEST_F(Boxes, AShiftMovesEveryCanOneForwardAndSlidesTheNextQueuedColourIn) {
  ConveyorBelt* b = belt(0, {Colour::Red, Colour::Green, Colour::Blue, Colour::Yellow, Colour::Purple}, 4);
  BoxSpacesForCans* red = box(0, 0, Colour::Red);
  t.frame();
  // Five colours are listed and four are placed, so only the fifth waits in the queue.
  EXPECT_EQ(b->pendingCanColors, std::vector<Colour>{Colour::Purple});
  EXPECT_TRUE(b->TryToJumpSameColoredFirstCanIntoBox(colour(Colour::Red), red->canPosList[0].get()));
  EXPECT_FALSE(b->TryToJumpSameColoredFirstCanIntoBox(colour(Colour::Red), red->canPosList[0].get()))
      << "the position is taken";
  EXPECT_TRUE(b->isMovingCans);
  // The cans change position objects as soon as the shift starts and only their movement takes
  // time, so the front already reads green while the belt is still moving.
  EXPECT_EQ(frontColour(b), Colour::Green);
  t.seconds(0.1f);
  EXPECT_TRUE(b->isMovingCans) << "until the new can has slid in";
  plat::Transform* last = b->transform().child(3);
  ASSERT_EQ(last->childCount(), 1u);
  // The last position is at z = 10 + 3 = 13 and the new can starts one spacing further back, at
  // 14, so partway through the shift it is still beyond 13.
  EXPECT_GT(last->child(0)->position().z, last->position().z) << "it comes from one spacing behind";
  t.seconds(0.15f);
  EXPECT_FALSE(b->isMovingCans);
  EXPECT_EQ(last->child(0)->position(), last->position());
  EXPECT_TRUE(b->pendingCanColors.empty());
  EXPECT_FALSE(b->TryToJumpSameColoredFirstCanIntoBox(colour(Colour::Red), red->canPosList[1].get()))
      << "a green front can is refused";
}

TEST_F(Boxes, OverlappingShiftsKeepTheBeltMovingUntilTheLastEndsAndABeltOfOnePositionNeverShifts) {
  // Three cans are placed and two are queued, so both shifts below have a can to bring in.
  ConveyorBelt* b = belt(0, {Colour::Red, Colour::Red, Colour::Red, Colour::Blue, Colour::Blue}, 3);
  t.frame();
  b->StartConveyorBeltMovement();
  t.seconds(0.1f);
  b->StartConveyorBeltMovement();
  // The first shift is now 0.22 s old and over, while the second is 0.12 s old and still running.
  // The belt's moving flag must follow the number of running shifts, or the first to end would
  // clear it too early.
  t.seconds(0.12f);
  EXPECT_EQ(b->RunningShifts(), 1);
  EXPECT_TRUE(b->isMovingCans) << "the second shift still runs";
  t.seconds(0.15f);
  EXPECT_FALSE(b->isMovingCans);
  // With one position there is nowhere for the can to move up to, so a shift would only lose it.
  ConveyorBelt* single = belt(5, {Colour::Red}, 1, 1);
  t.frame();
  single->StartConveyorBeltMovement();
  EXPECT_FALSE(single->isMovingCans);
  EXPECT_EQ(single->transform().child(0)->childCount(), 1u) << "the can stays where it is";
}

TEST_F(Boxes, ThePendingQueueTakesTheListedColoursOfTheCansNotPlacedAndInventsNone) {
  const std::vector<Colour> listed = {Colour::Red, Colour::Red, Colour::Green, Colour::Green, Colour::Blue};
  // The arguments are the listed colours, the cans already placed and the total. Entries 2 and 3
  // are taken here, both green, and blue is left out because the total ends at 4.
  EXPECT_EQ(ConveyorBelt::PendingColors(listed, 2, 4), (std::vector<Colour>{Colour::Green, Colour::Green}));
  // More cans are placed than colours listed, so the start lies past the end of the list and
  // nothing is taken. In the next case the start is 3 and the total of 20 is cut to the list's
  // five entries.
  EXPECT_EQ(ConveyorBelt::PendingColors(listed, 8, 20), std::vector<Colour>{}) << "no Blue padding";
  EXPECT_EQ(ConveyorBelt::PendingColors(listed, 3, 20), (std::vector<Colour>{Colour::Green, Colour::Blue}));
}

TEST_F(Boxes, TheBoardFullCheckWaitsForPassesAndShiftsBeforeItFails) {
  auto* checker = root->addComponent<CheckForMoreTargetPositions>();
  (void)checker;
  belt(0, {Colour::Red, Colour::Red, Colour::Red}, 3);
  // The front line is full of blue boxes while the belt offers red, so no pass could match and the
  // flags set by hand below are what IsMatchingCans reports.
  for (int s = 0; s < 3; ++s) box(0, s, Colour::Blue);
  t.frame();
  board->pendingChecks = 1;
  board->isCheckingConveyorBelts = true;
  EXPECT_TRUE(board->IsMatchingCans());
  board->isCheckingConveyorBelts = false;
  EXPECT_TRUE(board->IsMatchingCans()) << "a pass asked for is motion too";
  board->pendingChecks = 0;
  EXPECT_FALSE(board->IsMatchingCans());
}

TEST_F(Boxes, TheDevelopmentKeyShiftsEveryBeltOnlyInDevelopmentBuilds) {
  ConveyorBelt* b = belt(0, {Colour::Red, Colour::Green}, 2);
  t.frame();
  // The switch is static and outlives this test, so its value is kept here and put back at the
  // end.
  const bool before = ConveyorBelt::developmentKeys;
  plat::InputModule& in = t->module<plat::InputModule>();
  ConveyorBelt::developmentKeys = false;
  in.pressKey(plat::KeyCode::J);
  t.frame();
  // The key is released and a frame is run, so that the press further down is a new one and not
  // the same key still held.
  in.releaseKey(plat::KeyCode::J);
  t.frame();
  EXPECT_EQ(frontColour(b), Colour::Red) << "a release build ignores the key";
  ConveyorBelt::developmentKeys = true;
  in.pressKey(plat::KeyCode::J);
  t.frame();
  in.releaseKey(plat::KeyCode::J);
  t.frame();
  // The test gives no box for the can, so the front can is simply let go and green moves up behind
  // it.
  EXPECT_EQ(frontColour(b), Colour::Green) << "the front can was detached where it stood";
  ConveyorBelt::developmentKeys = before;
}

TEST(CanSpread, SevenBoxesOfFourCansOverThreeBeltsGiveTenNineAndNineOfExactlyTheNeededColours) {
  plat::test::TestRuntime t{8};
  // An entry with false is an empty place and is not counted. The middle line's green is therefore
  // skipped, and green is first met in the bottom line, after red and blue.
  std::vector<LineBox> middle = {{true, Colour::Red}, {true, Colour::Blue}, {true, Colour::Red}, {false, Colour::Green}};
  std::vector<LineBox> bottom = {{true, Colour::Green}, {true, Colour::Blue}, {true, Colour::Red}, {true, Colour::Yellow}};
  const auto counts = FillUpConveyorBeltColorsRandomly::CountColors(middle, bottom, 4);
  ASSERT_EQ(counts.size(), 4u);
  // Three red boxes of four cans need 12. The same sum gives 8 blue, 4 green and 4 yellow,
  // together the 28 cans that are dealt out below.
  EXPECT_EQ(counts[0], std::make_pair(Colour::Red, 12)) << "in the order first met";
  EXPECT_EQ(counts[2], std::make_pair(Colour::Green, 4));
  // 28 cans over 3 belts are 9 each with 1 left over, and the remainder goes to the first belts
  // one by one. With no belts the result is empty, which avoids dividing by zero.
  const auto lengths = FillUpConveyorBeltColorsRandomly::BeltLengths(28, 3);
  EXPECT_EQ(lengths, (std::vector<int>{10, 9, 9}));
  EXPECT_TRUE(FillUpConveyorBeltColorsRandomly::BeltLengths(28, 0).empty());
  // The order on the belts is random, so only the lengths and the colour totals are checked. Those
  // must match exactly, because a can too few of one colour would leave a box that can never be
  // filled.
  const auto spread = FillUpConveyorBeltColorsRandomly::Spread(counts, lengths);
  std::map<Colour, int> total;
  for (size_t i = 0; i < spread.size(); ++i) {
    EXPECT_EQ(static_cast<int>(spread[i].size()), lengths[i]);
    for (Colour c : spread[i]) ++total[c];
  }
  EXPECT_EQ(total[Colour::Red], 12);
  EXPECT_EQ(total[Colour::Blue], 8);
  EXPECT_EQ(total[Colour::Green], 4);
  EXPECT_EQ(total[Colour::Yellow], 4);
}

}  // namespace
}  // namespace Vantorel
