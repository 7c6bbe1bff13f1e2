// The tutorial's screw step: the model turns until the screw shows, the hand
// then points at it, and a screw no turn can show is pointed at after one
// revolution (or at once without a model rotation) so the level never locks.
#include <gtest/gtest.h>

#include <cmath>

#include "ScrewLevelFixture.h"
#include "framework/DragRotate.h"
#include "platform/base/LogCapture.h"
#include "platform/ui/Text.h"

namespace jamtest {
namespace {

class TutorialScrewStep : public ScrewLevel {
 public:
  void SetUp() override {
    ScrewLevel::SetUp();
    hand = t->createObject("Hand", &tutorial->transform());
    hand->setActive(false);
    circle = t->createObject("MoveHole", &tutorial->transform());
    circle->setActive(false);
    tutorial->hand = hand;
    tutorial->moveHole = circle;
  }
  bool handShown() const { return hand->activeInHierarchy(); }
  float modelYaw() const { return model->transform().eulerAngles().y; }

  plat::GameObject* hand = nullptr;
  plat::GameObject* circle = nullptr;
};

TEST_F(TutorialScrewStep, AVisibleScrewIsPointedAtOnceWithoutTurning) {
  model->addComponent<Vantorel::DragRotate>();
  CubeWithScrews* block = makeBlock("Block", Vec3(0, 0, 0), {StackColor::Red});
  t.frame();
  tutorial->ShowHandOnScrew(&screwOf(block, 0)->transform());
  EXPECT_TRUE(tutorial->isTutorialActive);
  EXPECT_TRUE(handShown());
  EXPECT_EQ(tutorial->dr.get(), model->getComponent<Vantorel::DragRotate>());
  for (int i = 0; i < 10; ++i) t.frame();
  EXPECT_NEAR(modelYaw(), 0, 1e-3f);
}

TEST_F(TutorialScrewStep, AScrewOnTheFarSideIsTurnedIntoViewThenPointedAt) {
  model->addComponent<Vantorel::DragRotate>();
  // Another block in front hides the screw: the model must turn for the ray to reach it.
  CubeWithScrews* hidden = makeBlock("Hidden", Vec3(0, 0, 1.5f), {StackColor::Red});
  plat::GameObject* cover = t->createObject("Cover", &model->transform());
  cover->transform().setPosition(Vec3(0, 0, 0.5f));
  cover->addComponent<plat::BoxCollider>()->setSize(Vec3(1.5f, 1.5f, 0.2f));
  t.frame();
  plat::Transform* screw = &screwOf(hidden, 0)->transform();
  ASSERT_FALSE(TutorialHandler::IsVisibleToCamera(plat::Camera::main(), screw));
  tutorial->ShowHandOnScrew(screw);
  EXPECT_FALSE(handShown());
  int frames = 0;
  while (!handShown() && frames < 400) {
    t.frame();
    ++frames;
  }
  EXPECT_TRUE(handShown());
  EXPECT_TRUE(TutorialHandler::IsVisibleToCamera(plat::Camera::main(), screw));
  EXPECT_LT(frames, 231) << "shown before a full revolution";
}

TEST_F(TutorialScrewStep, AScrewNoTurnShowsIsPointedAtAfterOneRevolution) {
  model->addComponent<Vantorel::DragRotate>();
  CubeWithScrews* block = makeBlock("Block", Vec3(0, 0, 0), {StackColor::Red});
  // A wall outside the model between the camera and the screw: no turn of the model shows it.
  plat::GameObject* wall = t->createObject("Wall");
  wall->transform().setPosition(Vec3(0, 0, -5));
  wall->addComponent<plat::BoxCollider>()->setSize(Vec3(20, 20, 0.2f));
  t.frame();
  plat::LogCapture log;
  tutorial->ShowHandOnScrew(&screwOf(block, 0)->transform());
  // 360 degrees at 50 degrees per second: 7.2 s, 231 frames of 1/32 s.
  for (int i = 0; i < 240; ++i) t.frame();
  EXPECT_TRUE(handShown());
  EXPECT_TRUE(tutorial->isTutorialActive);
  EXPECT_TRUE(log.contains("stays hidden after a full turn"));
  const float yaw = modelYaw();
  for (int i = 0; i < 40; ++i) t.frame();
  EXPECT_NEAR(modelYaw(), yaw, 1e-3f) << "the turning stopped";
}

TEST_F(TutorialScrewStep, WithoutAModelRotationTheHandPointsAtOnce) {
  CubeWithScrews* block = makeBlock("Block", Vec3(0, 0, 1.5f), {StackColor::Red});
  plat::GameObject* cover = t->createObject("Cover", &model->transform());
  cover->transform().setPosition(Vec3(0, 0, 0.5f));
  cover->addComponent<plat::BoxCollider>()->setSize(Vec3(1.5f, 1.5f, 0.2f));
  t.frame();
  plat::LogCapture log;
  tutorial->ShowHandOnScrew(&screwOf(block, 0)->transform());
  EXPECT_TRUE(handShown());
  EXPECT_TRUE(log.contains("no model rotation"));
  tutorial->HideHand();
  EXPECT_FALSE(handShown());
  EXPECT_FALSE(tutorial->isTutorialActive);
  EXPECT_FALSE(tutorial->currentScrew);
}

TEST_F(TutorialScrewStep, TheThirdScrewStepPointsAtTheBufferRow) {
  plat::GameObject* box = t->createObject("MessageBox", &tutorial->transform());
  tutorial->messageBox = box;
  tutorial->messageText = box->addComponent<plat::Text>();
  plat::GameObject* holes = t->createObject("Holes", &tutorial->transform());
  plat::GameObject* buffer = t->createObject("Buffer", &tutorial->transform());
  buffer->setActive(false);
  tutorial->holeContainers = holes;
  tutorial->nonColorHoles = buffer;
  CubeWithScrews* block = makeBlock("Block", Vec3(0, 0, 0), {StackColor::Red, StackColor::Green, StackColor::Blue});
  t.frame();
  for (size_t i = 0; i < 2; ++i) {
    tutorial->ShowHandOnScrew(&screwOf(block, i)->transform());
    EXPECT_EQ(tutorial->messageText->text(), "Tap to unscrew");
    EXPECT_TRUE(holes->activeSelf());
    tutorial->HideHand();
  }
  tutorial->ShowHandOnScrew(&screwOf(block, 2)->transform());
  EXPECT_EQ(tutorial->messageText->text(), "Different colored screws are stored here.");
  EXPECT_FALSE(holes->activeSelf());
  EXPECT_TRUE(buffer->activeSelf());
}

}  // namespace
}  // namespace jamtest
