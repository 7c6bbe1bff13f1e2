// Animator: bool parameters choose the state whose clip advances; its clip's
// events reach the object; bad names are logged; enabling resets it.
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "TestRuntime.h"
#include "platform/anim/Animator.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"

namespace plat::test {
namespace {

// Runs an Animator with two states over fixed frames and reads back its state, clip time, the
// object's scale and the recorded events. SetUp links Closed and Opening through one bool. A test
// sets the bool or calls play, then runs frames, because a transition is taken inside a frame
// while enabling takes effect at once. The raw pointers refer to things made through t, so they
// are good only while t lives.
class AnimatorStates : public ::testing::Test {
 protected:
  void SetUp() override {
    box = t->createObject("box");
    rec = box->addComponent<EventRecorder>();
    closed = AnimationClip::create("closed", 1.0f, WrapMode::Loop);
    // This single key is what brings the scale back from 2 to 1 when Closed is entered again.
    closed->addScaleKey("", 0, {1, 1, 1});
    open = AnimationClip::create("open", 0.5f);
    open->addScaleKey("", 0, {1, 1, 1});
    open->addScaleKey("", 0.5f, {2, 2, 2});
    open->addEvent(0.25f, "Hit");
    animator = box->addComponent<Animator>();
    animator->addState("Closed", closed);
    animator->addState("Opening", open);
    animator->addBool("Open");
    animator->addTransition("Closed", "Opening", "Open", true);
    animator->addTransition("Opening", "Closed", "Open", false);
    // Switching off first makes the next call a real change; enabling is what selects the default
    // state.
    animator->setEnabled(false);
    animator->setEnabled(true);  // enters the default state now that it is set up
  }
  TestRuntime t{1, 0.125f};
  GameObject* box = nullptr;
  EventRecorder* rec = nullptr;
  std::shared_ptr<AnimationClip> closed, open;
  Animator* animator = nullptr;
};

TEST_F(AnimatorStates, BoolParameterSelectsTheClip) {
  t.frames(3);
  EXPECT_TRUE(animator->isInState("Closed"));
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.375f);

  animator->setBool("Open", true);
  EXPECT_TRUE(animator->getBool("Open"));
  t.frame();  // the transition is taken; the new state starts at 0 this frame
  EXPECT_TRUE(animator->isInState("Opening"));
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
  t.frames(2);
  EXPECT_EQ(rec->count("Hit"), 1);
  t.frames(4);  // past the end: holds the end pose
  EXPECT_TRUE(animator->isInState("Opening"));
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 2.0f);
  EXPECT_EQ(rec->count("Hit"), 1);

  animator->setBool("Open", false);
  // One frame is enough both to take the transition and to apply Closed's pose.
  t.frame();
  EXPECT_TRUE(animator->isInState("Closed"));
  EXPECT_FLOAT_EQ(box->transform().localScale().x, 1.0f);
}

TEST_F(AnimatorStates, FrozenAtTimeScaleZero) {
  animator->setBool("Open", true);
  t.frame();
  Time::setTimeScale(0);
  t.frames(10);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.0f);
  EXPECT_EQ(rec->count("Hit"), 0);
  Time::setTimeScale(1);
}

TEST_F(AnimatorStates, PlayJumpsAndEnablingResets) {
  // Opening is left when Open is false, so without this the next frame could lead straight back to
  // Closed.
  animator->setBool("Open", true);
  animator->play("Opening");
  t.frames(2);
  EXPECT_TRUE(animator->isInState("Opening"));
  animator->setEnabled(false);
  t.frames(2);
  EXPECT_FLOAT_EQ(animator->stateTime(), 0.25f);  // disabled: not advanced
  animator->setEnabled(true);
  EXPECT_TRUE(animator->isInState("Closed"));
  EXPECT_FALSE(animator->getBool("Open"));
}

TEST_F(AnimatorStates, UnknownNamesAreLogged) {
  LogCapture cap;
  animator->setBool("Missing", true);
  EXPECT_FALSE(animator->getBool("Missing"));
  animator->play("Nowhere");
  animator->addTransition("Closed", "Nowhere", "Open", true);
  animator->addState("Closed", open);  // taken name
  // One error for each bad call: setBool, getBool, play, addTransition and addState.
  EXPECT_EQ(cap.count(LogLevel::Error), 5);
  t.frames(2);
  EXPECT_TRUE(animator->isInState("Closed"));
}

}  // namespace
}  // namespace plat::test
