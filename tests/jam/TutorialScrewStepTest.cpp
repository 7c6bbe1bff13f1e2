// The tutorial's screw step: the container manager picks a screw the player
// can tap, the model turns until the screw shows, the hand then points at it,
// and a screw no turn can show is pointed at after one revolution (or at once
// without a model rotation) so the level never locks.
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
  /// A box in the model; a name with "Big" in it covers a screw head it reaches.
  void wall(const std::string& name, Vec3 pos, Vec3 size) {
    plat::GameObject* g = t->createObject(name, &model->transform());
    g->transform().setPosition(pos);
    g->addComponent<plat::BoxCollider>()->setSize(size);
  }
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

// Red screws of three kinds: in view; on the far side of a cover (a turn shows it); and with a "Big" plate
// over its head, which refuses every tap.
enum class RedScrew { Visible, BehindCover, HeadCovered };

struct PickCase {
  const char* name;
  std::vector<RedScrew> screws;  // in model order
  int picked;                    // index of the tutorial's screw, -1 for none
};

TEST_F(TutorialScrewStep, TheContainersStepPicksAScrewThePlayerCanTap) {
  const PickCase cases[] = {
      {"a visible screw before a hidden one", {RedScrew::BehindCover, RedScrew::Visible}, 1},
      {"a visible screw before a covered one", {RedScrew::HeadCovered, RedScrew::Visible}, 1},
      {"a screw a turn shows before a covered one", {RedScrew::HeadCovered, RedScrew::BehindCover}, 1},
      {"no screw that can be tapped", {RedScrew::HeadCovered}, -1},
  };
  int round = 0;
  for (const PickCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (plat::Transform* child : model->transform().children()) t->destroy(&child->gameObject());
    for (auto& docked : manager->movedContainers)
      if (docked) t->destroy(&docked->gameObject());
    manager->movedContainers.clear();
    manager->containers.clear();
    manager->tutorialContainerIndex = 0;
    tutorial->HideHand();
    t.frame();
    plat::Prefs::setString("Tutoriallevel1Flat", "false");
    std::vector<ScrewForJam*> reds;
    for (size_t i = 0; i < c.screws.size(); ++i) {
      const float x = 2.0f * static_cast<float>(i) - 1.0f;
      const std::string name = "Block" + std::to_string(round) + "_" + std::to_string(i);
      const float z = c.screws[i] == RedScrew::BehindCover ? 1.5f : 0.0f;
      reds.push_back(screwOf(makeBlock(name, Vec3(x, 0, z), {StackColor::Red}), 0));
      if (c.screws[i] == RedScrew::BehindCover) wall("Cover", Vec3(x, 0, 0.5f), Vec3(1.5f, 1.5f, 0.2f));
      if (c.screws[i] == RedScrew::HeadCovered) wall("BigPlate", Vec3(x, 0, -0.9f), Vec3(0.6f, 0.6f, 0.2f));
    }
    ++round;
    dock(StackColor::Red);
    plat::LogCapture log;
    manager->ShowTutorialForNextContainer();
    if (c.picked < 0) {
      EXPECT_FALSE(tutorial->isTutorialActive) << "no step that would lock the level";
      EXPECT_TRUE(log.contains("no free screw on the model for the tutorial container"));
      continue;
    }
    ASSERT_TRUE(tutorial->isTutorialActive);
    EXPECT_EQ(tutorial->currentScrew.get(), &reds[static_cast<size_t>(c.picked)]->transform());
  }
}

}  // namespace
}  // namespace jamtest
