// Taps on a screw: the guards that refuse a tap, in their order, the flat-level
// head test of the pointer ray, and a tap delivered through a screen point.
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "ScrewLevelFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Runtime.h"

namespace jamtest {
namespace {

class ScrewTap : public ScrewLevel {
 public:
  void SetUp() override {
    ScrewLevel::SetUp();
    block = makeBlock("Block", Vec3(0, 0, 0), {StackColor::Red, StackColor::Green});
    red = screwOf(block, 0);
    green = screwOf(block, 1);
    container = dock(StackColor::Red);
  }
  /// The tap handler with the pointer resting on a screen point (no press, so nothing else gets it).
  void tapWithPointerAt(ScrewForJam* s, Vec3 world) {
    t->module<plat::InputModule>().moveMouse(screenOf(world));
    t.frame();
    s->onPointerTap();
  }
  void cover(ScrewForJam* s) {
    plat::GameObject* c = t->createObject("BigCover");
    c->transform().setPosition(s->getComponent<RayCastDetection>()->probeCenter() + Vec3(0, 0, -0.1f));
    c->addComponent<plat::BoxCollider>()->setSize(Vec3(0.2f, 0.2f, 0.2f));
  }
  Vec3 head(ScrewForJam* s) { return s->getComponent<RayCastDetection>()->headCenter(); }
  std::string clipOf(ScrewForJam* s) { return s->getComponent<plat::Animation>()->currentClipName(); }

