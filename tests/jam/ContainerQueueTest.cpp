// The container queue: which slot a container goes to, which container is
// chosen next, the slide in, the full check, the departure and what follows.
#include "ContainerLevelFixture.h"
#include "jam/TutorialHandler.h"
#include "platform/base/LogCapture.h"

namespace jamtest {
namespace {

// Adds nothing to the fixture. googletest wants one fixture class per suite, so the plain tests
// need a class of their own beside the two parameterised suites.
class ContainerQueueTest : public ContainerLevelFixture {};

// ---- slot search -----------------------------------------------------------------------------

struct SlotCase {
  const char* name;
  int mode;
  std::vector<bool> locked;
  // Any child marks a slot as taken, so the test puts a bare object there instead of a container.
  std::vector<int> occupied;  // slots holding a child
  // Copied into the manager's reservedFinalPositions, which stands in for containers still sliding
  // towards those slots.
  std::vector<int> promised;  // slots promised to a moving container
  int expected;               // -1: none
};

class SlotSearchTest : public ContainerLevelFixture, public ::testing::WithParamInterface<SlotCase> {};

TEST_P(SlotSearchTest, FindsTheFirstFreeSlotInTheModesOrder) {
  const SlotCase& c = GetParam();
  // The queue stays empty, so the manager has nothing to send and the reserved list holds just the
  // promises of the case.
  LevelLayout layout;
  layout.mode = c.mode;
  layout.locked = c.locked;
  build(layout);
  // Colour rush unlocks slots 0 to 3 at start; lock them again where the case says so.
  for (int i = 0; i < 5; ++i) slot(i)->getComponent<ContainerLock>()->isLocked = c.locked[static_cast<size_t>(i)];
  for (int i : c.occupied) t->createObject("Something", slot(i));
  for (int i : c.promised) cm->reservedFinalPositions.emplace_back(slot(i));
  plat::Transform* found = cm->GetAvailableFinalPosition();
  // The sign is tested first because slot() casts its index to size_t, and -1 would become a huge
  // child index.
  EXPECT_EQ(found, c.expected < 0 ? nullptr : slot(c.expected));
}

// Mode 0 searches from slot 4 down, mode 2 from slot 0 up. ClassicSkipsPromised: 4 and 3 are
// promised, so 2 is found. ColourRushSkipsAllThree: 0 is locked, 1 occupied and 2 promised, so 3
// is found. The two cases with -1 leave no slot that is both unlocked and empty.
INSTANTIATE_TEST_SUITE_P(
    Cases, SlotSearchTest,
    ::testing::Values(
        SlotCase{"ClassicFromTheLast", 0, {false, false, false, false, false}, {}, {}, 4},
        SlotCase{"ClassicSkipsOccupied", 0, {false, false, false, false, false}, {4}, {}, 3},
        SlotCase{"ClassicSkipsPromised", 0, {false, false, false, false, false}, {}, {4, 3}, 2},
        SlotCase{"ClassicSkipsLocked", 0, {true, true, true, true, false}, {4}, {}, -1},
        SlotCase{"ClassicLockedFirstTwo", 0, {true, true, false, false, false}, {4, 3, 2}, {}, -1},
        SlotCase{"ColourRushFromTheFirst", 2, {false, false, false, false, false}, {}, {}, 0},
        SlotCase{"ColourRushSkipsAllThree", 2, {true, false, false, false, false}, {1}, {2}, 3}),
    [](const auto& info) { return std::string(info.param.name); });

// The default layout locks slots 0 and 1, so four containers compete for slots 4, 3 and 2.
TEST_F(ContainerQueueTest, ContainersDockFromTheLastUnlockedSlotDownAndTheRestWait) {
  build({.queue = {kBlue, kRed, kYellow, kGreen}});
  EXPECT_EQ(cm->transform().childCount(), 4u);
  t.seconds(0.5f);  // the first choice is 0.5 s after the start
  ASSERT_EQ(cm->movedContainers.size(), 1u);
  ContainerHolesHolder* first = cm->movedContainers[0].get();
  EXPECT_EQ(first->transform().parent(), nullptr);  // sliding: out of the queue, no parent
  EXPECT_EQ(cm->transform().childCount(), 3u);
  t.seconds(3.0f);
  ASSERT_EQ(cm->movedContainers.size(), 3u);
  EXPECT_EQ(slotIndexOf(cm->movedContainers[0].get()), 4);
  EXPECT_EQ(slotIndexOf(cm->movedContainers[1].get()), 3);
  EXPECT_EQ(slotIndexOf(cm->movedContainers[2].get()), 2);
  EXPECT_EQ(cm->transform().childCount(), 1u);  // no free slot: the fourth stays queued
  // A promise outlives the slide: all three containers are docked and their slots are still
  // listed. The entry goes when a container departs, as the departure test checks.
  EXPECT_TRUE(cm->reservedFinalPositions.size() == 3u);
  // Docked exactly on the slot.
  EXPECT_LT((first->transform().position() - slot(4)->position()).magnitude(), 1e-5f);
}

// Worked example at 0.3 s: u = 0.3 / 0.65 = 0.46 and the eased value is about 0.44, so between (0,
// -5, 0) and (4, 0, 0) the container is near (1.77, -2.79, 0). A linear slide would already be at
// 0.46 of the way.
TEST_F(ContainerQueueTest, TheSlideIsSmoothstepFromTheStartPointOverItsDuration) {
  build({.queue = {kBlue}});
  slot(4)->setPosition(plat::Vec3(4, 0, 0));
  // Stepping frame by frame stops on the very frame of the choice, which fixes the elapsed time at
  // 0.05 s for the checks below.
  ASSERT_TRUE(stepUntil([&] { return !cm->movedContainers.empty(); }));
  ContainerHolesHolder* c = cm->movedContainers.at(0).get();
  const plat::Vec3 from = startPoint->transform().position();
  const plat::Vec3 to = slot(4)->position();
  auto at = [&](float elapsed) {
    const float u = elapsed / 0.65f;
    return plat::Vec3::lerp(from, to, u * u * (3 - 2 * u));
  };
  // Steps at elapsed 0 when chosen and again at the end of that frame.
  EXPECT_LT((c->transform().position() - at(0.05f)).magnitude(), 1e-4f);
  // Five frames of 0.05 s take the slide from 0.05 s to 0.3 s.
  t.frames(5);
  EXPECT_LT((c->transform().position() - at(0.3f)).magnitude(), 1e-4f);
  EXPECT_EQ(c->transform().parent(), nullptr);
  t.frames(5);
  EXPECT_LT((c->transform().position() - at(0.55f)).magnitude(), 1e-4f);
  EXPECT_EQ(c->transform().parent(), nullptr);
  // At 0.55 s of 0.65 s about two frames remain; the limit of three leaves one spare for rounding.
  // Getting the slot as parent marks the end of the slide.
  EXPECT_TRUE(stepUntil([&] { return c->transform().parent() == slot(4); }, 3));
  EXPECT_LT((c->transform().position() - to).magnitude(), 1e-5f);
}

// ---- choice of the next container ------------------------------------------------------------

struct ChoiceCase {
  const char* name;
  std::vector<Color> queue;
  std::vector<Color> lastFour;
  // The position in this list is also the slot index, so the first colour is docked in slot 0.
  std::vector<Color> docked;
  Color expected;
};

class NextContainerTest : public ContainerLevelFixture, public ::testing::WithParamInterface<ChoiceCase> {};

TEST_P(NextContainerTest, PrefersColoursNeitherDockedNorRecent) {
  const ChoiceCase& c = GetParam();
  build({.queue = c.queue, .locked = {false, false, false, false, false}});
  // Each dock runs one 0.05 s frame, well before the automatic choice at 0.5 s, so the explicit
  // call below makes the first choice from the queue. Classic mode fills from slot 4, away from
  // these containers.
  for (size_t i = 0; i < c.docked.size(); ++i) dock(c.docked[i], static_cast<int>(i));
  cm->lastFourColors = c.lastFour;
  cm->MoveNextContainerToFinalPos();
  // Containers docked by hand are in movedContainers too, so the chosen one is the last entry, not
  // the first.
  ContainerHolesHolder* chosen = cm->movedContainers.back().get();
  EXPECT_EQ(chosen->stackColor, c.expected);
  EXPECT_EQ(cm->lastFourColors.back(), c.expected);
}

// Each case has a single right answer, however ties are settled. FreshColour: blue is recent and
// red is docked, which leaves yellow. DockedColourBeforeARecentOne: nothing is fresh, and docked
// red wins over recent blue. OnlyRecentColoursLeft: blue is sent although recent, so a queue never
// stalls on colour alone.
INSTANTIATE_TEST_SUITE_P(
    Cases, NextContainerTest,
    ::testing::Values(ChoiceCase{"FreshColour", {kBlue, kRed, kYellow}, {kBlue}, {kRed}, kYellow},
                      ChoiceCase{"DockedColourBeforeARecentOne", {kBlue, kRed}, {kBlue}, {kRed}, kRed},
                      ChoiceCase{"OnlyRecentColoursLeft", {kBlue}, {kBlue, kRed}, {}, kBlue},
                      ChoiceCase{"WindowOfFour", {kBlue, kGreen}, {kRed, kYellow, kOrange, kPurple}, {kBlue}, kGreen}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ContainerQueueTest, TheRecentWindowKeepsTheLastFourChoicesOldestFirst) {
  build({.queue = {kBlue, kRed, kYellow, kGreen, kOrange}, .locked = {false, false, false, false, false}});
  for (int i = 0; i < 5; ++i) cm->MoveNextContainerToFinalPos();
  ASSERT_EQ(cm->movedContainers.size(), 5u);
  std::vector<Color> order;
  for (auto& m : cm->movedContainers) order.push_back(m->stackColor);
  // Five choices into a window of four drop the oldest, so entries 1 to 4 must match in order.
  // This has to come before the sort, which destroys that order.
  EXPECT_EQ(cm->lastFourColors, std::vector<Color>(order.begin() + 1, order.end()));
  // Five colours, five choices: no colour was chosen twice while a fresh one was left.
  std::sort(order.begin(), order.end());
  // std::unique finds equal neighbours only, hence the sort; it returns end() when there are no
  // duplicates.
  EXPECT_EQ(std::unique(order.begin(), order.end()), order.end());
}

TEST_F(ContainerQueueTest, FirstLevelTutorialBringsRedThenGreenThenTheNormalChoice) {
  // The tutorial object must exist before build(), which runs the first frame and with it the
  // starts.
  plat::GameObject* tut = t->createObject("Tutorial");
  tut->addComponent<TutorialHandler>();
  build({.queue = {kBlue, kGreen, kYellow, kRed}, .locked = {false, false, false, false, false}, .tutorialDone = false});
  cm->MoveNextContainerToFinalPos();
  cm->MoveNextContainerToFinalPos();
  cm->MoveNextContainerToFinalPos();
  ASSERT_GE(cm->movedContainers.size(), 3u);
  EXPECT_EQ(cm->movedContainers[0]->stackColor, kRed);
  EXPECT_EQ(cm->movedContainers[1]->stackColor, kGreen);
  EXPECT_NE(cm->movedContainers[2]->stackColor, kRed);
  EXPECT_EQ(cm->CurrentContainers, 2);
}

// The first tutorial container must be red and the queue has none. The call logs an error and does
// not fall back to another colour, so both containers stay queued.
TEST_F(ContainerQueueTest, AMissingTutorialColourSendsNothingForThatCall) {
  plat::GameObject* tut = t->createObject("Tutorial");
  tut->addComponent<TutorialHandler>();
  build({.queue = {kBlue, kYellow}, .locked = {false, false, false, false, false}, .tutorialDone = false});
  plat::LogCapture cap;
  cm->MoveNextContainerToFinalPos();
  EXPECT_TRUE(cm->movedContainers.empty());
  EXPECT_GE(cap.count(plat::LogLevel::Error), 1);
  EXPECT_EQ(cm->transform().childCount(), 2u);
}

TEST_F(ContainerQueueTest, AfterTheSlotRescueTheNextContainerHasTheLastBufferedScrewsColour) {
  build({.queue = {kBlue, kRed, kYellow, kGreen}, .locked = {false, false, false, false, false}});
  ScrewForJam* first = makeScrew(colorOf(kBlue), &buffer->transform(), "A");
  ScrewForJam* last = makeScrew(colorOf(kGreen), &buffer->transform(), "B");
  t.frame();
  bufferRow->AddScrew(&first->transform());
  // Order matters: green is added after blue, so it is the last buffered colour and the one
  // expected next.
  bufferRow->AddScrew(&last->transform());
  cm->lastFourColors = {kGreen};  // the normal rule would avoid green
  cm->canCheckNonColorScrew = true;
  cm->MoveNextContainerToFinalPos();
  ASSERT_EQ(cm->movedContainers.size(), 1u);
  EXPECT_EQ(cm->movedContainers[0]->stackColor, kGreen);
  // The flag serves one choice; left set, it would override the normal colour rule again on the
  // next call.
  EXPECT_FALSE(cm->canCheckNonColorScrew);
}

TEST_F(ContainerQueueTest, AnEmptyQueueOrNoFreeSlotSendsNothing) {
  build({.queue = {kBlue}, .locked = {true, true, true, true, true}});
  plat::LogCapture cap;
  cm->MoveNextContainerToFinalPos();
  EXPECT_TRUE(cm->movedContainers.empty());
  EXPECT_TRUE(cap.contains("no free parking slot"));
  EXPECT_EQ(cm->transform().childCount(), 1u);
  slot(4)->getComponent<ContainerLock>()->UnlockContainer();  // an unlock sends it
  // No frame runs after the unlock, so the container must be sent within UnlockContainer() itself.
  EXPECT_EQ(cm->movedContainers.size(), 1u);
  EXPECT_FALSE(cm->HasNextContainerToMove());
  // The queue is empty and slot 4 is now promised, so both reasons to refuse apply; the message
  // expected is the one about the queue.
  cm->MoveNextContainerToFinalPos();
  EXPECT_TRUE(cap.contains("no container left in the queue"));
}

// ---- full check and departure ----------------------------------------------------------------

TEST_F(ContainerQueueTest, AFullContainerLeavesAfterTwoWaitsFreesItsSlotAndTheNextDocks) {
  build({.queue = {kBlue, kRed}, .locked = {true, true, true, true, false}});
  t.seconds(1.5f);
  ASSERT_EQ(cm->movedContainers.size(), 1u);
  ContainerHolesHolder* c = cm->movedContainers[0].get();
  ASSERT_EQ(slotIndexOf(c), 4);
  // The raw pointer dangles once the container is destroyed, while the Ref then tests false and
  // can be checked.
  plat::Ref<ContainerHolesHolder> leaving(c);
  // Either colour may be chosen first, so the expected successor is worked out from the one that
  // docked.
  const Color other = c->stackColor == kBlue ? kRed : kBlue;
  const plat::Color colour = c->GetContainerColor();
  // Three quick taps: each reserves one of its three holes.
  std::vector<plat::Transform*> holes;
  for (int i = 0; i < 3; ++i) holes.push_back(cm->ReserveNextEmptyHoleByColor(colour, true));
  ASSERT_FALSE(c->HasFreeHole());
  // The first screw seats; the other two are still on their way.
  plat::GameObject* screw = t->createObject("Seated", holes[0]);
  c->AddScrew(&screw->transform());
  cm->CheckIfContainerIsFull(&screw->transform());
  t.seconds(0.6f);
  EXPECT_EQ(c->transform().parent(), slot(4));  // found full at 0.45 s, waiting 0.45 s more
  t.seconds(0.4f);
  EXPECT_EQ(c->transform().parent(), nullptr);  // leaving
  EXPECT_TRUE(cm->movedContainers.empty());
  // The slot is released when the departure starts, not when the container is destroyed; that lets
  // the next one be chosen during the rise.
  EXPECT_TRUE(cm->reservedFinalPositions.empty());
  EXPECT_EQ(counter->GetCurrentlyCollected(), 1);
  EXPECT_EQ(cm->rateCount, 1);
  // Taken about 0.1 s into the departure, still inside its 0.3 s wait, so this is the height
  // before the rise.
  const float y0 = c->transform().position().y;
  t.seconds(0.45f);  // 0.3 s wait, then the rise
  ASSERT_TRUE(leaving);
  EXPECT_GT(c->transform().position().y, y0);
  EXPECT_LT(c->transform().position().y, y0 + 3.0f);
  t.seconds(0.35f);  // risen 3 units and destroyed; the next one was chosen 0.7 s after the start
  EXPECT_FALSE(leaving);
  ASSERT_EQ(cm->movedContainers.size(), 1u);
  EXPECT_EQ(cm->movedContainers[0]->stackColor, other);
  EXPECT_EQ(cm->containers.size(), 1u);
}

TEST_F(ContainerQueueTest, ASecondDepartureOrAContainerThatStillHasAFreeHoleChangesNothing) {
  build({.queue = {}, .locked = {false, false, false, false, false}});
  ContainerHolesHolder* c = dock(kBlue, 4, 2);
  reserve(*c, 1);
  plat::GameObject* screw = t->createObject("Seated", c->holes[0].get());
  c->AddScrew(&screw->transform());
  cm->CheckIfContainerIsFull(&screw->transform());
  // Longer than the two waits of 0.45 s, so a container wrongly found full would have left by now.
  t.seconds(1.0f);
  EXPECT_EQ(c->transform().parent(), slot(4));  // one hole free: not full
  reserve(*c, 1);
  cm->MoveOutOfGame(&c->transform());
  // The second call must not count the container again: the rate and the collected total both stay
  // at 1.
  cm->MoveOutOfGame(&c->transform());
  EXPECT_EQ(cm->rateCount, 1);
  EXPECT_EQ(counter->GetCurrentlyCollected(), 1);
}

TEST_F(ContainerQueueTest, ADepartureCancelsEveryPendingBufferCheck) {
  build({.queue = {}, .bufferHoles = 1});
  ContainerHolesHolder* c = dock(kBlue, 4, 1);
  // No red container is docked, so the reservation falls to the buffer and fills it, which starts
  // the delayed check that could show an offer.
  ASSERT_NE(cm->ReserveNextEmptyHoleByColor(colorOf(kRed), true), nullptr);  // the buffer's only hole
  t.seconds(0.5f);
  reserve(*c, 1);
  cm->MoveOutOfGame(&c->transform());
  t.seconds(0.7f);  // past the check's due time
  EXPECT_FALSE(showing(display->watchvideo_clearHoles));
  EXPECT_FALSE(showing(display->watchvideo_screwContainer));
}

// ---- parking checks --------------------------------------------------------------------------

TEST_F(ContainerQueueTest, ParkingIsFullWithAContainerAboutToLeaveOrOneContainerPerUnlockedSlot) {
  build({.queue = {}, .locked = {true, true, false, false, false}});
  ContainerHolesHolder* a = dock(kBlue, 4, 2);
  EXPECT_FALSE(cm->IsParkingFull());  // one container, three unlocked slots
  reserve(*a, 2);
  EXPECT_TRUE(cm->IsParkingFull());   // it is about to leave, though two slots are free
  // Freeing a hole withdraws the first reason for a full parking, so the last check rests on the
  // container count alone.
  a->UnReserveHole(a->holes[0].get());
  dock(kRed, 3, 2);
  dock(kGreen, 2, 2);
  EXPECT_TRUE(cm->IsParkingFull());   // three containers for three unlocked slots
}

}  // namespace
}  // namespace jamtest
