// Colour rush: the chooser's facing, paths and blocked test, slots given at
// arrival, the auto-collect order, the stuck check's offers and the exit drive.
#include <gtest/gtest.h>

#include "ContainerLevelFixture.h"
#include "framework/SetTransformOnEnable.h"
#include "jam/ColorChoseHandler.h"
#include "platform/core/Time.h"
#include "platform/input/InputModule.h"
#include "platform/math/Quat.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Camera.h"

namespace jamtest {
namespace {

using plat::Quat;
using plat::Vec3;
using Vantorel::GameData;

// ---------------------------------------------------------------------------------------------
// Pure rules

struct FacingCase {
  Vec3 turn;  // turn applied on top of the base pose (90, 180, 0)
  const char* facing;
};

TEST(ColourRushRules, FacingOfACarAgainstTheBasePose) {
  const Vec3 base(90, 180, 0);
  // The facing snaps to the nearer quarter turn: 30 degrees still counts as "FORWARD", while 60
  // already counts as "RIGHT".
  for (const FacingCase& c : {FacingCase{{0, 0, 0}, "FORWARD"}, FacingCase{{0, 90, 0}, "RIGHT"},
                              FacingCase{{0, -90, 0}, "LEFT"}, FacingCase{{0, 180, 0}, "BACK"},
                              FacingCase{{0, 30, 0}, "FORWARD"}, FacingCase{{0, 60, 0}, "RIGHT"}}) {
    const Vec3 other = (Quat::euler(base) * Quat::euler(c.turn)).eulerAngles();
    EXPECT_EQ(ColorChoseHandler::GetRelativeRotation(base, other), c.facing) << c.turn.y;
  }
  // A forward axis straight along the base's up has no horizontal part: "BACK".
  EXPECT_EQ(ColorChoseHandler::GetRelativeRotation(Vec3(), Vec3(-90, 0, 0)), "BACK");
}

TEST(ColourRushRules, FacingForAMotion) {
  struct Case {
    Vec3 dir, euler;
  };
  // The stronger of x and y decides and its sign picks the way, so (3, 1, 0) goes by x. The z part
  // is ignored: (0, -2, 5) counts as downward although z is larger. No motion at all gives the
  // same result as moving left.
  for (const Case& c : {Case{{0, 1, 0}, {90, 180, 0}}, Case{{0, -2, 5}, {270, 0, 0}}, Case{{3, 1, 0}, {0, 270, 90}},
                        Case{{-3, 1, 0}, {0, 90, 270}}, Case{{0, 0, 0}, {0, 90, 270}}})
    EXPECT_EQ(ColorChoseHandler::GetRotationByDirection(c.dir), c.euler) << c.dir.x << "," << c.dir.y;
}

// ---------------------------------------------------------------------------------------------
// A colour-rush level: cars waiting under the manager, a lane above them, a camera looking at them

class ColourRushTest : public ContainerLevelFixture {
 protected:
  // Sets up the camera and chooser with its points, then the container level, and only then places
  // the queued cars, since they exist only after the build. Cars alternate in colour, blue at even
  // indices and red at odd ones. By default only slot 4 is locked. Cases that need containers but
  // no cars pass 0 and dock them by hand.
  void buildRush(int cars, std::vector<bool> locked = {false, false, false, false, true}, int holes = 3) {
    // Starts with no fill left, so a stuck level has no fill to offer unless a case grants some.
    GameData::SetFillPower(0);
    plat::GameObject* cam = t->createObject("Main Camera");
    // tapCar finds its screen points through the main camera, so one has to exist.
    cam->setTag("MainCamera");
    cam->addComponent<plat::Camera>();
    cam->transform().setPosition(Vec3(0, 0, -20));
    chooserObj = t->createObject("Chooser");
    chooser = chooserObj->addComponent<ColorChoseHandler>();
    auto point = [this](const char* name, Vec3 p) {
      plat::Transform* tr = &t->createObject(name, &chooserObj->transform())->transform();
      tr->setPosition(p);
      return tr;
    };
    chooser->forwardPoint = point("Forward", {0, 4, 0});
    chooser->backPoint = point("Back", {0, -4, 0});
    chooser->rightPoint = point("Right", {6, 0, 0});
    chooser->leftPoint = point("Left", {-6, 0, 0});
    // The lane runs at height 6 with points at x -4, 0 and 4, between the forward point at height
    // 4 and the slots at height 10.
    for (int i = 0; i < 3; ++i) chooser->movePath.emplace_back(point("Lane", {-4.0f + 4.0f * i, 6, 0}));
    chooser->moveOutPoints = {point("Out0", {8, 8, 0}), point("Out1", {12, 8, 0})};
    LevelLayout layout;
    layout.mode = 2;
    layout.locked = locked;
    layout.holesPerContainer = holes;
    for (int i = 0; i < cars; ++i) layout.queue.push_back(i % 2 ? kRed : kBlue);
    build(layout);
    for (int i = 0; i < cars; ++i) {
      plat::Transform& car = queued[static_cast<size_t>(i)]->transform();
      car.setPosition(Vec3(-3.0f + 3.0f * i, 0, 0));
      // This is the base pose of the facing rule, so every car starts out facing "FORWARD" and its
      // path has three points.
      car.setEulerAngles(Vec3(90, 180, 0));
      car.gameObject().addComponent<Vantorel::SetTransformOnEnable>()->shouldUnparentAtStart = false;
      // The collider sits on a child of the car, so whatever hits it has to be traced up to the
      // car itself.
      plat::GameObject* body = t->createObject("Body", &car);
      body->transform().setLocalPosition(Vec3());
      body->addComponent<plat::BoxCollider>()->setSize(Vec3(1, 1, 1));
    }
    // Slots stand 2 apart from x -4 to 4, so slot 4 is at (4, 10), the start the exit drive case
    // counts from.
    for (int i = 0; i < 5; ++i) slot(i)->setPosition(Vec3(-4.0f + 2.0f * i, 10, 0));
    // The start unlocks slots 0 to 3; a case may lock them again.
    for (size_t i = 0; i < cm->containersPos.size() && i < locked.size(); ++i) cm->containersPos[i]->isLocked = locked[i];
    t.frame();
  }

