// A block reacts to the spots left on it after each screw departure: two or
// more keep it fixed, one hangs it on a hinge at that spot so it swings under
// gravity, none drops it out of the model, which turns about its new centre.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <vector>

#include "ScrewLevelFixture.h"
#include "framework/DragRotate.h"
#include "jam/ColorChoseHandler.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Runtime.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

namespace jamtest {
namespace {

class BlockPhysics : public ScrewLevel {
 public:
  void SetUp() override {
    ScrewLevel::SetUp();
    rotator = model->addComponent<Vantorel::DragRotate>();
    rotator->autoRotationSpeed = 0;  // the model keeps still while no one drags
  }

  /// A block "BigCube..." whose spots sit on its front face 0.6 apart, each spot's up axis (the screw's
  /// axis, and the hinge axis) pointing at the camera, so a block hanging on one spot swings in view.
  CubeWithScrews* makeFaceBlock(const std::string& name, Vec3 pos, const std::vector<StackColor>& colours) {
    plat::GameObject* b = t->createObject(name, &model->transform());
    b->transform().setPosition(pos);
    b->addComponent<plat::BoxCollider>()->setSize(Vec3(0.6f * static_cast<float>(colours.size()) + 0.4f, 0.8f, 0.5f));
    auto* block = b->addComponent<CubeWithScrews>();
    block->stackColors = palette;
    for (size_t i = 0; i < colours.size(); ++i) {
      plat::GameObject* spot = t->createObject("Screw" + std::to_string(i), &b->transform());
      const float x = 0.6f * (static_cast<float>(i) - 0.5f * static_cast<float>(colours.size() - 1));
      spot->transform().setLocalPosition(Vec3(x, 0, -0.25f));
      spot->transform().setUp(Vec3(0, 0, -1));
      makeScrew(&spot->transform());
      block->screws.push_back(true);
      block->stackColorsListOfScrews.push_back(colours[i]);
    }
    return block;
  }
  /// Taps a screw and plays frames until its spot has left the block (the block has reacted).
  void unscrew(ScrewForJam* s) {
    plat::Transform* spot = s->transform().parent();
    plat::Transform* block = spot->parent();
    tapHead(s);
    for (int i = 0; i < 20 && spot->parent() == block; ++i) t.frame();
    ASSERT_NE(spot->parent(), block) << "the spot never left its block";
  }
  static bool near(const Vec3& a, const Vec3& b, float tol) { return (a - b).magnitude() < tol; }

