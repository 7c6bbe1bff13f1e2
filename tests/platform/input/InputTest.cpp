// Input state: edges, touches, mouse and touch simulation, axes, bad input.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/input/Input.h"
#include "platform/input/InputModule.h"

namespace plat::test {
namespace {

// Feeds raw presses, touches and movements into the InputModule, advances frames and reads the
// result through the static Input functions, as game code would. What is fed between two frames
// becomes visible with the next t.frame(), so each check follows a frame. The runtime uses a fixed
// step of 0.02 s, on which the expected values of the smoothed axes depend. One parameterised test
// covers the edges of mouse buttons and keys alike; the others follow touches, simulation, axes
// and wrong use.
class InputFixture : public ::testing::Test {
 protected:
  TestRuntime t{1, 0.02f};
  InputModule& in = t->module<InputModule>();
};

// Holds the source as callables, so one test body serves buttons and keys. Press and release act
// on the module, while the three readers go through Input.
struct EdgeCase {
  const char* label;
  std::function<void(InputModule&)> press, release;
  std::function<bool()> held, down, up;
};

class Edges : public InputFixture, public ::testing::WithParamInterface<EdgeCase> {};

TEST_P(Edges, DownAndUpLastOneFrameHeldInBetween) {
  const EdgeCase& c = GetParam();
  // The order is held, down, up in every comparison below.
  auto state = [&] { return std::vector<bool>{c.held(), c.down(), c.up()}; };
  t.frame();
  EXPECT_EQ(state(), (std::vector<bool>{false, false, false}));
  c.press(in);
  t.frame();
  EXPECT_EQ(state(), (std::vector<bool>{true, true, false}));
  EXPECT_TRUE(Input::anyKey());
  t.frame();
  EXPECT_EQ(state(), (std::vector<bool>{true, false, false}));
  c.release(in);
  t.frame();
  EXPECT_EQ(state(), (std::vector<bool>{false, false, true}));
  t.frame();
  EXPECT_EQ(state(), (std::vector<bool>{false, false, false}));
  // Pressed and released between two frames: both edges show in that frame, nothing is held.
  c.press(in);
  c.release(in);
  t.frame();
  EXPECT_EQ(state(), (std::vector<bool>{false, true, true}));
}

// The button number is captured by value because the callables are run long after this function
// has returned.
EdgeCase mouseCase(const char* label, int b) {
  return {label, [b](InputModule& m) { m.pressMouse(b); }, [b](InputModule& m) { m.releaseMouse(b); },
          [b] { return Input::getMouseButton(b); }, [b] { return Input::getMouseButtonDown(b); },
          [b] { return Input::getMouseButtonUp(b); }};
}
EdgeCase keyCase(const char* label, KeyCode k) {
  return {label, [k](InputModule& m) { m.pressKey(k); }, [k](InputModule& m) { m.releaseKey(k); },
          [k] { return Input::getKey(k); }, [k] { return Input::getKeyDown(k); }, [k] { return Input::getKeyUp(k); }};
}

// The labels become part of the test names, so they must be unique and contain no spaces or
// punctuation. Mouse1Key feeds a mouse button through the key functions.
INSTANTIATE_TEST_SUITE_P(Sources, Edges,
                         ::testing::Values(mouseCase("Left", 0), mouseCase("Right", 1), mouseCase("Middle", 2),
                                           keyCase("J", KeyCode::J), keyCase("Ctrl", KeyCode::LeftControl),
                                           keyCase("Mouse1Key", KeyCode::Mouse1)),
                         [](const auto& info) { return std::string(info.param.label); });

TEST_F(InputFixture, TouchesGoThroughTheirPhasesAndTheFirstDrivesTheMouse) {
  in.beginTouch(7, {100, 200});
  t.frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  // getTouch takes a position in the list, not a finger id: finger 7 is touch 0.
  EXPECT_EQ(Input::getTouch(0).fingerId, 7);
  EXPECT_TRUE(Input::getMouseButtonDown(0));
  EXPECT_EQ(Input::mousePosition(), Vec3(100, 200, 0));
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 0);  // landing is not movement
  t.frame();
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Stationary);
  in.moveTouch(7, {130, 190});
  in.beginTouch(8, {500, 500});  // a second finger does not take over the mouse
  t.frame();
  ASSERT_EQ(Input::touchCount(), 2);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::getTouch(0).deltaPosition, Vec2(30, -10));
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Began);
  EXPECT_EQ(Input::mousePosition(), Vec3(130, 190, 0));
  // The mouse axes are the movement in pixels times 0.1: 30 gives 3 and -10 gives -1.
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 3);
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), -1);
  EXPECT_TRUE(Input::getMouseButton(0));
  in.endTouch(7);
  t.frame();
  // An ended touch stays in the list for one frame with phase Ended. After that finger 8 moves up
  // to index 0, yet the mouse button stays up, because the second finger does not inherit the
  // mouse.
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  t.frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).fingerId, 8);
  EXPECT_FALSE(Input::getMouseButton(0));
}

