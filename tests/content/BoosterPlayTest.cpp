// The hammer, the cleaner and the drill played in a flat level through the
// heads-up display: what they take off the model or the buffer row, what they
// cost and what cancelling or a rescue gives back.
#include "FlatLevelFixture.h"

#include "content/SceneUi.h"
#include "framework/GameData.h"
#include "jam/BoosterManager.h"
#include "jam/ContainerLock.h"
#include "jam/CubeWithScrews.h"
#include "platform/base/LogCapture.h"
#include "platform/ui/Text.h"

namespace content_test {
namespace {

using plat::Prefs;

class BoosterLevel : public FlatLevelFixture {
 protected:
  // The base set-up runs first so that these counts are the ones left standing. They must be
  // stored before a level starts, because the start reads them and fills in those that are
  // missing.
  void SetUp() override {
    FlatLevelFixture::SetUp();
    Prefs::setInt("Hammer_count", 1);
    Prefs::setInt("Cleaner_count", 1);
    Prefs::setInt("Drill_count", 1);
    Prefs::setInt("ShuffleScrew", 1);
  }
  /// Level 1 (four colours, two open slots), with both first containers docked.
  void startDocked() {
    // A failed ASSERT in a helper leaves only the helper, so the calling test would still run on
    // after this one.
    startLevel(1, true);
    t.seconds(2.5f);
    ASSERT_EQ(openContainers().size(), 2u);
  }
  PauseManager& hud() { return *PauseManager::instance; }
  BoosterManager& boosters() { return *BoosterManager::instance; }
  ContainerHolesHolder& buffer() { return *ContainersManager::instance->nonColoredHoles; }
  // The default of -1 keeps a missing key apart from a stored 0.
  static int count(const char* key) { return Prefs::getInt(key, -1); }
  void pressBooster(const char* name) {
    plat::Transform* b = hud().LevelUi->transform().findDeep(name);
    ASSERT_TRUE(b) << "no " << name;
    press(b->gameObject());
  }
  /// The first block of the model, and a point on its top between its screws.
  CubeWithScrews* firstBlock() const {
    auto blocks = LevelManagerUnvuvudUze::instance->bigCubesHolder->getComponentsInChildren<CubeWithScrews>();
    return blocks.empty() ? nullptr : blocks.front();
  }
  // The offset is turned into a screen point, so the tap goes through the camera as a player's
  // would. The cover in APressOnTheInterfaceNeverReachesTheBlockBehindIt repeats the same offset;
  // change both together.
  void tapBlock(CubeWithScrews& b) {
    tapAt(screenOf(b.transform().position() + plat::Vec3(-0.8f, 0.1f, 0.3f)));
  }
};

TEST_F(BoosterLevel, MissingBoosterCountsStartAtOne) {
  // SetUp stored 1 for these two, so they have to be removed again to look like a first start. The
  // cleaner's 0 is a real value and must not be mistaken for a missing one.
  Prefs::deleteKey("Hammer_count");
  Prefs::deleteKey("Drill_count");
  Prefs::setInt("Cleaner_count", 0);
  startLevel(1, true);
  EXPECT_EQ(count("Hammer_count"), 1);
  EXPECT_EQ(count("Drill_count"), 1);
  EXPECT_EQ(count("Cleaner_count"), 0) << "a stored count is kept";
  EXPECT_EQ(hud().hammercount, 1);
  EXPECT_EQ(hud().H_count->text(), "1");
}

TEST_F(BoosterLevel, TheHammerBreaksATappedBlockAndItsScrewsReachContainersOrTheCollectionPoint) {
  plat::LogCapture log;
  startDocked();
  CubeWithScrews* block = firstBlock();
  ASSERT_TRUE(block);
  ASSERT_EQ(block->gameObject().tag(), "M_Part");
  // The break destroys the block and leaves the plain pointer dangling; the Ref turns false
  // instead, so it is the one to ask afterwards.
  plat::Ref<plat::GameObject> blockRef(&block->gameObject());
  const size_t screwsBefore = LevelManagerUnvuvudUze::instance->CurrentScrews().size();

  pressBooster("HammerButton");
  EXPECT_TRUE(shown(hud().HammerPopup));
  EXPECT_TRUE(boosters().closepopb);
  EXPECT_EQ(count("Hammer_count"), 0) << "charged on the frame after arming";
  EXPECT_EQ(hud().H_count->text(), "0");

  tapBlock(*block);
  t.seconds(1.0f);
  EXPECT_TRUE(blockRef) << "the block waits for the effect";
  // 1.0 s and 2.0 s make 3.0 s since the tap, past the moment of the break, while the check before
  // it still fell short of it.
  t.seconds(2.0f);
  EXPECT_FALSE(blockRef) << "the block is destroyed 2.6 s after the press";
  EXPECT_FALSE(boosters().closepopb);
  EXPECT_FALSE(shown(hud().HammerPopup));
  EXPECT_EQ(LevelManagerUnvuvudUze::instance->CurrentScrews().size(), screwsBefore - 4);
  EXPECT_EQ(count("Hammer_count"), 0);
  // Cancelling after the break gives nothing back.
  hud().popup_close();
  EXPECT_EQ(count("Hammer_count"), 0);
  EXPECT_EQ(log.count(plat::LogLevel::Error), 0);

  // Winning afterwards shows that the screws of the broken block were still accounted for and the
  // level was not left stuck.
  const int taps = playToWin(60);
  EXPECT_TRUE(cleared()) << "after " << taps << " taps";
}

TEST_F(BoosterLevel, CancellingTheArmedHammerGivesBackOnlyAHammerThatWasCharged) {
  startDocked();
  pressBooster("HammerButton");
  ASSERT_EQ(count("Hammer_count"), 0);
  pressChild(hud().HammerPopup, "CloseButton");
  EXPECT_EQ(count("Hammer_count"), 1) << "the charged, unused hammer comes back";
  EXPECT_FALSE(boosters().closepopb);
  EXPECT_FALSE(shown(hud().HammerPopup));

  // Armed and cancelled in the same frame: nothing was charged, nothing is given.
  hud().Use_Hammer();
  hud().popup_close();
  // Gives a charge still pending the time to run. A late charge would leave 0 and an undue refund
  // 2, so 1 means that neither happened.
  t.frames(2);
  EXPECT_EQ(count("Hammer_count"), 1);

  // A hammer armed in a tutorial step is free and gives nothing back either.
  TutorialHandler::Instance->isTutorialActive = true;
  hud().Use_Hammer();
  t.frames(2);
  // The step ends before the cancel, so the refund has to depend on whether this hammer was
  // charged and not on whether a tutorial is running at that moment.
  TutorialHandler::Instance->isTutorialActive = false;
  EXPECT_EQ(count("Hammer_count"), 1);
  hud().popup_close();
  EXPECT_EQ(count("Hammer_count"), 1);
}

TEST_F(BoosterLevel, APressOnTheInterfaceNeverReachesTheBlockBehindIt) {
  startDocked();
  CubeWithScrews* block = firstBlock();
  plat::Ref<plat::GameObject> blockRef(&block->gameObject());
  pressBooster("HammerButton");
  // An interface element over the block takes the press.
  SceneUi::image(t.rt(), "Cover", hud().LevelUi->transform(),
                 screenOf(block->transform().position() + plat::Vec3(-0.8f, 0.1f, 0.3f)), plat::Vec2(300, 300),
                 plat::Color(0, 0, 0, 0.1f));
  tapBlock(*block);
  // Longer than the 2.6 s a hammered block takes to vanish, so a block still there was never hit.
  t.seconds(3.0f);
  EXPECT_TRUE(blockRef);
  EXPECT_TRUE(boosters().closepopb) << "the hammer stays armed";
}

TEST_F(BoosterLevel, TheBoughtHammerIsUsedAtOnce) {
  // With none left the button opens the shop popup instead of arming. The purchase takes 200 of
  // the 500 coins.
  Prefs::setInt("Hammer_count", 0);
  Prefs::setInt("CoinScore", 500);
  startDocked();
  pressBooster("HammerButton");
  ASSERT_TRUE(shown(hud().buy_hammer_popup));
  pressChild(hud().buy_hammer_popup, "BuyButton");
  EXPECT_EQ(coins(), 300);
  EXPECT_FALSE(shown(hud().buy_hammer_popup));
  EXPECT_TRUE(boosters().closepopb) << "armed at once";
  EXPECT_EQ(count("Hammer_count"), 0) << "the bought hammer is the armed one";
}

TEST_F(BoosterLevel, TheCleanerSweepsOnlySeatedScrewsNoContainerWaitsForAndFreesTheirHoles) {
  startDocked();
  ScrewForJam* seated = parkInBuffer();
  ASSERT_TRUE(seated);
  t.seconds(1.5f);  // seated in its buffer hole
  ScrewForJam* flying = parkInBuffer();
  ASSERT_TRUE(flying);
  t.frames(2);  // on its way: its hole is reserved, the spot not in it yet
  // The row counts a hole from the moment it is reserved, so the seated screw and the one in
  // flight make two.
  ASSERT_EQ(buffer().ReservedHoleCount(), 2);

  pressBooster("CleanerButton");
  EXPECT_EQ(count("Cleaner_count"), 0);
  ASSERT_EQ(boosters().ScrewObj.size(), 1u);
  t.seconds(1.1f);
  // A screw hangs on its spot and the spot on a hole or the collection point, so the place is two
  // parents up.
  EXPECT_EQ(seated->transform().parent()->parent(), boosters().Transformpt.get())
      << "the swept spot waits at the collection point";
  EXPECT_EQ(buffer().ReservedHoleCount(), 1) << "the hole reserved for the screw in flight stays reserved";
  t.seconds(1.0f);
  // The screw that was in flight has landed in the row by now: the sweep neither took it along nor
  // gave its hole away.
  EXPECT_EQ(ContainerHolesHolder::RowOfHole(flying->transform().parent()->parent()), &buffer());
  EXPECT_EQ(buffer().ReservedHoleCount(), 1);

  // Nothing left to sweep: the hint, and nothing is spent.
  Prefs::setInt("Cleaner_count", 2);
  boosters().ScrewObj.clear();
  const size_t before = boosters().SweepableCount();
  if (before == 0) {
    hud().Use_cleaner();
    EXPECT_TRUE(shown(hud().CleanerPopup));
    EXPECT_EQ(count("Cleaner_count"), 2);
    t.seconds(1.1f);
    EXPECT_FALSE(shown(hud().CleanerPopup));
  }
}

TEST_F(BoosterLevel, TheAdPaidBufferClearCostsNoCleaner) {
  startDocked();
  ASSERT_TRUE(parkInBuffer());
  t.seconds(1.5f);
  // With 0 the clear must work without a cleaner and not go below zero; with 3 it must not take
  // one just because there are some.
  for (int c : {0, 3}) {
    Prefs::setInt("Cleaner_count", c);
    hud().CleareScrews();
    EXPECT_EQ(count("Cleaner_count"), c);
  }
  t.seconds(1.1f);
  EXPECT_EQ(buffer().ReservedHoleCount(), 0);
}

TEST_F(BoosterLevel, TheDrillShowsWhileItWorksAndASecondPressIsRefused) {
  Prefs::setInt("Drill_count", 2);
  startDocked();
  const size_t visible = buffer().holes.size();
  pressBooster("DrillButton");
  EXPECT_TRUE(hud().drill) << "the drill shows while it works";
  EXPECT_EQ(count("Drill_count"), 1);
  t.seconds(1.0f);
  pressBooster("DrillButton");
  EXPECT_EQ(count("Drill_count"), 1) << "a second press inside the 4 s spends nothing";
  t.seconds(4.0f);
  EXPECT_FALSE(hud().drill);
  // The two presses add one hole, not two: 1.0 s and 4.0 s carry the test past the end of the
  // first drill, and the refused press left nothing waiting to run.
  EXPECT_EQ(buffer().holes.size(), visible + 1);
}

TEST_F(BoosterLevel, DecliningAStaleRescueNeverFailsALevelWithRoomInTheBuffer) {
  startDocked();
  // Opened by hand while the buffer row is empty, which makes the offer stale: the reason to fail
  // the level no longer holds when it is declined.
  hud().watchvideo_clearHoles->setActive(true);
  hud().closeLifeSaveNonmatchedScrewRemove_popup();
  t.seconds(0.5f);
  EXPECT_FALSE(failed());
  EXPECT_FALSE(shown(hud().watchvideo_clearHoles));
  EXPECT_TRUE(ContainersManager::instance->gameObject().activeSelf());
}

TEST_F(BoosterLevel, TheFillCountsTheScrewsItSendsOffTheScrewsLeftLabel) {
  startDocked();
  const std::string before = hud().screwCount->text();
  ASSERT_EQ(before, "Screws left: 12");
  pressBooster("FillButton");
  int sent = 0;
  for (auto& c : queued)
    if (c) sent += c->ReservedHoleCount();
  // Nothing was tapped before, so the holes reserved now belong to the screws the fill sent. If
  // two containers reserve three each, the label has to read 6.
  ASSERT_GT(sent, 0);
  EXPECT_EQ(hud().screwCount->text(), "Screws left: " + std::to_string(12 - sent));
}

class DroneLevel : public BoosterLevel {
 protected:
  /// Level 1 with slot 2 opened without bringing a container: the drone has somewhere to go.
  void startWithFreeSlot() {
    // Slot 2 is opened only after both containers have docked, because the queue fills open slots
    // and would take this one too. Writing the flag directly does not refresh the icon, hence
    // UpdateLockIcon.
    Vantorel::GameData::SetDronePower(4);
    startDocked();
    ContainerLock* lock = slot(2);
    lock->isLocked = false;
    lock->UpdateLockIcon();
    ASSERT_FALSE(ContainersManager::instance->IsParkingFull());
  }
  ContainerLock* slot(int i) { return ContainersManager::instance->containersPos[static_cast<size_t>(i)].get(); }
  // Waiting containers are children of the manager and docked ones of their slot, so the parent
  // tells them apart. Gives null when none waits.
  ContainerHolesHolder* queuedContainer() {
    for (auto& c : queued)
      if (c && c->transform().parent() == &ContainersManager::instance->transform()) return c.get();
    return nullptr;
  }
  void arm() {
    pressBooster("DroneButton");
    ASSERT_TRUE(shown(hud().droneTipPopUp));
    pressChild(hud().droneTipPopUp, "YesButton");
    ASSERT_TRUE(hud().isDroneActive);
    ASSERT_TRUE(shown(hud().droneTipMessage));
  }
};

TEST_F(DroneLevel, TheDroneCarriesATappedQueuedContainerToTheFreeSlotAndIsSpentOnlyThen) {
  startWithFreeSlot();
  arm();
  EXPECT_EQ(Vantorel::GameData::DronePower(), 4) << "arming spends nothing";
  // The drone is paid for when a container is accepted, so a call without one must leave both the
  // count and the armed state alone.
  hud().SelectContainerForDrone(nullptr);
  EXPECT_EQ(Vantorel::GameData::DronePower(), 4) << "no container, nothing spent";
  ContainerHolesHolder* c = queuedContainer();
  ASSERT_TRUE(c);
  c->onPointerTap();
  EXPECT_TRUE(hud().IsSetContainer);
  EXPECT_EQ(Vantorel::GameData::DronePower(), 3);
  EXPECT_EQ(hud().Drone_countText->text(), "3");
  t.seconds(1.2f);
  ASSERT_TRUE(hud().drone);
  // The container becomes a child of the drone for the flight, which is why a delivery or a return
  // has to give it a new parent.
  EXPECT_EQ(c->transform().parent(), &hud().drone->transform()) << "picked up";
  t.seconds(4.0f);
  EXPECT_EQ(c->transform().parent(), &slot(2)->transform()) << "docked in the free slot";
  EXPECT_FALSE(hud().isDroneActive);
  EXPECT_FALSE(hud().IsSetContainer);
  EXPECT_FALSE(shown(hud().droneTipMessage));

  const int taps = playToWin(90);
  EXPECT_TRUE(cleared()) << "after " << taps << " taps";
}

TEST_F(DroneLevel, WithNoFreeSlotAtTheDropTheContainerGoesBackAndTheDroneIsRefunded) {
  startWithFreeSlot();
  arm();
  ContainerHolesHolder* c = queuedContainer();
  ASSERT_TRUE(c);
  // Being carried takes the container out of the manager's children, so its place in the queue has
  // to be remembered to put it back there.
  const size_t index = c->transform().siblingIndex();
  c->onPointerTap();
  ASSERT_EQ(Vantorel::GameData::DronePower(), 3);
  t.seconds(1.2f);
  // The container already hangs on the drone at 1.2 s, so the loss of the slot can only be noticed
  // at the drop. The count then goes from 3 back to 4.
  slot(2)->isLocked = true;  // the slot is gone before the drop
  t.seconds(3.0f);
  EXPECT_EQ(c->transform().parent(), &ContainersManager::instance->transform());
  EXPECT_EQ(c->transform().siblingIndex(), index);
  EXPECT_EQ(Vantorel::GameData::DronePower(), 4);
  EXPECT_FALSE(hud().isDroneActive);
  EXPECT_FALSE(hud().IsSetContainer);
}

TEST_F(DroneLevel, ADeliveryAtCountZeroIsRefusedAndStoppingEarlyDisarms) {
  startWithFreeSlot();
  arm();
  // Set after arming, so the count has to be looked at again when the container is tapped;
  // otherwise it would drop to -1.
  Vantorel::GameData::SetDronePower(0);  // a stale offer
  ContainerHolesHolder* c = queuedContainer();
  c->onPointerTap();
  EXPECT_EQ(Vantorel::GameData::DronePower(), 0);
  EXPECT_FALSE(hud().isDroneActive);
  EXPECT_FALSE(hud().IsSetContainer);
  EXPECT_EQ(c->transform().parent(), &ContainersManager::instance->transform());

  Vantorel::GameData::SetDronePower(2);
  arm();
  c->onPointerTap();
  ASSERT_EQ(Vantorel::GameData::DronePower(), 1);
  // Early enough that the delivery is still under way, so StopDrone has to undo the choice, the
  // charge and the slot kept for it.
  t.seconds(0.3f);
  hud().StopDrone();
  EXPECT_FALSE(hud().isDroneActive);
  EXPECT_FALSE(hud().IsSetContainer);
  EXPECT_EQ(Vantorel::GameData::DronePower(), 2) << "the unused drone comes back";
  EXPECT_EQ(ContainersManager::instance->GetAvailableFinalPosition(), &slot(2)->transform())
      << "the slot kept for the delivery is free again";
}

// A flat level's waiting containers stand in view above the slots: the armed drone is sent by a tap on one.
TEST_F(DroneLevel, AWaitingContainerIsInViewAndATapOnItSendsTheDrone) {
  startWithFreeSlot();
  arm();
  for (auto& c : queued) {
    if (!c || c->transform().parent() != &ContainersManager::instance->transform()) continue;
    // Viewport values between 0 and 1 lie inside the picture, but a point behind the camera can
    // have them too, so z must be positive as well.
    const plat::Vec3 vp = plat::Camera::main()->worldToViewportPoint(c->transform().position());
    EXPECT_TRUE(vp.x > 0 && vp.x < 1 && vp.y > 0 && vp.y < 1 && vp.z > 0) << c->name() << " is out of view";
  }
  ContainerHolesHolder* c = queuedContainer();
  ASSERT_TRUE(c);
  // Goes through the camera, unlike the direct onPointerTap of the other tests, so it also shows
  // that the container can be hit where it is drawn.
  tapAt(screenOf(c->transform().position()));
  EXPECT_TRUE(hud().IsSetContainer);
  EXPECT_EQ(hud().selectedContainer.get(), c);
}

// At the start the queue docks a container into each open slot in turn; the drone sent for the last
// queued container keeps its slot from the queue, and the queue never sends the drone's container.
TEST_F(DroneLevel, TheQueueLeavesTheDronesSlotAndContainerAlone) {
  // Leaves out startDocked on purpose: the drone has to be sent while the queue is still filling
  // the slots, so that both compete for them.
  Vantorel::GameData::SetDronePower(4);
  startLevel(1, true);
  arm();
  plat::Ref<ContainerHolesHolder> cargo = queued.back();
  cargo->onPointerTap();
  ASSERT_TRUE(hud().IsSetContainer);
  t.seconds(5.0f);
  ContainersManager& m = *ContainersManager::instance;
  EXPECT_TRUE(m.IsDocked(cargo.get())) << "the drone delivered it";
  EXPECT_EQ(Vantorel::GameData::DronePower(), 3) << "spent, not refunded";
  int docked = 0;
  for (auto& c : queued) docked += c && m.IsDocked(c.get()) ? 1 : 0;
  // Level 1 has two open slots. The drone's cargo takes one, which leaves one for the queue; a
  // third docked container would mean that a slot was used twice.
  EXPECT_EQ(docked, 2) << "the queue filled the other open slot";
  EXPECT_EQ(m.transform().childCount(), queued.size() - 2);
}

}  // namespace
}  // namespace content_test
