// The buffer row: its warning, the full-row check one second after a buffer
// reservation, the rescue offer it raises, declining it, and checks that come
// due after the level's result.
#include "ContainerLevelFixture.h"
#include "jam/NonColoredLastScrewPopUp.h"
#include "jam/ContainerLock.h"
#include "jam/LockIconClickHandler.h"
#include "platform/base/LogCapture.h"

namespace jamtest {
namespace {

// Fills a level's buffer row with purple reservations and checks what the manager shows, and when.
// Filling the row leads to a check one second later that opens one of two rescue offers, chosen by
// which slots are locked; declining either one fails the level. The later cases end the level, or
// move a screw's reservation, while such delayed work is still pending, and expect it to change
// nothing. Every case builds its own level first, choosing the queue, the hole count and the locks
// it needs.
class BufferRowTest : public ContainerLevelFixture {
 protected:
  void fillBuffer(int n) {
    // Purple is in none of the queues built here, so no container competes for these reservations.
    // A failed ASSERT returns from this helper only; the calling test carries on.
    for (int i = 0; i < n; ++i) ASSERT_NE(cm->ReserveNextEmptyHoleByColor(colorOf(kPurple), true), nullptr);
  }
  // A missing effect object counts as not shown.
  bool warningShown() const { return cm->warnngEffect && cm->warnngEffect->activeSelf(); }
  SetUpLevelDetailsUI& details() const { return *SetUpLevelDetailsUI::instance; }
};

TEST_F(BufferRowTest, TheWarningShowsWhileOnlyTheLastBufferHoleIsFree) {
  build({.queue = {}, .bufferHoles = 5});
  // With five holes the fourth reservation leaves exactly one free, which turns the warning on;
  // the fifth fills the row and turns it off again.
  const std::vector<bool> expected = {false, false, false, true, false};  // after 1..5 reservations
  for (size_t i = 0; i < expected.size(); ++i) {
    fillBuffer(1);
    cm->CheckWarningEffect();
    EXPECT_EQ(warningShown(), expected[i]) << "after " << i + 1 << " reservations";
  }
}

TEST_F(BufferRowTest, TheWarningSitsOnTheRowWithOneMarkPerBufferHole) {
  build({.queue = {}, .bufferHoles = 5});
  // The row is moved off the origin and its holes are spread out, so marks left at a default place
  // could not match by chance.
  buffer->transform().setPosition(plat::Vec3(2, 1, 0));
  for (int i = 0; i < 5; ++i) bufferRow->holes[static_cast<size_t>(i)]->setLocalPosition(plat::Vec3(i * 0.5f, 0, 0));
  fillBuffer(4);
  cm->CheckWarningEffect();
  ASSERT_TRUE(warningShown());
  plat::Transform& w = cm->warnngEffect->transform();
  EXPECT_EQ(w.parent(), &root->transform());  // under the manager's parent
  EXPECT_LT((w.position() - buffer->transform().position()).magnitude(), 1e-5f);
  for (size_t i = 0; i < w.childCount(); ++i) {
    // The loop runs over the effect's marks rather than the holes, so spare marks from index 5 up
    // are checked to be hidden; only the first five have a hole to sit on.
    EXPECT_EQ(w.child(i)->gameObject().activeSelf(), i < 5) << i;
    if (i < 5) {
      EXPECT_LT((w.child(i)->position() - buffer->transform().child(i)->position()).magnitude(), 1e-5f);
    }
  }
}

TEST_F(BufferRowTest, ASingleHoleBufferAlwaysWarns) {
  build({.queue = {}, .bufferHoles = 1});
  cm->CheckWarningEffect();
  EXPECT_TRUE(warningShown());
  // Filling the only hole does not turn the warning off here, unlike in the five-hole row, where a
  // full row hides it.
  fillBuffer(1);
  cm->CheckWarningEffect();
  EXPECT_TRUE(warningShown());
}

struct RescueCase {
  const char* name;
  std::vector<bool> locked;
  bool slotOffer;  // else the clear offer
};

class BufferRescueTest : public BufferRowTest, public ::testing::WithParamInterface<RescueCase> {};

TEST_P(BufferRescueTest, OneSecondAfterTheRowFillsTheMatchingRescueOpens) {
  const RescueCase& c = GetParam();
  build({.queue = {}, .bufferHoles = 5, .locked = c.locked});
  // This popup is open before the row fills, because the two offers treat it differently.
  display->CleanerPopup = t->createObject("CleanerHint");
  fillBuffer(5);
  // 0.9 s falls just short of the one-second delay and the next 0.2 s passes it, which pins the
  // delay without depending on an exact frame.
  t.seconds(0.9f);
  EXPECT_FALSE(showing(display->watchvideo_screwContainer));
  EXPECT_FALSE(showing(display->watchvideo_clearHoles));
  t.seconds(0.2f);
  EXPECT_EQ(showing(display->watchvideo_screwContainer), c.slotOffer);
  EXPECT_EQ(showing(display->watchvideo_clearHoles), !c.slotOffer);
  EXPECT_FALSE(warningShown());
  // The slot offer closes the other popups first; the clear offer leaves them as they are.
  EXPECT_EQ(showing(display->CleanerPopup), !c.slotOffer);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BufferRescueTest,
    ::testing::Values(RescueCase{"ThirdSlotLocked", {false, false, true, false, false}, true},
                      RescueCase{"FourthSlotLocked", {false, false, false, true, false}, true},
                      RescueCase{"OnlyFirstSlotsLocked", {true, true, false, false, false}, false},
                      RescueCase{"OnlyLastSlotLocked", {false, false, false, false, true}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(BufferRowTest, ARowWithAFreeHoleOpensNothing) {
  build({.queue = {}, .bufferHoles = 5});
  fillBuffer(4);
  t.seconds(1.5f);
  EXPECT_FALSE(showing(display->watchvideo_screwContainer));
  EXPECT_FALSE(showing(display->watchvideo_clearHoles));
}

class DeclineTest : public BufferRowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(DeclineTest, DecliningTheRescueFailsTheLevel) {
  const bool slotOffer = GetParam();
  // The parameter is the lock on slot 2: locked brings the slot offer, unlocked the clear offer.
  // Two holes let two reservations fill the row.
  build({.queue = {}, .bufferHoles = 2, .locked = {false, false, slotOffer, false, false}});
  auto* popup = display->watchvideo_screwContainer->addComponent<NonColoredLastScrewPopUp>();
  fillBuffer(2);
  t.seconds(1.1f);
  ASSERT_EQ(showing(display->watchvideo_screwContainer), slotOffer);
  ASSERT_EQ(showing(display->watchvideo_clearHoles), !slotOffer);
  // Each offer has its own way out, the slot offer through its popup component and the clear offer
  // through the display, and both must end in the same failed state.
  if (slotOffer) popup->close();
  else display->closeLifeSaveNonmatchedScrewRemove_popup();
  EXPECT_FALSE(showing(display->watchvideo_screwContainer));
  EXPECT_FALSE(showing(display->watchvideo_clearHoles));
  EXPECT_TRUE(details().levelFailedPanel->activeSelf());
  EXPECT_FALSE(details().levelClearedPanel->activeSelf());
  EXPECT_FALSE(cm->gameObject().activeSelf());
  // The wait gives any delayed write of score or progress time to happen before the saved values
  // are read.
  t.seconds(1.0f);
  EXPECT_EQ(plat::Prefs::getInt("TotalScore"), 0);
  EXPECT_EQ(plat::Prefs::getInt("Levelf1"), 0);
}

INSTANTIATE_TEST_SUITE_P(Offers, DeclineTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "SlotOffer" : "ClearOffer"); });

TEST_F(BufferRowTest, TheSlotRescueRaisesNoColourFlagWithoutAGrantAndItsGrantOpensASlot) {
  build({.queue = {}, .bufferHoles = 2, .locked = {false, false, true, false, false}});
  auto* popup = display->watchvideo_screwContainer->addComponent<NonColoredLastScrewPopUp>();
  popup->WatchVideo_NCLSP();
  EXPECT_FALSE(cm->canCheckNonColorScrew) << "only the video's grant raises the flag (no ad facade here)";
  // The grant opens the offered slot, or the first locked one of slots 2 to 4.
  display->TT = 3;
  display->ContainerUnlock();
  EXPECT_FALSE(slot(2)->getComponent<ContainerLock>()->isLocked);
  EXPECT_EQ(display->TT, 0);
}

// ---- late checks after the result ------------------------------------------------------------

class LateCheckTest : public BufferRowTest, public ::testing::WithParamInterface<bool> {};

TEST_P(LateCheckTest, ABufferCheckDueAfterTheResultOpensNothingAndChangesNothing) {
  const bool won = GetParam();
  build({.queue = {kBlue, kRed}, .bufferHoles = 2, .locked = {false, false, true, false, false}});
  // One of two holes taken leaves the last one free, which raises the warning. The late check then
  // has something visible that it could wrongly change.
  fillBuffer(1);
  cm->CheckWarningEffect();
  ASSERT_TRUE(warningShown());
  fillBuffer(1);  // full: the check 1 s later would hide the warning and open the slot offer
  if (won) lm->ActivateLevelClearedPanel();
  else lm->ActivateLevelFailedPanel();
  plat::LogCapture cap;
  t.seconds(6.0f);  // past the check, and past the release of the result guard
  EXPECT_FALSE(showing(display->watchvideo_screwContainer));
  EXPECT_FALSE(showing(display->watchvideo_clearHoles));
  // A check that ran normally would have hidden the warning, so its still being shown means the
  // late one stopped before that step.
  EXPECT_TRUE(warningShown());
  EXPECT_TRUE(cap.contains("after the level's result is ignored"));
  EXPECT_EQ(cm->transform().childCount(), 2u);  // the pending first choice sent nothing
  EXPECT_TRUE(cm->movedContainers.empty());
  // The result blocks direct reservations as well, not just the delayed work.
  EXPECT_EQ(cm->ReserveNextEmptyHoleByColor(colorOf(kBlue), true), nullptr);
}

INSTANTIATE_TEST_SUITE_P(Results, LateCheckTest, ::testing::Bool(),
                         [](const auto& info) { return std::string(info.param ? "AfterAWin" : "AfterALoss"); });

TEST_F(BufferRowTest, ADockingDueAfterTheResultChangesNothing) {
  build({.queue = {kBlue, kRed}, .bufferHoles = 2});
  // Stops between the sending and the docking of the first container, so that the result falls
  // while it is still on its way.
  ASSERT_TRUE(stepUntil([&] { return !cm->movedContainers.empty(); }));
  ContainerHolesHolder* sliding = cm->movedContainers[0].get();
  // The waiting screw has the sliding container's colour, so a docking would have a screw to pull.
  // It is placed without a reservation, which is why its hole is marked taken by hand.
  ScrewForJam* waiting = makeScrew(colorOf(sliding->stackColor), bufferRow->holes[0].get(), "Waiting");
  bufferRow->holeStatus[0] = true;
  // Takes the second hole, so a full-row check is pending along with the docking.
  fillBuffer(1);
  lm->ActivateLevelFailedPanel();
  t.seconds(3.0f);
  EXPECT_NE(sliding->transform().parent(), slot(4));  // never docked
  EXPECT_EQ(cm->movedContainers.size(), 1u);           // and nothing else was sent
  EXPECT_FALSE(waiting->isUnscrew);                     // no buffered screw was pulled
  EXPECT_FALSE(showing(display->watchvideo_clearHoles));
  EXPECT_FALSE(showing(display->watchvideo_screwContainer));
}

TEST_F(BufferRowTest, AScrewInThatCompletesAfterAContainerClaimedTheBufferedScrewDoesNothing) {
  build({.queue = {kBlue}, .bufferHoles = 2});
  ASSERT_TRUE(stepUntil([&] { return !cm->movedContainers.empty(); }));
  ScrewForJam* screw = makeScrew(colorOf(kRed), bufferRow->holes[0].get(), "Seating");
  bufferRow->holeStatus[0] = true;
  screw->reservedHole = bufferRow->holes[0];
  t.frame();
  screw->ScrewIn();  // the screw-in of a screw that has just landed in the buffer row
  plat::Transform* elsewhere = bufferRow->holes[1].get();
  // The screw-in began for hole 0 and now finds hole 1 reserved, so its completion is out of date
  // and must not seat the screw.
  screw->reservedHole = elsewhere;  // a container claimed it before the screw-in completed
  plat::LogCapture cap;
  t.seconds(1.0f);
  EXPECT_FALSE(bufferRow->DoesHaveScrew(&screw->transform())) << "not recorded as seated";
  // The animation flag has to clear even though the seating is dropped.
  EXPECT_FALSE(screw->isAnimating);
  EXPECT_EQ(cap.count(plat::LogLevel::Warning) + cap.count(plat::LogLevel::Error), 0);
}

TEST_F(BufferRowTest, ALockIconPressIsHandledByItsOwnLockNotTheLastOneCreated) {
  build({.queue = {kBlue}, .bufferHoles = 2});
  // The static instance points at slot 4's lock while the icon sits under slot 0, so a handler
  // that went through the instance would act on the wrong lock.
  ASSERT_EQ(ContainerLock::instance.get(), slot(4)->getComponent<ContainerLock>());
  plat::GameObject* icon = t->createObject("LockIcon", slot(0));
  auto* handler = icon->addComponent<LockIconClickHandler>();
  plat::LogCapture cap;
  handler->onPointerDown();
  EXPECT_EQ(handler->lock.get(), slot(0)->getComponent<ContainerLock>());
  EXPECT_TRUE(cap.contains("opens slot 0"));
  // Created without a slot as parent, this icon has no lock of its own above it.
  plat::GameObject* stray = t->createObject("StrayIcon");
  stray->addComponent<LockIconClickHandler>()->onPointerDown();
  EXPECT_TRUE(cap.contains("StrayIcon tried to unlock"));
}

}  // namespace
}  // namespace jamtest
