// After an accepted tap: the unscrew clip's event lifts the spot, the 0.1 s
// arc into the reserved hole, the 0.4 s screw-in, the move on out of the
// buffer row, a hole that vanishes during the flight, and the block's
// bookkeeping of its spots and colours.
#include <gtest/gtest.h>

#include <cmath>
#include <ostream>

#include "ScrewLevelFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Runtime.h"
#include "platform/math/Mathf.h"

namespace jamtest {
namespace {

class ScrewFlight : public ScrewLevel {
 public:
  void SetUp() override {
    ScrewLevel::SetUp();
    block = makeBlock("Block", Vec3(0, 0, 0), {StackColor::Red, StackColor::Green, StackColor::Red});
    red = screwOf(block, 0);
  }
  static bool near(const Vec3& a, const Vec3& b) { return (a - b).magnitude() < 1e-4f; }

  CubeWithScrews* block = nullptr;
  ScrewForJam* red = nullptr;
};

TEST_F(ScrewFlight, TheSpotFliesAnArcForATenthOfASecondAndSeatsAfterTheScrewIn) {
  block->transform().setLocalScale(Vec3(0.5f, 0.5f, 0.5f));
  red->finalLocalPositionInHole = Vec3(0, 0.1f, 0);
  red->finalLocalRotationInHole = Vec3(0, 90, 0);
  ContainerHolesHolder* container = dock(StackColor::Red);
  plat::Transform* spot = red->transform().parent();
  plat::Transform* hole = container->holes[0].get();
  const Vec3 start = spot->position();
  const Vec3 goal = hole->transformPoint(red->finalLocalPositionInHole);

  tapHead(red);  // the release frame plays the unscrew clip
  ASSERT_EQ(red->ReservedHole(), hole);
  EXPECT_EQ(red->getComponent<plat::Animation>()->currentClipName(), "ScrewOut");
  t.frames(3);  // the clip has not reached its event yet
  EXPECT_EQ(spot->parent(), &block->transform());
  t.frame();    // 0.125 s into the clip: the event lifts the spot off the block
  ASSERT_EQ(spot->parent(), nullptr);
  EXPECT_TRUE(near(spot->position(), start));
  EXPECT_TRUE(near(spot->localScale(), Vec3(0.5f, 0.5f, 0.5f)));  // the size it had on the model

  for (int k = 1; k <= 3; ++k) {
    t.frame();
    const float u = static_cast<float>(k) * kFrame / 0.1f;
    const float s = u * u * (3 - 2 * u);
    const Vec3 expected = start + (goal - start) * s + Vec3(0, 0.5f * std::sin(plat::mathf::kPI * s), 0);
    EXPECT_TRUE(near(spot->position(), expected)) << "step " << k << " at " << spot->position().toString();
    EXPECT_EQ(spot->parent(), nullptr);
  }
  t.frame();  // 0.125 s of flight: seated under the hole with the seated pose
  ASSERT_EQ(spot->parent(), hole);
  EXPECT_TRUE(near(spot->localPosition(), red->finalLocalPositionInHole));
  EXPECT_TRUE(near(spot->localEulerAngles(), red->finalLocalRotationInHole));
  EXPECT_TRUE(red->isAnimating);
  EXPECT_EQ(red->getComponent<plat::Animation>()->currentClipName(), "ScrewIn");

  t.frames(12);  // 0.375 s of screw-in
  EXPECT_FALSE(container->DoesHaveScrew(&red->transform()));
  EXPECT_TRUE(red->isAnimating);
  t.frame();  // 0.40625 s
  EXPECT_TRUE(container->DoesHaveScrew(&red->transform()));
  EXPECT_FALSE(red->isAnimating);
  EXPECT_FALSE(red->canUnscrewByClick);
}

TEST_F(ScrewFlight, ABufferedScrewWaitsWithoutAContainerOfItsColour) {
  dock(StackColor::Green);
  plat::Transform* spot = red->transform().parent();
  tapHead(red);
  ASSERT_EQ(red->ReservedHole(), buffer->holes[0].get());
  t.seconds(2);
  EXPECT_EQ(spot->parent(), buffer->holes[0].get());
  EXPECT_TRUE(buffer->DoesHaveScrew(&red->transform()));
  EXPECT_EQ(reserved(buffer), 1);
  EXPECT_FALSE(red->isUnscrew);
}

TEST_F(ScrewFlight, ABufferedScrewMovesOnOnceIntoAContainerDockedWhileItFlew) {
  dock(StackColor::Green);
  plat::Transform* spot = red->transform().parent();
  tapHead(red);
  ASSERT_EQ(red->ReservedHole(), buffer->holes[0].get());
  t.frames(5);  // in the air towards the buffer
  ContainerHolesHolder* container = dock(StackColor::Red, 3);
  t.frames(3);  // seated in the buffer; the screw-in runs
  ASSERT_EQ(spot->parent(), buffer->holes[0].get());
  EXPECT_EQ(reserved(container), 0);
  t.seconds(0.4f);  // after the screw-in it takes the container's hole and leaves the buffer
  EXPECT_TRUE(red->isUnscrew);
  EXPECT_TRUE(red->isUnscrewNon);
  EXPECT_EQ(reserved(container), 1);
  EXPECT_EQ(reserved(buffer), 0);
  t.seconds(1);
  EXPECT_EQ(spot->parent(), container->holes[0].get());
  EXPECT_TRUE(container->DoesHaveScrew(&red->transform()));
  // A second move out of a buffer hole is refused.
  red->UnscrewFromNonColoredHole(container->holes[1].get());
  t.seconds(1);
  EXPECT_EQ(spot->parent(), container->holes[0].get());
  EXPECT_EQ(reserved(container), 1);
}

// The container of the reserved hole goes away while the screw is on its way or screwing in.
struct LossCase {
  const char* name;
  int framesAfterLift;  // frames between the lift and the container's removal
  bool immediate;       // removed at once rather than at the end of the frame
  int lost;             // screws counted as lost by the manager
};
void PrintTo(const LossCase& c, std::ostream* os) { *os << c.name; }

class ScrewFlightLoss : public ScrewFlight, public ::testing::WithParamInterface<LossCase> {};

TEST_P(ScrewFlightLoss, TheScrewLandsNowhereAndIsCountedWithoutACrash) {
  const LossCase& c = GetParam();
  ContainerHolesHolder* container = dock(StackColor::Red);
  plat::Ref<plat::Transform> spot(red->transform().parent());
  tapHead(red);
  t.frames(4 + c.framesAfterLift);
  plat::LogCapture cap;
  if (c.immediate) t->destroyImmediate(&container->gameObject());
  else t->destroy(&container->gameObject());
  t.seconds(1);
  EXPECT_FALSE(spot);  // gone with its container, or removed because its hole went
  EXPECT_EQ(manager->lostScrews, c.lost);
  EXPECT_EQ(cap.contains("went away during the flight"), c.lost == 1);
  // The rest of the block plays on: the second red screw finds no container and goes to the buffer.
  ScrewForJam* other = screwOf(block, 1);
  ASSERT_TRUE(other->canUnscrewByClick);
  tapHead(other);
  EXPECT_EQ(other->ReservedHole(), buffer->holes[0].get());
}

const LossCase kLossCases[] = {
    {"RemovedAtTheEndOfAFlightFrame", 1, false, 1},
    {"RemovedAtOnceMidFlight", 2, true, 1},
    {"RemovedDuringTheScrewIn", 6, false, 0},
};
INSTANTIATE_TEST_SUITE_P(ContainerGone, ScrewFlightLoss, ::testing::ValuesIn(kLossCases),
                         [](const ::testing::TestParamInfo<LossCase>& i) { return std::string(i.param.name); });

TEST_F(ScrewFlight, TheMiddleSpotLeavingDropsItsEntryFromTheBlock) {
  dock(StackColor::Green);
  ScrewForJam* middle = screwOf(block, 1);
  plat::Transform* first = block->transform().child(0);
  plat::Transform* third = block->transform().child(2);
  block->screws = {true, true, false};  // the third entry marks the third spot apart
  tapHead(middle);
  t.frames(4);
  ASSERT_EQ(middle->transform().parent()->parent(), nullptr);
  EXPECT_EQ(block->screws, (std::vector<bool>{true, false}));
  EXPECT_EQ(block->transform().child(0), first);
  EXPECT_EQ(block->transform().child(1), third);
  EXPECT_EQ(block->activeSpotsAtLastCheck, 2);
}

TEST(ScrewRemoveAtIndex, RemovesOneEntryOrKeepsTheArray) {
  struct Case {
    std::vector<bool> in;
    int index;
    std::vector<bool> out;
  };
  const Case cases[] = {
      {{true, false, true}, 1, {true, true}},
      {{true, false, true}, 0, {false, true}},
      {{true, false, true}, 2, {true, false}},
      {{true, false, true}, 3, {true, false, true}},
      {{true, false, true}, -1, {true, false, true}},
      {{}, 0, {}},
  };
  for (const Case& c : cases) EXPECT_EQ(ScrewForJam::RemoveAtIndex(c.in, c.index), c.out) << c.index;
}

// The block's palette index for a spot colours its screw; indices are checked before use.
TEST_F(ScrewFlight, ScrewsTakeTheirBlocksPaletteColourAndBadIndicesAreRefused) {
  t.frame();  // the screws colour themselves on their first frame
  EXPECT_EQ(red->thisColor(), palette->colors[1]);
  EXPECT_EQ(screwOf(block, 1)->thisColor(), palette->colors[3]);
  struct Case {
    std::vector<StackColor> list;
    const char* logged;
  };
  const Case cases[] = {
      {{static_cast<StackColor>(9)}, "outside the palette"},
      {{static_cast<StackColor>(-1)}, "outside the palette"},
      {{}, "no screw colour for child 0"},
  };
  for (const Case& c : cases) {
    plat::LogCapture cap;
    CubeWithScrews* b = makeBlock("Other", Vec3(0, 2, 0), {StackColor::Yellow});
    b->stackColorsListOfScrews = c.list;
    t.frame();
    ScrewForJam* s = screwOf(b, 0);
    EXPECT_TRUE(cap.contains(c.logged)) << c.logged;
    EXPECT_EQ(s->thisColor(), plat::Color(0.5f, 0.5f, 0.5f)) << c.logged;  // left as it was
    t->destroyImmediate(&b->gameObject());
  }
}

}  // namespace
}  // namespace jamtest