  plat::Transform* car(int i) { return &queued[static_cast<size_t>(i)]->transform(); }
  bool inList(const std::vector<plat::Ref<plat::Transform>>& v, const plat::Transform* p) {
    return std::any_of(v.begin(), v.end(), [p](const auto& r) { return r.get() == p; });
  }
  // Goes through real input at the car's present position, press and release in separate frames,
  // so the tap cooldown applies and two frames pass. Calling HandleContainerTap directly skips
  // both, which is how some cases tap cars in quick succession.
  void tapCar(int i) {
    const Vec3 p = plat::Camera::main()->worldToScreenPoint(car(i)->position());
    auto& in = t->module<plat::InputModule>();
    in.pressMouse(0, plat::Vec2(p.x, p.y));
    t.frame();
    in.releaseMouse(0, plat::Vec2(p.x, p.y));
    t.frame();
  }
  /// Puts a blocking car directly behind car i (along its backward axis).
  void blockBehind(int i) {
    plat::GameObject* other = t->createObject("Blocker");
    other->addComponent<Vantorel::SetTransformOnEnable>()->shouldUnparentAtStart = false;
    other->transform().setPosition(car(i)->position() - car(i)->forward() * 1.5f);
    plat::GameObject* body = t->createObject("BlockerBody", &other->transform());
    body->addComponent<plat::BoxCollider>();
    t.frame();
  }

