// A press taken by the interface is not also a press or tap on the collider behind it.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/core/Transform.h"
#include "platform/input/ColliderPrimitives.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

namespace plat::test {
namespace {

// Counts the presses and taps that reach a collider, to show which of two overlapping things gets
// the pointer. The test lays a button over a cube at the centre of the screen and clicks there
// twice, first with the button active and then with it switched off. The first click must count
// for the button alone, the second for the cube alone.
class TapCounter : public Behaviour {
  PLAT_COMPONENT(TapCounter, Behaviour)
 public:
  int downs = 0, taps = 0;
  void onPointerDown() override { ++downs; }
  void onPointerTap() override { ++taps; }
};

TEST(InterfaceBeforeColliders, ClickOnTheInterfaceIsNoColliderTap) {
  TestRuntime t{1234, 0.02f};
  t->screen().width = 1080;
  t->screen().height = 2340;
  EventSystem& events = t->module<EventSystem>();
  InputModule& input = t->module<InputModule>();

  GameObject* camGo = t->createObject("Main Camera");
  camGo->setTag("MainCamera");
  // The camera stands back along z and the cube is left where it was created, so the cube is seen
  // at the screen centre.
  camGo->transform().setPosition({0, 0, -10});
  camGo->addComponent<Camera>();
  GameObject* cube = createPrimitiveWithCollider(PrimitiveType::Cube, "cube");
  auto* counter = cube->addComponent<TapCounter>();

  GameObject* cv = t->createObject("Canvas");
  cv->addComponent<Canvas>();
  GameObject* b = t->createObject("button", &cv->transform());
  RectTransform::of(*b)->setSizeDelta({300, 300});
  b->addComponent<Image>();
  int clicks = 0;
  b->addComponent<Button>()->onClick().addListener([&] { ++clicks; });
  t.frame();

  // Half of the 1080 by 2340 set above.
  const Vec2 centre{540, 1170};  // over the button and the cube behind it
  input.pressMouse(0, centre);
  // Press and release each get a frame of their own, so the press is handled before the release
  // arrives.
  t.frame();
  EXPECT_TRUE(events.isPointerOverGameObject());
  input.releaseMouse(0, centre);
  t.frame();
  EXPECT_EQ(clicks, 1);
  // The press itself must be withheld too, not just the tap that would complete it.
  EXPECT_EQ(counter->downs, 0);
  EXPECT_EQ(counter->taps, 0);

  // With the button gone the same tap reaches the cube.
  b->setActive(false);
  input.pressMouse(0, centre);
  t.frame();
  EXPECT_FALSE(events.isPointerOverGameObject());
  input.releaseMouse(0, centre);
  t.frame();
  EXPECT_EQ(counter->downs, 1);
  EXPECT_EQ(counter->taps, 1);
  // Still the one click from before: a switched-off button takes no part.
  EXPECT_EQ(clicks, 1);
}

}  // namespace
}  // namespace plat::test