  Vantorel::DragRotate* rotator = nullptr;
};

TEST_F(BlockPhysics, ALastScrewHangsTheBlockOnAHingeAtThatScrewAndItSwingsThereUnderGravity) {
  CubeWithScrews* block = makeFaceBlock("BigCube", Vec3(0, 1, 0), {StackColor::Red, StackColor::Red});
  makeFaceBlock("BigCube2", Vec3(3, 0, 0), {StackColor::Green, StackColor::Green});
  dock(StackColor::Red);
  t.seconds(1);  // the model has settled about its centre, the block off the model's origin
  plat::Transform* pivotSpot = block->transform().child(1);
  const Vec3 pivot = pivotSpot->position();

  unscrew(screwOf(block, 0));

  auto* hinge = block->getComponent<plat::HingeJoint>();
  ASSERT_NE(hinge, nullptr);
  auto* rb = block->getComponent<plat::Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_FLOAT_EQ(rb->mass(), 10);
  EXPECT_FLOAT_EQ(rb->angularDrag(), 1);
  EXPECT_TRUE(near(block->transform().transformPoint(hinge->anchor()), pivot, 1e-4f));
  EXPECT_TRUE(near(block->transform().transformDirection(hinge->axis()).normalized(), Vec3(0, 0, -1), 1e-4f));
  EXPECT_TRUE(hinge->useLimits());
  EXPECT_FLOAT_EQ(hinge->limits().min, -180);
  EXPECT_FLOAT_EQ(hinge->limits().max, 180);
  EXPECT_FALSE(hinge->useSpring());
  // It hangs on the model: the model's kinematic body holds the other end.
  ASSERT_NE(hinge->connectedBody(), nullptr);
  EXPECT_EQ(&hinge->connectedBody()->gameObject(), model);
  EXPECT_TRUE(hinge->connectedBody()->isKinematic());

  // Over three seconds the centre swings down below the screw and back and forth past it, while the
  // hinge point stays on the screw and the block stays in the model.
  const float arm = (block->transform().position() - pivot).magnitude();
  float lowest = 1e9f;
  int crossings = 0;
  float lastSide = block->transform().position().x - pivot.x;
  for (int i = 0; i < 96; ++i) {
    t.frame();
    const Vec3 c = block->transform().position();
    ASSERT_TRUE(near(block->transform().transformPoint(hinge->anchor()), pivot, 0.02f)) << "frame " << i;
    ASSERT_NEAR((c - pivot).magnitude(), arm, 0.02f) << "frame " << i;
    lowest = std::min(lowest, c.y - pivot.y);
    const float side = c.x - pivot.x;
    if ((side < 0) != (lastSide < 0)) ++crossings;
    lastSide = side;
  }
  EXPECT_LT(lowest, -0.25f);     // hangs below the screw (the arm is 0.3 in the face plane)
  EXPECT_GE(crossings, 2);       // swings through, back and forth
  EXPECT_EQ(block->transform().parent(), &model->transform());
  EXPECT_EQ(block->getComponents<plat::HingeJoint>().size(), 1u);
}

TEST_F(BlockPhysics, ABlockWithNoScrewLeftDropsOutOfTheModelAndTheModelTurnsAboutTheBlocksLeft) {
  CubeWithScrews* falling = makeFaceBlock("BigCube1", Vec3(-2, 0, 0), {StackColor::Red});
  CubeWithScrews* staying = makeFaceBlock("BigCube2", Vec3(2, 0, 0), {StackColor::Green, StackColor::Green});
  dock(StackColor::Red);
  t.seconds(1);
  const Vec3 home = rotator->startPosition;
  const Vec3 start = falling->transform().position();
  const Vec3 stayingBefore = staying->transform().position();

  unscrew(screwOf(falling, 0));

  EXPECT_EQ(falling->transform().parent(), nullptr);  // off the model, in the scene
  EXPECT_TRUE(near(falling->transform().position(), start, 1e-4f));
  auto* rb = falling->getComponent<plat::Rigidbody>();
  ASSERT_NE(rb, nullptr);
  EXPECT_FALSE(rb->isKinematic());
  EXPECT_EQ(falling->getComponent<plat::HingeJoint>(), nullptr);
  // The pivot is the centre of the blocks left; nothing jumps on screen when it moves there (the glide
  // back may have taken its first step).
  EXPECT_TRUE(near(rotator->latestCentralPivot, stayingBefore, 1e-4f));
  EXPECT_TRUE(near(staying->transform().position(), stayingBefore, 0.15f));

  t.frame();
  // The push: forward x 10 then up x 3 on a unit mass, then gravity.
  EXPECT_NEAR(rb->velocity().z, 10, 0.05f);
  EXPECT_NEAR(rb->velocity().y, 3, 0.5f);

  t.seconds(1);
  EXPECT_LT(falling->transform().position().y, start.y - 1);
  EXPECT_GT(falling->transform().position().z, start.z + 5);
  // The model glided back: the block left now stands where the model stood, the dropped one not moved by it.
  EXPECT_TRUE(near(rotator->transform().position(), home, 1e-4f));
  EXPECT_TRUE(near(staying->transform().position(), home, 1e-3f));
  EXPECT_TRUE(falling->gameObject().activeSelf());
}

// The state is recomputed from the active spots at each departure; inactive spots hold nothing.
struct SpotCase {
  const char* name;
  std::vector<bool> flags;  // spots active (holding a screw) when the block reacts
  bool canSwing;
  int hingedOn;             // child index of the hinge's spot, -1 for none
  bool dropped;
};
std::ostream& operator<<(std::ostream& o, const SpotCase& c) { return o << c.name; }
const SpotCase kSpotCases[] = {
    {"ThreeHeld", {true, true, true}, true, -1, false},
    {"TwoHeldOneEmpty", {true, false, true}, true, -1, false},
    {"OneHeldFirst", {true, false, false}, true, 0, false},
    {"OneHeldLast", {false, false, true}, true, 2, false},
    {"NoneHeld", {false, false, false}, true, -1, true},
    {"OneHeldCannotSwing", {false, true, false}, false, -1, false},
    {"NoneHeldCannotSwing", {false, false, false}, false, -1, true},
};
class BlockSpots : public BlockPhysics, public ::testing::WithParamInterface<SpotCase> {};

TEST_P(BlockSpots, TheSpotsStillActiveDecideFixedHingedOrDropped) {
  const SpotCase& c = GetParam();
  CubeWithScrews* block = makeFaceBlock("BigCube", Vec3(0, 0, 0), {StackColor::Red, StackColor::Green, StackColor::Red});
  makeFaceBlock("BigCube2", Vec3(3, 0, 0), {StackColor::Red, StackColor::Red});
  block->canSwing = c.canSwing;
  t.frame();
  block->screws = c.flags;
  block->UpdateScrews();
  block->TryToMakeCubeFall();
  t.frame();

  auto* hinge = block->getComponent<plat::HingeJoint>();
  auto* rb = block->getComponent<plat::Rigidbody>();
  if (c.hingedOn >= 0) {
    ASSERT_NE(hinge, nullptr);
    const Vec3 spot = block->transform().child(static_cast<size_t>(c.hingedOn))->localPosition();
    EXPECT_TRUE(near(hinge->anchor(), spot, 1e-4f)) << hinge->anchor().toString();
  } else {
    EXPECT_EQ(hinge, nullptr);
  }
  EXPECT_EQ(block->transform().parent() == nullptr, c.dropped);
  const bool moving = rb && !rb->isKinematic();
  EXPECT_EQ(moving, c.dropped || c.hingedOn >= 0);
}
INSTANTIATE_TEST_SUITE_P(Cases, BlockSpots, ::testing::ValuesIn(kSpotCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(BlockPhysics, TheHingeIsAddedOnceAndABadSpotIndexIsRefused) {
  CubeWithScrews* block = makeFaceBlock("BigCube", Vec3(0, 0, 0), {StackColor::Red, StackColor::Red});
  t.frame();
  block->transform().child(0)->gameObject().setActive(false);
  block->TryToMakeCubeFall();
  auto* first = block->getComponent<plat::HingeJoint>();
  ASSERT_NE(first, nullptr);
  t.frames(3);
  block->TryToMakeCubeFall();
  block->AttachHingeToLastScrew(0);
  EXPECT_EQ(block->getComponents<plat::HingeJoint>().size(), 1u);
  EXPECT_EQ(block->getComponent<plat::HingeJoint>(), first);

  plat::LogCapture cap;
  CubeWithScrews* other = makeFaceBlock("BigCube2", Vec3(3, 0, 0), {StackColor::Red});
  other->AttachHingeToLastScrew(5);
  EXPECT_TRUE(cap.contains("no child 5"));
  EXPECT_EQ(other->getComponent<plat::HingeJoint>(), nullptr);
  t.frame();
}

TEST_F(BlockPhysics, ADroppedBlockWithoutAModelRotatorStillFalls) {
  plat::GameObject* loose = t->createObject("Loose");
  CubeWithScrews* block = makeFaceBlock("BigCube", Vec3(0, 0, 0), {StackColor::Red});
  block->transform().setParent(&loose->transform(), true);
  t.frame();
  block->transform().child(0)->gameObject().setActive(false);
  block->TryToMakeCubeFall();
  EXPECT_EQ(block->transform().parent(), nullptr);
  t.seconds(1);
  EXPECT_LT(block->transform().position().y, -1);  // pushed up by 3, then gravity
}

// In colour rush a dropped block stops colliding after 1 s and is hidden 2 s later; elsewhere it stays.
struct DropCase {
  const char* name;
  bool colourRush;
};
std::ostream& operator<<(std::ostream& o, const DropCase& c) { return o << c.name; }
class BlockDrop : public BlockPhysics, public ::testing::WithParamInterface<DropCase> {};

TEST_P(BlockDrop, ADroppedBlockIsHiddenThreeSecondsLaterOnlyInColourRush) {
  if (GetParam().colourRush) t->createObject("Chooser")->addComponent<ColorChoseHandler>();
  CubeWithScrews* block = makeFaceBlock("BigCube", Vec3(0, 0, 0), {StackColor::Red});
  t.frame();
  block->transform().child(0)->gameObject().setActive(false);
  block->TryToMakeCubeFall();
  auto* box = block->getComponent<plat::BoxCollider>();
  t.seconds(0.9f);
  EXPECT_TRUE(box->enabled());
  t.seconds(0.2f);
  EXPECT_EQ(box->enabled(), !GetParam().colourRush);
  EXPECT_TRUE(block->gameObject().activeSelf());
  t.seconds(2);
  EXPECT_EQ(block->gameObject().activeSelf(), !GetParam().colourRush);
}
INSTANTIATE_TEST_SUITE_P(Modes, BlockDrop, ::testing::Values(DropCase{"Classic", false}, DropCase{"ColourRush", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace jamtest