TEST_F(InputFixture, AQuickTouchShowsItsStartThenItsEnd) {
  in.beginTouch(1, {10, 10});
  // A touch has only one phase per frame, so the end is held back until the next one. Buttons
  // differ: a press and release between two frames shows both edges at once.
  in.endTouch(1);
  t.frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Began);
  t.frame();
  ASSERT_EQ(Input::touchCount(), 1);
  EXPECT_EQ(Input::getTouch(0).phase, TouchPhase::Ended);
  EXPECT_TRUE(Input::getMouseButtonUp(0));
  t.frame();
  EXPECT_EQ(Input::touchCount(), 0);
}

TEST_F(InputFixture, SimulationSwitchesChangeWhichSourceFeedsTheOther) {
  in.setSimulateMouseWithTouches(false);
  in.setSimulateTouchWithMouse(true);
  in.beginTouch(1, {10, 10});
  in.pressMouse(0, {50, 60});
  t.frame();
  EXPECT_EQ(Input::mousePosition(), Vec3(50, 60, 0));  // the finger does not move the mouse
  // The finger is touch 0 and the mouse, shown as a touch with its own finger id, is touch 1.
  ASSERT_EQ(Input::touchCount(), 2);
  Touch m = Input::getTouch(1);
  EXPECT_EQ(m.fingerId, InputModule::kMouseFingerId);
  EXPECT_EQ(m.phase, TouchPhase::Began);
  in.moveMouse({70, 60});
  t.frame();
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Moved);
  EXPECT_EQ(Input::getTouch(1).deltaPosition, Vec2(20, 0));
  in.releaseMouse(0);
  t.frame();
  EXPECT_EQ(Input::getTouch(1).phase, TouchPhase::Ended);
  t.frame();
  // Only the mouse's touch has ended; finger 1 was never lifted and remains.
  EXPECT_EQ(Input::touchCount(), 1);
}

TEST_F(InputFixture, AxesReadMovementWheelAndSmoothedKeys) {
  in.moveMouse({100, 100});
  // Sets the starting position, so that the next move is measured from (100, 100): 10 and -5
  // pixels become 1 and -0.5 on the axes.
  t.frame();
  in.moveMouse({110, 95});
  in.scroll(2);
  t.frame();
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse X"), 1);
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse Y"), -0.5f);
  // The axis scales the wheel by 0.1, while mouseScrollDelta keeps the raw 2.
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse ScrollWheel"), 0.2f);
  EXPECT_EQ(Input::mouseScrollDelta(), Vec2(0, 2));
  t.frame();
  EXPECT_FLOAT_EQ(Input::getAxis("Mouse ScrollWheel"), 0);
  in.pressKey(KeyCode::D);
  t.frame();
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Horizontal"), 1);
  EXPECT_NEAR(Input::getAxis("Horizontal"), 0.06f, 1e-5f);  // 3 per second over 0.02 s
  t.frames(20);
  // 21 frames of 0.06 would add up to 1.26, so the value must stop at 1.
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 1);
  in.releaseKey(KeyCode::D);
  in.pressKey(KeyCode::LeftArrow);
  t.frame();
  // Without the jump to rest the value would only have dropped from 1 to 0.94 in this frame.
  EXPECT_NEAR(Input::getAxis("Horizontal"), -0.06f, 1e-5f);  // reversing passes through rest at once
  in.releaseKey(KeyCode::LeftArrow);
  t.frames(5);
  EXPECT_FLOAT_EQ(Input::getAxis("Horizontal"), 0);
  in.pressKey(KeyCode::UpArrow);
  in.pressKey(KeyCode::S);
  // The two keys belong to different pairs, arrows and letters, but pull the same axis in opposite
  // directions and cancel out.
  t.frame();
  EXPECT_FLOAT_EQ(Input::getAxisRaw("Vertical"), 0);
}

TEST(InputBadUse, LogsAndReadsNothing) {
  TestRuntime t;
  EXPECT_FALSE(Input::getMouseButton(0));  // no module yet: nothing pressed
  EXPECT_EQ(Input::touchCount(), 0);
  InputModule& in = t->module<InputModule>();
  // Starts after the reads without a module, so whatever those log is not counted.
  LogCapture cap;
  in.pressMouse(5);
  EXPECT_FALSE(Input::getMouseButtonDown(-1));
  EXPECT_EQ(Input::getTouch(0).fingerId, 0);
  EXPECT_FLOAT_EQ(Input::getAxis("Jump Height"), 0);
  EXPECT_FLOAT_EQ(Input::getAxis("Jump Height"), 0);
  in.moveTouch(3, {1, 1});
  in.endTouch(4);
  in.pressKey(KeyCode::Count);
  t.frame();
  // Eight bad calls but seven errors: the unknown axis is read twice and reported once. The frame
  // before the count lets the queued touch events be handled first.
  EXPECT_EQ(cap.count(LogLevel::Error), 7);
  EXPECT_TRUE(cap.contains("axis 'Jump Height'"));
  EXPECT_FALSE(Input::anyKey());
}

}  // namespace
}  // namespace plat::test