  plat::GameObject* chooserObj = nullptr;
  ColorChoseHandler* chooser = nullptr;
};

TEST_F(ColourRushTest, PathLengthsFollowTheFacing) {
  buildRush(1);
  const Vec3 c(1, 0, 0), f(2, 10, 0);
  // A car facing forward needs three points; the other facings need a fourth to come round. A lane
  // point that adds no new corner is left out, which brings "BACK" and "LEFT" down to three below.
  EXPECT_EQ(chooser->BuildPath("FORWARD", c, Vec3(0, 6, 0), f).size(), 3u);
  EXPECT_EQ(chooser->BuildPath("BACK", c, Vec3(0, 6, 0), f).size(), 4u);
  EXPECT_EQ(chooser->BuildPath("BACK", c, Vec3(0, -4, 0), f).size(), 3u);  // the lane point at the back's height
  EXPECT_EQ(chooser->BuildPath("RIGHT", c, Vec3(0, 6, 0), f).size(), 4u);
  EXPECT_EQ(chooser->BuildPath("LEFT", c, Vec3(-6, 4, 0), f).size(), 3u);  // the lane point where the turn ends
  const auto path = chooser->BuildPath("FORWARD", c, Vec3(0, 6, 0), f);
  // The first point combines the car's own x, 1, with the height of the forward point, 4.
  EXPECT_EQ(path.front(), Vec3(1, 4, 0));
  EXPECT_EQ(path.back(), Vec3(2, 6, 0));  // the lane level at the slot's x
}

TEST_F(ColourRushTest, ATappedCarDrivesForItsDurationThenFliesIntoTheFirstFreeSlot) {
  buildRush(2);
  tapCar(0);
  EXPECT_TRUE(inList(chooser->currentMoving, car(0)));
  EXPECT_TRUE(chooser->isOnCooldown);
  // A "FORWARD" car drives three points: 1.5 s.
  t.seconds(1.3f);
  EXPECT_TRUE(cm->movedContainers.empty());
  t.seconds(0.4f);
  ASSERT_EQ(cm->movedContainers.size(), 1u);
  EXPECT_TRUE(std::find(cm->displayedContainers.begin(), cm->displayedContainers.end(),
                        plat::Ref<ContainerHolesHolder>(queued[0])) == cm->displayedContainers.end());
  // 0.3 s wait, 0.65 s flight, 0.6 s to arrival.
  ASSERT_TRUE(stepUntil([&] { return queued[0]->isReach; }, 60));
  EXPECT_EQ(slotIndexOf(queued[0]), 0);
  EXPECT_FALSE(inList(chooser->currentMoving, car(0)));
  // Dividing by the slot's scale keeps the docked car at a world size of 0.65 whatever the scale
  // of its parent.
  EXPECT_NEAR(car(0)->localScale().x, 0.65f / slot(0)->lossyScale().x, 1e-3f);
}

TEST_F(ColourRushTest, TwoCarsTakeTheSlotsInTheOrderTheyArrive) {
  buildRush(3);
  // Car 1 is tapped first and has a path as long as car 0's, so it arrives 0.3 s ahead and gets
  // slot 0. Slots go by arrival, not by index in the queue.
  chooser->HandleContainerTap(car(1));
  t.seconds(0.3f);
  chooser->HandleContainerTap(car(0));
  ASSERT_TRUE(stepUntil([&] { return queued[0]->isReach && queued[1]->isReach; }, 120));
  EXPECT_EQ(slotIndexOf(queued[1]), 0);
  EXPECT_EQ(slotIndexOf(queued[0]), 1);
  ASSERT_EQ(cm->movedContainers.size(), 2u);
  EXPECT_EQ(cm->movedContainers[0].get(), queued[1]);
}

TEST_F(ColourRushTest, ACarWithAnotherBehindItShakesUnlessTheDroneTakesIt) {
  buildRush(2);
  blockBehind(0);
  chooser->HandleContainerTap(car(0));
  EXPECT_TRUE(chooser->_ItsBlock);
  EXPECT_TRUE(chooser->currentMoving.empty());
  t.seconds(0.5f);
  EXPECT_NEAR(car(0)->localScale().x, chooser->scaleVal, 1e-4f);  // the shake ends on scaleVal
  EXPECT_TRUE(cm->movedContainers.empty());

  display->isDroneActive = true;
  display->dronePrefab = t->createObject("DroneTemplate");
  // The same blocked car is accepted once the drone is active: it is selected and handed to the
  // display instead of shaking.
  chooser->HandleContainerTap(car(0));
  EXPECT_TRUE(inList(chooser->selectedContainers, car(0)));
  EXPECT_EQ(display->selectedContainer.get(), queued[0]);
  EXPECT_TRUE(display->IsSetContainer);
}

TEST_F(ColourRushTest, EveryUnlockedSlotTakenOrPromisedShakesTheTappedCar) {
  buildRush(2);
  // Greens take slots 0 to 2 and slot 4 is locked, so only slot 3 is open. The first car is
  // promised that one while still on its way, so the second is refused although slot 3 is empty.
  for (int i = 0; i < 3; ++i) dock(kGreen, i);
  chooser->HandleContainerTap(car(0));  // the fourth car drives
  ASSERT_EQ(chooser->currentMoving.size(), 1u);
  chooser->HandleContainerTap(car(1));
  EXPECT_TRUE(chooser->_ItsBlock);
  EXPECT_FALSE(inList(chooser->selectedContainers, car(1)));
}

TEST_F(ColourRushTest, TapsDuringTheCooldownOrOnADrivingCarAreIgnored) {
  buildRush(2);
  tapCar(0);
  t.seconds(0.2f);
  tapCar(1);  // 0.3 s after the first
  EXPECT_FALSE(inList(chooser->selectedContainers, car(1)));
  t.seconds(0.5f);
  tapCar(1);
  EXPECT_TRUE(inList(chooser->selectedContainers, car(1)));
  // A tap on a car already driving changes nothing.
  const size_t n = chooser->selectedContainers.size();
  // Car 1 is then about 0.6 s into its 1.5 s drive, and the tap is aimed at where it has got to.
  t.seconds(0.6f);
  tapCar(1);
  EXPECT_EQ(chooser->selectedContainers.size(), n);
}

TEST_F(ColourRushTest, ACarThatFindsNoSlotAtArrivalWaitsAgain) {
  // Only slot 0 is unlocked, so one docking during the drive leaves the car nowhere to go.
  buildRush(2, {false, true, true, true, true});
  chooser->HandleContainerTap(car(0));
  dock(kGreen, 0);  // the only slot is taken while the car drives
  t.seconds(2.2f);
  // The car has to leave both lists, or it would still count as driving and a later tap would be
  // ignored.
  EXPECT_FALSE(inList(chooser->currentMoving, car(0)));
  EXPECT_FALSE(inList(chooser->selectedContainers, car(0)));
  EXPECT_EQ(cm->movedContainers.size(), 1u);  // only the docked one counts
  // Once the slot frees, the same car can be tapped and docks.
  ContainerHolesHolder* docked = cm->movedContainers[0].get();
  // Frees the slot by hand: the container is taken off the slot and also out of the moved list.
  docked->transform().setParent(nullptr, true);
  cm->movedContainers.clear();
  chooser->HandleContainerTap(car(0));
  EXPECT_TRUE(inList(chooser->currentMoving, car(0)));
  ASSERT_TRUE(stepUntil([&] { return queued[0]->isReach; }, 80));
  EXPECT_EQ(slotIndexOf(queued[0]), 0);
}

// ---------------------------------------------------------------------------------------------
// Processing and the stuck check

TEST_F(ColourRushTest, ArrivedContainersAreProcessedOneAtATimeInDockingOrder) {
  buildRush(0);
  ContainerHolesHolder* a = dock(kBlue, 0);
  ContainerHolesHolder* b = dock(kRed, 1);
  // Both count as arrived before the check runs, so only their docking order can decide which goes
  // first.
  a->isReach = b->isReach = true;
  cm->CheckScrews();
  t.frame();
  EXPECT_TRUE(a->isProcessed);
  EXPECT_FALSE(b->isProcessed);
  // Nothing to collect: processing ends and a collect pass restarts; 1 s after it the stuck check
  // runs and, with free unlocked slots, ends quietly.
  EXPECT_FALSE(cm->inProgress);
  EXPECT_TRUE(cm->checkAllScrew);
  // Two open containers make the pass 1 + 2 x 0.5 = 2 s long and the stuck check follows a second
  // later, at 3 s, so 3.5 s covers both.
  t.seconds(3.5f);
  EXPECT_FALSE(cm->isChecking);
  EXPECT_FALSE(lm->alreadyClearedPanel);
  cm->CheckScrews();  // the next arrival
  t.frames(2);
  EXPECT_TRUE(b->isProcessed);
}

TEST_F(ColourRushTest, StuckWithASlotLockedOffersFillThenTheUnlockTutorialThenHintsThenTheRescue) {
  buildRush(0);
  // Fills the four unlocked slots with containers that still have room, so none is about to leave
  // and slot 4 remains the only thing left to open.
  for (int i = 0; i < 4; ++i) dock(kGreen, i);
  GameData::SetFillPower(2);
  // One whole round of the stuck check: allow it, start it and wait past its one-second delay. The
  // flag is set again each time so that every round can start.
  auto check = [&] {
    cm->canCheckForNextHole = true;
    cm->CheckThereIsNextHole(0);
    t.seconds(1.2f);
    EXPECT_FALSE(cm->isChecking);
  };
  // Each round uses up one step: the fill offer, then the unlock tutorial, then two hints counted
  // as 1 and 2, and the fifth round opens the rescue. The tutorial round leaves the hint count at
  // 0.
  check();
  EXPECT_FALSE(GameData::CanShowFullFillPower());
  EXPECT_TRUE(GameData::CanShowUnlockContainer());
  check();
  EXPECT_FALSE(GameData::CanShowUnlockContainer());
  EXPECT_EQ(cm->showUsePowerCount, 0);
  check();
  EXPECT_EQ(cm->showUsePowerCount, 1);
  check();
  EXPECT_EQ(cm->showUsePowerCount, 2);
  EXPECT_FALSE(showing(display->watchvideo_screwContainer));
  check();
  EXPECT_TRUE(showing(display->watchvideo_screwContainer));
  // With a slot still locked there is a rescue to offer, so the level is not failed.
  EXPECT_FALSE(lm->alreadyClearedPanel);
}

TEST_F(ColourRushTest, TheCollectPassWaitsASecondThenHalfASecondPerOpenContainerThenChecksASecondLater) {
  buildRush(0, {false, false, false, false, false});
  for (int i = 0; i < 4; ++i) dock(kGreen, i);
  reserve(*dock(kRed, 4), 4);  // full: passed over at once
  cm->unlockLockCount = -1;  // the check's own count shows when it has run
  cm->CheckAll();
  // Four open containers give 1 + 4 x 0.5 = 3 s; the full fifth adds nothing. The checks on either
  // side look 0.05 s before and after that moment.
  const float pass = 1.0f + 4 * 0.5f;
  t.seconds(pass - 0.05f);
  EXPECT_TRUE(cm->checkAllScrew) << "still walking the open containers";
  EXPECT_FALSE(cm->isChecking);
  t.seconds(0.1f);
  EXPECT_FALSE(cm->checkAllScrew);
  EXPECT_TRUE(cm->isChecking) << "the stuck check is due a second after the pass";
  t.seconds(0.9f);
  EXPECT_EQ(cm->unlockLockCount, -1) << "not run yet";
  t.seconds(0.2f);
  // All five slots are unlocked, so a count of 5 in place of the -1 shows that the check has now
  // run.
  EXPECT_EQ(cm->unlockLockCount, 5);
  EXPECT_FALSE(cm->isChecking) << "the full container about to leave ends it quietly";
  EXPECT_FALSE(lm->alreadyClearedPanel);
}

TEST_F(ColourRushTest, ACarStartingToDriveStopsTheCollectPass) {
  buildRush(1);
  dock(kGreen, 0);
  cm->CheckAll();
  // The tap comes during the pass's opening one-second wait, before any container has been
  // visited.
  t.seconds(0.5f);
  tapCar(0);
  EXPECT_FALSE(cm->checkAllScrew);
  EXPECT_TRUE(cm->stopCheckAfterAllCollect);
  EXPECT_FALSE(cm->canCheckForNextHole);
  // Left alone, the pass would take 1.5 s for one container and its check another second, so 3 s
  // is long enough to see that neither follows.
  t.seconds(3);
  EXPECT_FALSE(cm->isChecking) << "no stuck check from the stopped pass";
}

TEST_F(ColourRushTest, StuckWithEverySlotOpenAndNoFillFailsOneSecondLater) {
  // No slot is left to unlock and buildRush left no fill, so the check has nothing to offer and
  // fails the level.
  buildRush(0, {false, false, false, false, false});
  for (int i = 0; i < 5; ++i) dock(kGreen, i);
  cm->canCheckForNextHole = true;
  cm->CheckThereIsNextHole(0);
  t.seconds(0.9f);
  EXPECT_FALSE(lm->alreadyClearedPanel);
  t.seconds(0.2f);
  EXPECT_TRUE(lm->alreadyClearedPanel);
}

TEST_F(ColourRushTest, AFreeSlotOrAComingDepartureEndsTheCheckQuietly) {
  buildRush(0, {false, false, false, false, false});
  // Slot 4 stays free for the first check. It is then taken by a full container, so the second
  // check finds no free slot but a departure on its way.
  for (int i = 0; i < 4; ++i) dock(kGreen, i);
  cm->canCheckForNextHole = true;
  cm->CheckThereIsNextHole(0);
  t.seconds(1.5f);
  EXPECT_FALSE(cm->isChecking);
  EXPECT_FALSE(lm->alreadyClearedPanel);
  ContainerHolesHolder* last = dock(kRed, 4);
  reserve(*last, 4);  // full: about to leave
  cm->CheckThereIsNextHole(0);
  t.seconds(1.5f);
  EXPECT_FALSE(lm->alreadyClearedPanel);
}

TEST_F(ColourRushTest, AStuckCheckFindingAnUnlockPopupShownChecksAgainWhenItCloses) {
  buildRush(0, {false, false, false, false, false});
  for (int i = 0; i < 5; ++i) dock(kGreen, i);
  display->watchvideo_screwContainer->setActive(true);
  cm->canCheckForNextHole = true;
  cm->CheckThereIsNextHole(0);
  t.seconds(1.5f);
  EXPECT_FALSE(cm->isChecking);
  EXPECT_FALSE(lm->alreadyClearedPanel);
  // Closing the popup is enough to bring the check back; the test does not start it again. The 1.5
  // s covers the new check's one-second delay.
  display->watchvideo_screwContainer->setActive(false);
  t.seconds(1.5f);
  EXPECT_TRUE(lm->alreadyClearedPanel);  // no fill left: the check ran again and failed the level
}

TEST_F(ColourRushTest, NoStuckCheckStartsAfterTheLevelEnded) {
  buildRush(0, {false, false, false, false, false});
  for (int i = 0; i < 5; ++i) dock(kGreen, i);
  // Only the flag is set, with no panel opened, so the flag alone must keep the check from
  // starting.
  lm->alreadyClearedPanel = true;
  cm->CheckThereIsNextHole(0);
  EXPECT_FALSE(cm->isChecking);
}

// ---------------------------------------------------------------------------------------------
// Exit drive

TEST_F(ColourRushTest, AFullContainerDrivesToTheNearestExitPointTurnsAndLeavesAtTheLast) {
  buildRush(0);
  ContainerHolesHolder* c = dock(kBlue, 4);
  // The reference turns false once the container is destroyed, so each wait below tests it before
  // reading the transform.
  plat::Ref<ContainerHolesHolder> ref(c);
  reserve(*c, 4);
  cm->MoveOutOfGame(&c->transform());
  // 0.5 s, then 5 units a second: from (4, 10) to (8, 8) is about 4.5 units.
  t.seconds(0.5f);
  ASSERT_TRUE(ref);
  ASSERT_TRUE(stepUntil([&] { return ref && (ref->transform().position() - Vec3(8, 8, 0)).magnitude() <= 0.05f; }, 40));
  // At (8, 8) the container turns to face the last point at (12, 8). That motion is to the right,
  // for which the facing rule gives (0, 270, 90).
  ASSERT_TRUE(stepUntil([&] { return ref && Quat::angle(ref->transform().rotation(), Quat::euler(0, 270, 90)) <= 0.5f; }, 40));
  ASSERT_TRUE(stepUntil([&] { return !ref; }, 40));
  // The container is gone by now, so its pointer is compared only as an address and never
  // followed. The manager must not keep an entry for it.
  EXPECT_TRUE(std::none_of(cm->containers.begin(), cm->containers.end(), [&](const auto& r) { return r.get() == c; }));
}

}  // namespace
}  // namespace jamtest
