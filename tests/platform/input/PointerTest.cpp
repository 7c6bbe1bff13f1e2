// Collider pointer callbacks and drag notifications through the main camera's ray.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "TestRuntime.h"
#include "platform/core/Transform.h"
#include "platform/input/ColliderPrimitives.h"
#include "platform/input/InputModule.h"
#include "platform/input/PointerDispatcher.h"
#include "platform/input/PointerDragTarget.h"
#include "platform/render/Camera.h"

namespace plat::test {
namespace {

// Drives mouse and touch input through a real runtime and checks the exact order of the pointer
// callbacks that result. Components on the scene's objects write short strings into one shared
// log, which lives as long as the process. A test queues input with press, move and release, steps
// the runtime with t.frame() so the dispatcher can handle it, then compares take() with the
// expected list. Input that is queued without a following frame has no effect on the log, so the
// order of input, frame and take matters.
std::vector<std::string>& events() {
  static std::vector<std::string> e;
  return e;
}

class Recorder : public Behaviour {
  PLAT_COMPONENT(Recorder, Behaviour)
 public:
  // When set, the object destroys itself inside its own press callback, leaving the dispatcher
  // holding a press whose target is going away.
  bool destroyOnDown = false;
  void note(const char* what) { events().push_back(name() + ":" + what); }
  void onPointerDown() override {
    // Logged before the destroy, because note() still reads the object's name.
    note("down");
    if (destroyOnDown) gameObject().runtime().destroy(&gameObject());
  }
  void onPointerUp() override { note("up"); }
  void onPointerTap() override { note("tap"); }
  void onPointerDrag() override { note("drag"); }
  void onPointerEnter() override { note("enter"); }
  void onPointerExit() override { note("exit"); }
};

class DragHandle : public Behaviour, public PointerDragTarget {
  PLAT_COMPONENT(DragHandle, Behaviour)
 public:
  void onBeginDrag(const PointerEventData& e) override {
    events().push_back("begin@" + std::to_string(static_cast<int>(e.position.x)));
  }
  void onDrag(const PointerEventData& e) override {
    // The position is truncated to an int, so expected strings must use the same cast. The hit
    // object may be null, in which case the " over " part is left out.
    events().push_back("drag@" + std::to_string(static_cast<int>(e.position.x)) +
                       (e.hitObject ? " over " + e.hitObject->name() : ""));
  }
  void onEndDrag(const PointerEventData&) override { events().push_back("end"); }
};

enum class Source { Mouse, Touch };

// Two objects side by side in front of a perspective main camera.
class PointerScene : public ::testing::Test {
 protected:
  void SetUp() override {
    // The log is a function-local static and survives from one test to the next, so leftovers must
    // go first.
    events().clear();
    t.rt().screen().width = 1000;
    t.rt().screen().height = 800;
    GameObject* camGo = t->createObject("camera");
    camGo->setTag("MainCamera");
    camGo->transform().setPosition({0, 0, -10});
    cam = camGo->addComponent<Camera>();
    a = ColliderPrimitives::create(PrimitiveType::Cube, "A");
    a->transform().setPosition({-2, 0, 0});
    a->addComponent<Recorder>();
    b = ColliderPrimitives::create(PrimitiveType::Sphere, "B");
    b->transform().setPosition({2, 0, 0});
    b->addComponent<Recorder>();
    t.frame();
  }
  Vec2 screenOf(GameObject* go) { return cam->worldToScreenPoint(go->transform().position()).xy(); }
  // Lies on the middle column between A (x = -2) and B (x = 2) and 300 pixels off the middle row
  // of the 800-pixel screen, so the ray meets neither.
  Vec2 empty() { return {500, 700}; }
  bool touch() const { return touch_; }
  // Finger id 3 must match in press(), move() and release(), or the calls would describe different
  // touches.
  void press(const Vec2& p) {
    if (touch())
      in.beginTouch(3, p);
    else
      in.pressMouse(0, p);
  }
  void move(const Vec2& p) {
    if (touch())
      in.moveTouch(3, p);
    else
      in.moveMouse(p);
  }
  void release() {
    if (touch())
      in.endTouch(3);
    else
      in.releaseMouse(0);
  }
  // Empties the log as it reads it, so an expectation covers just what happened since the previous
  // take().
  std::vector<std::string> take() {
    auto e = events();
    events().clear();
    return e;
  }
  using V = std::vector<std::string>;