  CubeWithScrews* block = nullptr;
  ScrewForJam* red = nullptr;
  ScrewForJam* green = nullptr;
  ContainerHolesHolder* container = nullptr;
};

// Each guard on its own refuses the tap and reserves nothing; the blocked clip plays only for a covered
// head. The last two cases hold two refusing conditions and show which guard comes first.
struct GuardCase {
  const char* name;
  const char* refusal;
  void (*arrange)(ScrewTap&);
  bool blockedClip;
};
const GuardCase kGuardCases[] = {
    {"ColourRush", "colour rush", [](ScrewTap&) { plat::Prefs::setInt("Theme_select", 2); }, false},
    {"WatchVideoPopup", "popup", [](ScrewTap& f) { f.pause->WatchvideoPopUp->setActive(true); }, false},
    {"SlotRescuePopup", "popup", [](ScrewTap& f) { f.pause->watchvideo_screwContainer->setActive(true); }, false},
    {"ClearRescuePopup", "popup", [](ScrewTap& f) { f.pause->watchvideo_clearHoles->setActive(true); }, false},
    {"HammerBuyPopup", "popup", [](ScrewTap& f) { f.pause->buy_hammer_popup->setActive(true); }, false},
    {"CleanerBuyPopup", "popup", [](ScrewTap& f) { f.pause->buy_Cleaner_popup->setActive(true); }, false},
    {"DrillBuyPopup", "popup", [](ScrewTap& f) { f.pause->buy_Drill_popup->setActive(true); }, false},
    {"TutorialForAnotherScrew", "tutorial",
     [](ScrewTap& f) {
       f.tutorial->isTutorialActive = true;
       f.tutorial->currentScrew = &f.green->transform();
     },
     false},
    {"TutorialWithoutScrew", "tutorial", [](ScrewTap& f) { f.tutorial->isTutorialActive = true; }, false},
    {"RatingPopup", "rating", [](ScrewTap& f) { f.flow->ratingPopup->setActive(true); }, false},
    {"CoveredHead", "blocked", [](ScrewTap& f) { f.cover(f.red); }, true},
    {"ScrewingIn", "blocked", [](ScrewTap& f) { f.red->isAnimating = true; }, true},
    {"PopupBeforeTheProbe", "popup",
     [](ScrewTap& f) {
       f.cover(f.red);
       f.pause->buy_Drill_popup->setActive(true);
     },
     false},
    {"TutorialBeforeRating", "tutorial",
     [](ScrewTap& f) {
       f.tutorial->isTutorialActive = true;
       f.tutorial->currentScrew = &f.green->transform();
       f.flow->ratingPopup->setActive(true);
     },
     false},
};

void PrintTo(const GuardCase& c, std::ostream* os) { *os << c.name; }

class ScrewTapGuard : public ScrewTap, public ::testing::WithParamInterface<GuardCase> {};

TEST_P(ScrewTapGuard, RefusesTheTapAndReservesNothing) {
  const GuardCase& c = GetParam();
  c.arrange(*this);
  tapWithPointerAt(red, head(red));
  EXPECT_EQ(red->lastTapRefusal(), c.refusal);
  EXPECT_EQ(reserved(container) + reserved(buffer), 0);
  EXPECT_FALSE(red->ReservedHole());
  EXPECT_EQ(clipOf(red) == "Blocked", c.blockedClip);
  EXPECT_TRUE(red->getComponent<plat::CapsuleCollider>()->enabled());
}

INSTANTIATE_TEST_SUITE_P(EachGuard, ScrewTapGuard, ::testing::ValuesIn(kGuardCases),
                         [](const ::testing::TestParamInfo<GuardCase>& i) { return std::string(i.param.name); });

TEST_F(ScrewTap, ATapWithoutAContainerManagerIsRefusedWithAnError) {
  t->destroyImmediate(&manager->gameObject());
  ASSERT_FALSE(ContainersManager::instance);
  plat::LogCapture cap;
  tapWithPointerAt(red, head(red));
  EXPECT_EQ(red->lastTapRefusal(), "no manager");
  EXPECT_TRUE(cap.contains("without a container manager"));
  EXPECT_TRUE(red->canUnscrewByClick);
  t.seconds(1);
  EXPECT_EQ(red->transform().parent()->parent(), &block->transform());
}

TEST_F(ScrewTap, WithTheBufferFullAndNoContainerHoleATapChangesNothing) {
  for (int i = 0; i < 5; ++i) ASSERT_TRUE(buffer->ReserveNextEmptyHole());
  tapWithPointerAt(green, head(green));
  EXPECT_EQ(green->lastTapRefusal(), "no hole");
  EXPECT_TRUE(green->canUnscrewByClick);
  EXPECT_EQ(reserved(buffer), 5);
  EXPECT_TRUE(green->getComponent<plat::CapsuleCollider>()->enabled());
}

// In flat levels the pointer ray decides: a ray meeting a screw must meet this screw's head.
struct RayCase {
  const char* name;
  Vec3 (*pointer)(ScrewTap&);
  bool accepted;
};
const RayCase kRayCases[] = {
    {"OwnHead", [](ScrewTap& f) { return f.head(f.red); }, true},
    {"AnotherScrewsHead", [](ScrewTap& f) { return f.head(f.green); }, false},
    {"BlockBesideTheScrews", [](ScrewTap&) { return Vec3(0, 0.35f, -0.25f); }, true},
    {"EmptySpace", [](ScrewTap&) { return Vec3(3, 3, 0); }, true},
};

void PrintTo(const RayCase& c, std::ostream* os) { *os << c.name; }

class ScrewTapRay : public ScrewTap, public ::testing::WithParamInterface<RayCase> {};

TEST_P(ScrewTapRay, FlatLevelRayMustMeetThisHeadWhenItMeetsAScrew) {
  const RayCase& c = GetParam();
  tapWithPointerAt(red, c.pointer(*this));
  EXPECT_EQ(red->lastTapRefusal(), c.accepted ? "" : "off head");
  EXPECT_EQ(reserved(container), c.accepted ? 1 : 0);
  EXPECT_NE(clipOf(red), "Blocked");
}

INSTANTIATE_TEST_SUITE_P(PointerTargets, ScrewTapRay, ::testing::ValuesIn(kRayCases),
                         [](const ::testing::TestParamInfo<RayCase>& i) { return std::string(i.param.name); });

TEST_F(ScrewTap, ARayOnTheShankAwayFromTheHeadIsRefusedWithoutTheBlockedClip) {
  // Lay the screw in the view plane, head up, so the camera sees its shank.
  red->transform().setUp(Vec3(0, 1, 0));
  const Vec3 shank = red->transform().position() + Vec3(0, -0.3f, -0.1f);
  tapWithPointerAt(red, shank);
  EXPECT_EQ(red->lastTapRefusal(), "off head");
  EXPECT_NE(clipOf(red), "Blocked");
  // The side of the head is on the head.
  tapWithPointerAt(red, red->transform().position() + Vec3(0, 0.45f, -0.1f));
  EXPECT_EQ(red->lastTapRefusal(), "");
  EXPECT_EQ(reserved(container), 1);
}

TEST_F(ScrewTap, DuringATutorialStepOnlyItsScrewIsTakenAndTheRayTestIsSkipped) {
  tutorial->isTutorialActive = true;
  tutorial->currentScrew = &red->transform();
  tapWithPointerAt(green, head(green));
  EXPECT_EQ(green->lastTapRefusal(), "tutorial");
  // The pointer rests on the other screw, which the flat-level ray test would refuse.
  tapWithPointerAt(red, head(green));
  EXPECT_EQ(red->lastTapRefusal(), "");
  EXPECT_EQ(reserved(container), 1);
}

TEST_F(ScrewTap, ATapAfterTheCoverHasGoneIsAccepted) {
  cover(red);
  tapWithPointerAt(red, head(red));
  EXPECT_EQ(red->lastTapRefusal(), "blocked");
  EXPECT_FALSE(red->canUnscrewByClick);
  t->destroyImmediate(plat::GameObject::find("BigCover"));
  tapWithPointerAt(red, head(red));
  EXPECT_EQ(red->lastTapRefusal(), "");
  EXPECT_EQ(reserved(container), 1);
}

// Through the input module and the camera: the press and release over the head reach the screw, which
// flies into the container and is seated there.
TEST_F(ScrewTap, ATapAtTheHeadsScreenPointUnscrewsTheScrewIntoItsContainer) {
  plat::Transform* spot = red->transform().parent();
  tapHead(red);
  EXPECT_EQ(reserved(container), 1);
  EXPECT_FALSE(red->getComponent<plat::CapsuleCollider>()->enabled());
  t.seconds(1);
  ASSERT_EQ(spot->parent(), container->holes[0].get());
  EXPECT_TRUE(container->DoesHaveScrew(&red->transform()));
  EXPECT_EQ(block->screws.size(), 1u);
  // The green screw's head is free and untouched.
  EXPECT_TRUE(green->canUnscrewByClick);
  EXPECT_EQ(green->transform().parent()->parent(), &block->transform());
}

}  // namespace
}  // namespace jamtest
