// Table-driven tweens: a component per running tween, found and removed like any component.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/TableTween.h"

namespace plat::test {
namespace {

// Starts tweens from tables of named values and reads the transform after a counted number of
// frames. Sixteen frames make one second, and the step is exact in binary, so a time of 0.25 ends
// on frame 4 with no rounding drift. The fixture gives each test a new runtime with one object,
// and the running tween is looked up on that object as a component. Expected positions follow from
// the easing and the share of the time that has passed.
constexpr float kFrame = 1.0f / 16;

// Counts completions. The table names the operation as the string "OnDone", which registerOps ties
// to the method; without that entry the name would lead nowhere.
class Listener : public Behaviour {
  PLAT_COMPONENT(Listener, Behaviour)
 public:
  int done = 0;
  void onDone() { ++done; }
  static void registerOps(OpTable<Listener>& t) { t.add("OnDone", &Listener::onDone); }
};

class TableTweens : public ::testing::Test {
 protected:
  // Declaration order matters: go is created by t, and tr refers into go, so each needs the one
  // above it to be initialised first.
  TestRuntime t{3, kFrame};
  GameObject* go = t->createObject("frame");
  Transform& tr = go->transform();
};

TEST_F(TableTweens, RunningTweenIsAComponentThatCanBeFoundAndStopped) {
  tr.setLocalScale({0, 0, 0});
  TableTween* tt = TableTween::scaleTo(go, {{"scale", Vec3(1, 1, 1)}, {"time", 1}, {"easetype", "linear"}});
  ASSERT_NE(tt, nullptr);
  EXPECT_EQ(go->getComponent<TableTween>(), tt);
  EXPECT_EQ(tt->method(), "scaleTo");
  // Four of sixteen frames on a linear ease from 0 to 1 give 0.25.
  t.frames(4);
  EXPECT_NEAR(tr.localScale().x, 0.25f, 1e-5f);
  EXPECT_EQ(TableTween::stop(go), 1);
  EXPECT_EQ(go->getComponent<TableTween>(), nullptr);  // removal shows at once
  // Had the tween kept running, these eight frames would have taken the scale to 0.75.
  t.frames(8);
  EXPECT_NEAR(tr.localScale().x, 0.25f, 1e-5f);

  // Removing the component by hand stops it the same way.
  TableTween* again = TableTween::moveTo(go, {{"x", 4}, {"time", 1}});
  t.frame();
  // Kept as read, since the table names no easing; the check is that x stays here after the
  // component is destroyed.
  const float x = tr.position().x;
  t->destroy(again);
  t.frames(4);
  EXPECT_EQ(tr.position().x, x);
}

TEST_F(TableTweens, FinishedTweenCallsItsOperationAndRemovesItsComponent) {
  auto* l = go->addComponent<Listener>();
  TableTween::moveTo(go, {{"position", Vec3(0, 3, 0)}, {"time", 0.25f}, {"oncomplete", "OnDone"}});
  GameObject* other = t->createObject("other");
  auto* l2 = other->addComponent<Listener>();
  // Without oncompletetarget the operation is looked up on the tweened object itself; here it goes
  // to the other object, so each listener ends with a count of one.
  TableTween::scaleTo(go, {{"x", 2}, {"time", 0.25f}, {"oncomplete", "OnDone"}, {"oncompletetarget", other}});
  t.frames(4);
  EXPECT_EQ(tr.position(), Vec3(0, 3, 0));
  // The table gave x alone, so y and z keep their 1.
  EXPECT_EQ(tr.localScale(), Vec3(2, 1, 1));
  EXPECT_EQ(l->done, 1);
  EXPECT_EQ(l2->done, 1);
  EXPECT_EQ(go->getComponent<TableTween>(), nullptr);
}

TEST_F(TableTweens, FromJumpsAtOnceAndReturns) {
  tr.setLocalScale({1, 1, 1});
  // The table holds the value to start from, and the end is the scale found at the call. Four
  // frames of delay and eight of motion make the twelve stepped below.
  TableTween::scaleFrom(go, {{"scale", Vec3(0, 0, 0)}, {"time", 0.5f}, {"delay", 0.25f}, {"easetype", "spring"}});
  EXPECT_EQ(tr.localScale(), Vec3(0, 0, 0));
  t.frames(4);
  EXPECT_EQ(tr.localScale(), Vec3(0, 0, 0));  // still in its delay
  t.frames(8);
  EXPECT_EQ(tr.localScale(), Vec3(1, 1, 1));

  tr.setPosition({0, 0, 0});
  TableTween::moveFrom(go, {{"y", -500}, {"time", 1}, {"easetype", "easeInOutQuad"}});
  EXPECT_EQ(tr.position(), Vec3(0, -500, 0));
  t.frames(8);
  // Half the time of an in-out ease is half the distance: from -500 towards 0 that is -250.
  EXPECT_NEAR(tr.position().y, -250.0f, 1e-3f);
}

TEST_F(TableTweens, RotationsByTurnsAndToAnglesTheShortWay) {
  // One full turn about x every 0.5 s, looping.
  GameObject* bit = t->createObject("drill_bit");
  // The amount counts whole turns, not degrees. A turn takes eight frames, so two frames make a
  // quarter turn, 90 degrees.
  TableTween::rotateBy(bit, {{"x", 1}, {"time", 0.5f}, {"easetype", "linear"}, {"looptype", "loop"}});
  t.frames(2);
  EXPECT_EQ(bit->transform().localRotation(), Quat::euler(90, 0, 0));
  t.frames(40);
  // By now 42 frames have passed, over five turns, and the loop has not ended the tween.
  EXPECT_TRUE(bit->getComponent<TableTween>()->isRunning());

  // From 10 to 350 degrees the short way passes 0, not 180.
  tr.setEulerAngles({0, 10, 0});
  TableTween::rotateTo(go, {{"y", 350}, {"time", 1}, {"easetype", "linear"}});
  t.frames(8);
  // The short way is 20 degrees backwards, from 10 to -10, so half-way is no rotation at all.
  EXPECT_LT(Quat::angle(tr.rotation(), Quat::identity()), 0.01f);
  t.frames(8);
  EXPECT_NEAR(tr.eulerAngles().y, 350.0f, 1e-2f);
}

TEST_F(TableTweens, PingPongLoopsAndShakeEndsWhereItBegan) {
  TableTween::rotateTo(go, {{"z", 15}, {"time", 0.25f}, {"easetype", "easeInOutSine"}, {"looptype", "pingPong"}});
  // Each leg of 0.25 s takes four frames: the first ends on 15 degrees, the next four frames lead
  // back to 0.
  t.frames(4);
  EXPECT_NEAR(tr.eulerAngles().z, 15.0f, 1e-3f);
  t.frames(4);
  EXPECT_NEAR(tr.eulerAngles().z, 0.0f, 1e-3f);
  TableTween::stop(go);

  GameObject* drill = t->createObject("drill");
  drill->transform().setPosition({1, 2, 3});
  TableTween::shakePosition(drill, {{"amount", Vec3(0.1f, 0.1f, 0.1f)}, {"time", 0.5f}, {"easetype", "easeOutQuad"}});
  t.frame();
  EXPECT_NE(drill->transform().position(), Vec3(1, 2, 3));
  // An offset of 0.1 on all three axes is about 0.173 long, so 0.18 bounds the whole vector with a
  // little to spare.
  EXPECT_LE((drill->transform().position() - Vec3(1, 2, 3)).magnitude(), 0.18f);
  t.frames(8);
  EXPECT_EQ(drill->transform().position(), Vec3(1, 2, 3));
}

TEST_F(TableTweens, UnknownNamesAreLoggedAndDefaultsUsed) {
  LogCapture cap;
  TableTween::moveTo(go, {{"x", 1}, {"time", 1}, {"easetype", "easeSideways"}, {"looptype", "forever"}, {"colour", 3}});
  EXPECT_TRUE(cap.contains("unknown easing 'easeSideways'"));
  EXPECT_TRUE(cap.contains("unknown loop type 'forever'"));
  EXPECT_TRUE(cap.contains("unknown key 'colour'"));
  t.frames(8);  // the default (out-expo) ease: far along at half time
  // Out-expo is 1 - 2^(-10t); at t = 0.5 that is 1 - 2^-5 = 0.96875.
  EXPECT_NEAR(tr.position().x, 1 - std::exp2(-5.0f), 1e-4f);
  t.frames(8);
  EXPECT_EQ(tr.position().x, 1.0f);  // no looping
  EXPECT_EQ(go->getComponent<TableTween>(), nullptr);

  // A null object yields a null tween and a log entry, so callers have to check the result before
  // using it.
  EXPECT_EQ(TableTween::scaleTo(nullptr, {{"scale", 2}}), nullptr);
  EXPECT_TRUE(cap.contains("null or destroyed"));
}

TEST_F(TableTweens, NewerTweenOfTheSameKindTakesOver) {
  TableTween::moveTo(go, {{"x", 10}, {"time", 1}, {"easetype", "linear"}});
  t.frames(4);
  // Starts from x = 2.5, where the first tween had got to. If both went on, they would pull x
  // towards opposite ends.
  TableTween::moveTo(go, {{"x", -10}, {"time", 1}, {"easetype", "linear"}});
  TableTween::scaleTo(go, {{"scale", 3}, {"time", 1}});  // another kind keeps running
  t.frame();
  // The newer move and the scale; the replaced move is no longer counted after one frame.
  EXPECT_EQ(go->getComponents<TableTween>().size(), 2u);
  t.frames(15);
  EXPECT_EQ(tr.position().x, -10.0f);
}

TEST_F(TableTweens, PausesWhileInactiveAndDiesWithItsObject) {
  TableTween::moveTo(go, {{"x", 1}, {"time", 0.5f}, {"easetype", "linear"}});
  // Half of the eight frames. The twenty inactive ones below add nothing to the tween's time, so
  // four more finish it.
  t.frames(4);
  go->setActive(false);
  t.frames(20);
  EXPECT_NEAR(tr.position().x, 0.5f, 1e-5f);
  go->setActive(true);
  t.frames(4);
  EXPECT_EQ(tr.position().x, 1.0f);

  TableTween::scaleTo(go, {{"scale", 5}, {"time", 1}});
  t.frames(2);
  t->destroy(go);
  t.frames(4);  // ASan reports any touch of the freed object
}

TEST_F(TableTweens, IgnoreTimeScaleRunsWhilePaused) {
  GameObject* other = t->createObject("other");
  TableTween::moveTo(go, {{"x", 1}, {"time", 0.5f}, {"ignoretimescale", true}});
  TableTween::moveTo(other, {{"x", 1}, {"time", 0.5f}});
  // No frame runs between the starts and this line, so the scaled tween has not moved at all and
  // must still read exactly 0 later.
  Time::setTimeScale(0);
  t.frames(8);
  EXPECT_EQ(tr.position().x, 1.0f);
  EXPECT_EQ(other->transform().position().x, 0.0f);
  Time::setTimeScale(1);
}

TEST_F(TableTweens, CopiedObjectCarriesAnIdleDescription) {
  TableTween::moveTo(go, {{"x", 1}, {"time", 1}});
  t.frame();
  // Copied in the middle of the move: the component comes along, but the copy must stay where it
  // was made.
  GameObject* copy = t->instantiate(*go);
  auto* tt = copy->getComponent<TableTween>();
  ASSERT_NE(tt, nullptr);
  EXPECT_FALSE(tt->isRunning());
  const Vec3 p = copy->transform().position();
  t.frames(4);
  EXPECT_EQ(copy->transform().position(), p);
}

}  // namespace
}  // namespace plat::test