  bool touch_ = false;
  TestRuntime t{1, 0.02f};
  // Bound from t, so t has to stay declared above it: members are initialised in declaration
  // order.
  InputModule& in = t->module<InputModule>();
  Camera* cam = nullptr;
  GameObject* a = nullptr;
  GameObject* b = nullptr;
};

// The same cases for a mouse and for a finger.
class Pointer : public PointerScene, public ::testing::WithParamInterface<Source> {
 protected:
  void SetUp() override {
    touch_ = GetParam() == Source::Touch;
    PointerScene::SetUp();
  }
};

TEST_P(Pointer, ATapAtAScreenPointReachesTheColliderUnderIt) {
  press(screenOf(b));
  t.frame();
  EXPECT_EQ(take(), (V{"B:enter", "B:down"}));
  EXPECT_EQ(t->module<PointerDispatcher>().pressed(), b);
  // Nothing moves in this frame, yet a drag is expected: onPointerDrag repeats while the press is
  // held.
  t.frame();
  EXPECT_EQ(take(), (V{"B:drag"}));
  release();
  t.frame();
  EXPECT_EQ(take(), (V{"B:up", "B:tap"}));
  t.frame();
  // A mouse keeps hovering; a lifted finger leaves.
  EXPECT_EQ(take(), touch() ? V{"B:exit"} : V{});
}

TEST_P(Pointer, APressReleasedOverAnotherObjectIsNoTap) {
  press(screenOf(a));
  t.frame();
  move(screenOf(b));
  t.frame();
  // Hover is updated before the drag is sent, and the drag still goes to A, the pressed object,
  // although the pointer is now over B.
  EXPECT_EQ(take(), (V{"A:enter", "A:down", "A:exit", "B:enter", "A:drag"}));
  release();
  t.frame();
  EXPECT_EQ(take(), (V{"A:up"}));  // the release goes to the pressed object, no tap anywhere
  // Pressed on nothing and released over an object: no callbacks but hover.
  if (!touch()) move(empty());  // a lifted finger is nowhere
  t.frame();
  // Discards B's exit so the second half starts from an empty log.
  take();
  press(empty());
  t.frame();
  move(screenOf(a));
  t.frame();
  release();
  t.frame();
  // Taken right after the release frame; a lifted finger would log A:exit one frame later.
  EXPECT_EQ(take(), (V{"A:enter"}));
}

TEST_P(Pointer, AClaimedPressReachesNoCollider) {
  // The interface runs its pointer phase first and claims the press.
  struct Claimer : RuntimeModule {
    using RuntimeModule::RuntimeModule;
    // Must sort ahead of the dispatcher, since the claim has to be in place when the dispatcher
    // looks at the press.
    int order() const override { return 50; }
    void pointerPhase() override {
      if (claimNext) runtime().findModule<InputModule>()->claimPointer();
      // Claims during a single frame only. The second held frame makes no new claim, yet no drag
      // may appear, so a claim has to last for its whole press.
      claimNext = false;
    }
    bool claimNext = false;
  };
  t->module<Claimer>().claimNext = true;
  press(screenOf(a));
  t.frame();
  t.frame();
  release();
  t.frame();
  EXPECT_EQ(take(), (V{"A:enter"}));  // hover only: no press, drag, release or tap
  // The claim ends with its press: the next press reaches the collider again.
  press(screenOf(a));
  t.frame();
  // No second enter, even for a finger: the new press arrives before the frame that would have
  // logged A:exit.
  EXPECT_EQ(take(), (V{"A:down"}));
}

INSTANTIATE_TEST_SUITE_P(Sources, Pointer, ::testing::Values(Source::Mouse, Source::Touch),
                         [](const auto& info) { return info.param == Source::Mouse ? "Mouse" : "Touch"; });

using Hover = PointerScene;

TEST_F(Hover, EnterAndExitFollowTheObjectUnderTheMouse) {
  in.moveMouse(screenOf(a));
  t.frame();
  // A second frame with a still pointer must not repeat the enter.
  t.frame();
  EXPECT_EQ(take(), (V{"A:enter"}));
  in.moveMouse(screenOf(b));
  t.frame();
  EXPECT_EQ(take(), (V{"A:exit", "B:enter"}));
  b->transform().setPosition({2, 50, 0});  // the object moves away from under a still pointer
  t.frame();
  EXPECT_EQ(take(), (V{"B:exit"}));
  in.moveMouse(screenOf(a));
  t.frame();
  a->setActive(false);
  t.frame();
  EXPECT_EQ(take(), (V{"A:enter"}));  // an inactive object gets no exit
  EXPECT_EQ(t->module<PointerDispatcher>().hovered(), nullptr);
}

TEST_F(Hover, IgnoredLayersAndTheCameraMaskLetTheRayThrough) {
  GameObject* front = ColliderPrimitives::create(PrimitiveType::Cube, "front");
  front->transform().setPosition({-2, 0, -3});
  front->addComponent<Recorder>();
  in.moveMouse(screenOf(a));
  t.frame();
  EXPECT_EQ(take(), (V{"front:enter"}));
  front->setLayer(2);  // the ignore-ray-cast layer
  t.frame();
  EXPECT_EQ(take(), (V{"front:exit", "A:enter"}));
  front->setLayer(5);
  // Clears just bit 5, front's new layer. The ray passes through to A, which is already hovered,
  // so nothing is logged.
  cam->setCullingMask(~(1u << 5));
  t.frame();
  EXPECT_EQ(take(), V{});
  cam->setCullingMask(~0u);
  t.frame();
  EXPECT_EQ(take(), (V{"A:exit", "front:enter"}));
}

TEST_F(Hover, DragTargetsAboveThePressedColliderGetBeginDragAndEnd) {
  GameObject* holder = t->createObject("holder");
  holder->addComponent<DragHandle>();
  a->transform().setParent(&holder->transform());
  // Projected after the re-parenting, so p matches where A is now.
  Vec2 p = screenOf(a);
  in.pressMouse(0, p);
  t.frame();
  in.moveMouse(p + Vec2(5, 0));  // within the drag threshold
  t.frame();
  in.moveMouse(p + Vec2(20, 0));
  t.frame();
  t.frame();  // no movement, no drag notification
  in.moveMouse(screenOf(b));
  t.frame();
  in.releaseMouse(0);
  t.frame();
  // Casting before adding 20 gives the same number as truncating p.x + 20, because p.x is
  // positive.
  int px = static_cast<int>(p.x);
  // The handle sits on A's parent, not on A. Moving 5 pixels gives only A:drag; at 20 the handle
  // gets begin and drag in the same frame, and begin reports px + 20, not the press point px.
  EXPECT_EQ(take(), (V{"A:enter", "A:down", "A:drag", "A:drag", "begin@" + std::to_string(px + 20),
                       "drag@" + std::to_string(px + 20) + " over A", "A:drag", "A:exit", "B:enter",
                       "A:drag", "drag@" + std::to_string(static_cast<int>(screenOf(b).x)) + " over B", "A:up",
                       "end"}));
}

TEST_F(Hover, ObjectsDestroyedMidPressAreSkippedSafely) {
  a->getComponent<Recorder>()->destroyOnDown = true;
  GameObject* holder = t->createObject("holder");
  holder->addComponent<DragHandle>();
  a->transform().setParent(&holder->transform());
  Vec2 p = screenOf(a);
  in.pressMouse(0, p);
  t.frame();
  // Removes the drag handle and A's parent in mid-press. The 40-pixel move is further than the 20
  // that starts a drag in the test above, so a surviving handle would show up as begin.
  t->destroy(holder);
  in.moveMouse(p + Vec2(40, 0));
  t.frame();
  in.releaseMouse(0);
  t.frame();
  EXPECT_EQ(take(), (V{"A:enter", "A:down"}));
}

}  // namespace
}  // namespace plat::test
