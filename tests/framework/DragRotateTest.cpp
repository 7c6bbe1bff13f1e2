// Model rotation by drag: coasting, idle rotation, zoom, pivot re-centring, colour rush.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "framework/DragRotate.h"
#include "jam/ColorChoseHandler.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"

namespace Vantorel {
namespace {

using plat::Vec2;
using plat::Vec3;

// The rotator has two blocks at x = 2 and x = 4, so their centre is off the pivot from the start
// and re-centring has work to do. Blocks are recognised by name, as the pivot test shows by
// renaming one.
class DragRotateTest : public ::testing::Test {
 protected:
  DragRotate* make(bool flat = false) {
    plat::GameObject* g = t->createObject("Rotator");
    auto* d = g->addComponent<DragRotate>();
    d->isFlatLevel = flat;
    cube = t->createObject("BigCube A", &g->transform());
    cube->transform().setLocalPosition({2, 0, 0});
    t->createObject("BigCube B", &g->transform())->transform().setLocalPosition({4, 0, 0});
    return d;
  }
  plat::InputModule& input() { return t->module<plat::InputModule>(); }
  plat::test::TestRuntime t{1, 1.0f / 60};
  plat::GameObject* cube = nullptr;
};

TEST_F(DragRotateTest, DragOnAndroidCoastsAndHalvesInAboutEightFrames) {
  // The platform is global to the process and outlives the fixture, so the last line of this test
  // has to set it back to Desktop for those that follow.
  plat::Application::setPlatform(plat::PlatformKind::Android);
  DragRotate* d = make();
  input();
  t.frame();
  input().pressMouse(0, {100, 500});
  t.frame();
  input().moveMouse({110, 500});
  t.frame();
  // -55 degrees per second from the drag, already damped once by this frame's coasting step.
  EXPECT_FLOAT_EQ(d->rotationVelocity.x, -55.0f * (1 - 5.0f / 60));
  input().releaseMouse(0);
  t.frame();
  const float v0 = d->rotationVelocity.x;
  // Seven more frames of the same damping leave 0.9167 to the power of 7, about 0.54 of v0, which
  // is within the 0.05 allowed around one half.
  t.frames(7);
  EXPECT_NEAR(d->rotationVelocity.x / v0, 0.5f, 0.05f);
  plat::Application::setPlatform(plat::PlatformKind::Desktop);
}

TEST_F(DragRotateTest, FlatLevelsTurnAboutTheUpAxisOnly) {
  DragRotate* d = make(true);
  input();
  t.frame();
  input().pressMouse(0, {100, 500});
  t.frame();
  // The drag goes both sideways and up, so a zero vertical velocity means that part was dropped,
  // not that it never occurred.
  input().moveMouse({130, 560});
  t.frame();
  EXPECT_EQ(d->rotationVelocity.y, 0.0f);
  input().releaseMouse(0);
  t.frames(20);
  const Vec3 up = d->transform().up();
  EXPECT_NEAR(up.y, 1.0f, 1e-4f);
}

TEST_F(DragRotateTest, IdleRotationStartsAfterTwoSecondsAndNotWhileHeld) {
  DragRotate* d = make();
  input();
  t.frame();
  input().pressMouse(0, {100, 500});
  // Held for longer than the two seconds of idle time without moving. The wait counts from the
  // release: nothing at 1.9 s, turning by 2.2 s.
  t.seconds(3);
  EXPECT_EQ(d->transform().rotation(), plat::Quat::identity());  // held still: no idle turn
  input().releaseMouse(0);
  t.seconds(1.9f);
  EXPECT_EQ(d->transform().rotation(), plat::Quat::identity());
  t.seconds(0.3f);
  EXPECT_NE(d->transform().rotation(), plat::Quat::identity());
}

TEST_F(DragRotateTest, ZoomStepsAndPinchRounding) {
  DragRotate* d = make();
  input();
  t.seconds(0.5f);
  EXPECT_FLOAT_EQ(d->transform().localScale().x, 1.1f);  // start level 1
  struct Case {
    int level;
    float factor;
  };
  // Levels run from -2 to 2, but the outer ones share the factor of their neighbours, so going
  // from 1 to 2 does not change the size.
  for (Case c : {Case{-2, 0.85f}, Case{-1, 0.85f}, Case{0, 1.0f}, Case{1, 1.1f}, Case{2, 1.1f}})
    EXPECT_FLOAT_EQ(DragRotate::zoomFactor(c.level), c.factor) << c.level;
  d->zoomLevel = -2;
  d->ZoomOut();
  EXPECT_EQ(d->zoomLevel, -2);
  d->zoomLevel = 1;
  input().beginTouch(1, {400, 1000});
  // The fingers start 200 pixels apart and end 400 apart. The first frame records the starting
  // distance that the second is compared with.
  input().beginTouch(2, {600, 1000});
  t.frame();
  input().moveTouch(1, {300, 1000});
  input().moveTouch(2, {700, 1000});  // distance doubled: five steps, clamped to 2
  t.frame();
  EXPECT_EQ(d->zoomLevel, 2);
  t.seconds(0.5f);
  EXPECT_FLOAT_EQ(d->transform().localScale().x, 1.1f);
}

TEST_F(DragRotateTest, PivotMovesToTheBlocksWithoutMovingThemThenGlidesBack) {
  DragRotate* d = make();
  t.seconds(1.5f);  // the start re-centring and the zoom glide are over
  plat::Transform& r = d->transform();
  // Average world position of the rotator's direct children, to be compared with the origin, where
  // the rotator started.
  auto centre = [&] {
    Vec3 sum;
    for (plat::Transform* c : r.children()) sum = sum + c->position();
    return sum / static_cast<float>(r.childCount());
  };
  EXPECT_LT((centre() - Vec3::zero()).magnitude(), 1e-4f);  // the blocks' centre sits where the rotator started
  plat::GameObject* leaving = cube;
  const Vec3 leavingAt = leaving->transform().position();
  // Read before the block leaves, because the children's indices shift once it is gone.
  const Vec3 other = r.child(1)->position();
  // The block is detached but keeps its world position. The pivot jumps to the mean of the blocks
  // left, here the single remaining one, and the model then glides until that centre is back at
  // the origin.
  d->RepositionCentralPivot(&leaving->transform());  // a block leaves the model
  EXPECT_NE(leaving->transform().parent(), &r);
  EXPECT_EQ(leaving->transform().position(), leavingAt);
  EXPECT_EQ(d->latestCentralPivot, other);  // the pivot is the remaining block
  t.seconds(1);
  EXPECT_EQ(r.position(), Vec3::zero());
  EXPECT_LT(centre().magnitude(), 1e-4f);

  plat::LogCapture cap;
  // The last block loses its recognised name, so no child counts towards the pivot. The old pivot
  // must be kept, as an average over zero blocks has no value.
  r.child(0)->gameObject().setName("x");
  const Vec3 before = d->latestCentralPivot;
  d->RepositionCentralPivot(nullptr);
  EXPECT_TRUE(cap.contains("No valid children found for pivot calculation."));
  EXPECT_EQ(d->latestCentralPivot, before);
}

TEST_F(DragRotateTest, ColourRushPitchStaysWithinBounds) {
  t->createObject("chooser")->addComponent<ColorChoseHandler>();
  DragRotate* d = make();
  input();
  t.frame();
  input().pressMouse(0, {500, 500});
  t.frame();
  for (int i = 0; i < 10; ++i) {
    // Ten steps of 100 pixels push the pitch well past its limit. The last check takes the
    // magnitude, so it proves the limit was reached whichever way the drag turns.
    input().moveMouse({500, 500.0f - 100.0f * static_cast<float>(i + 1)});
    t.frame();
  }
  EXPECT_LE(d->xRotaction, 90.0f);
  EXPECT_GE(d->xRotaction, -90.0f);
  EXPECT_FLOAT_EQ(std::fabs(d->xRotaction), 90.0f);
}

TEST_F(DragRotateTest, ColourRushKeepsANegativeTiltOnTheFirstVerticalDrag) {
  t->createObject("chooser")->addComponent<ColorChoseHandler>();
  plat::GameObject* g = t->createObject("Rotator");
  // The tilt is set before the component is added, so it is the starting pitch. It must be held as
  // -30: the equal angle 330 would be cut to 90 by the limit on the first drag and flip the model.
  g->transform().setEulerAngles(Vec3(-30, 0, 0));
  DragRotate* d = g->addComponent<DragRotate>();
  input();
  t.frame();
  EXPECT_NEAR(d->xRotaction, -30.0f, 1e-3f);
  input().pressMouse(0, {500, 500});
  t.frame();
  // One pixel is too little to bring -30 up to zero, so a positive pitch here could only come from
  // a jump.
  input().moveMouse({500, 499});  // a small vertical drag
  t.frame();
  EXPECT_LT(d->xRotaction, 0.0f);
  EXPECT_GT(d->xRotaction, -90.0f);
}

}  // namespace
}  // namespace Vantorel
