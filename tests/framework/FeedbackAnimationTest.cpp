// The keyframed feedback animations and the row layout.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "framework/PositionAnimation.h"
#include "framework/RotationAnimation.h"
#include "framework/ScaleAnimation.h"
#include "framework/ScaleDownAndDestroy.h"
#include "framework/SpaceChildrenEvenly.h"
#include "platform/core/Transform.h"

namespace Vantorel {
namespace {

using plat::Vec3;

// Plays the feedback animations on one object and steps frames to check where a run passes and
// where it ends. The object starts at the origin, unrotated, at scale 1, and the end positions
// below build on that. The runtime is declared first because creating the object needs it.
class Feedback : public ::testing::Test {
 protected:
  plat::test::TestRuntime t{1, 1.0f / 60};
  plat::GameObject* go = t->createObject("thing");
};

TEST_F(Feedback, PositionRunVisitsEachTargetInItsSegmentAndEndsAtStart) {
  go->transform().setPosition({1, 0, 0});
  auto* a = go->addComponent<PositionAnimation>();
  a->Move();  // first step runs now with the current (zero) frame time
  float maxZ = 0, minZ = 0;
  // The loop outlasts the run, so the extremes cover both segments and the last frame shows the
  // resting position.
  for (int i = 0; i < 30; ++i) {
    t.frame();
    maxZ = std::max(maxZ, go->transform().position().z);
    minZ = std::min(minZ, go->transform().position().z);
  }
  // Each segment eases from where the last one stopped towards its target (+3, then -2.4).
  EXPECT_GT(maxZ, 2.0f);
  EXPECT_LT(maxZ, 3.0f);
  EXPECT_LT(minZ, -1.0f);
  EXPECT_GT(minZ, -2.4f);
  // Compared exactly: the run ends by putting back the recorded start, not by easing close to it.
  EXPECT_EQ(go->transform().position(), Vec3(1, 0, 0));
}

// Each Move takes the current position as its start, so restarting after three frames makes the
// displaced position the new resting place.
TEST_F(Feedback, PositionRunStartedDuringAnotherEndsAtTheDisplacedPosition) {
  auto* a = go->addComponent<PositionAnimation>();
  a->Move();
  t.frames(3);
  const Vec3 displaced = go->transform().position();
  a->Move();
  t.frames(40);
  EXPECT_NE(displaced, Vec3::zero());
  EXPECT_EQ(go->transform().position(), displaced);
}

// Unlike the position run, these keep the start recorded by the first run. A restart after five
// frames therefore still ends at identity and scale 1, not at the half-animated pose.
TEST_F(Feedback, RotationAndScaleRunsReturnToTheFirstRunsStart) {
  auto* r = go->addComponent<RotationAnimation>();
  auto* s = go->addComponent<ScaleAnimation>();
  r->Shake();
  s->Scale();
  t.frames(5);
  r->Shake();
  s->Scale();
  t.frames(40);
  EXPECT_EQ(go->transform().rotation(), plat::Quat::identity());
  EXPECT_EQ(go->transform().localScale(), Vec3(1, 1, 1));
}

TEST_F(Feedback, ScaleWithoutResetEndsNearTheLastTarget) {
  auto* s = go->addComponent<ScaleAnimation>();
  s->resetOnEnd = false;
  s->Scale();
  t.frames(40);
  // About start + 1.73, the last target, which the last segment approaches without reaching.
  EXPECT_GT(go->transform().localScale().x, 2.5f);
  EXPECT_LT(go->transform().localScale().x, 1 + 1.7320508f);
}

TEST_F(Feedback, ZeroDirectionKeepsThePositionAndInactiveShakeDoesNothing) {
  auto* a = go->addComponent<PositionAnimation>();
  a->direction = Vec3::zero();
  a->Move();
  t.frame();
  EXPECT_EQ(go->transform().position(), Vec3::zero());
  auto* r = go->addComponent<RotationAnimation>();
  go->setActive(false);
  r->Shake();
  // The flag still being false shows that the run stopped before recording a start rotation.
  EXPECT_FALSE(r->gotStartRot);
}

TEST_F(Feedback, ScaleDownAndDestroyRemovesTheObjectAfterItsDuration) {
  plat::Ref<plat::GameObject> ref(go);
  go->addComponent<ScaleDownAndDestroy>();
  // Checked from both sides: after 6 frames the object is small but alive, after 9 it is gone.
  t.frames(6);
  EXPECT_TRUE(ref);
  EXPECT_LT(go->transform().localScale().x, 0.3f);
  t.frames(3);
  EXPECT_FALSE(ref);
}

// With three active children the row shifts back by (3 - 1) / 2 = 1 slot, giving x = -1, 0 and 1.
// The inactive child does not count towards the centre but keeps slot 3, so it lands at 3 - 1 = 2.
TEST_F(Feedback, RowLayoutCentresOnActiveChildrenKeepingIndexSlots) {
  auto* row = go->addComponent<SpaceChildrenEvenly>();
  row->isCentered = true;
  row->distance = {1, 0, 0};
  std::vector<plat::GameObject*> kids;
  for (int i = 0; i < 4; ++i) kids.push_back(t->createObject("c", &go->transform()));
  kids[3]->setActive(false);
  row->OrderChildren();
  const float want[] = {-1, 0, 1, 2};
  for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(kids[static_cast<size_t>(i)]->transform().localPosition().x, want[i]);
  // Without centring, slot 0 sits at the parent's origin.
  row->isCentered = false;
  row->OrderChildren();
  EXPECT_FLOAT_EQ(kids[0]->transform().localPosition().x, 0);
}

}  // namespace
}  // namespace Vantorel
