// Bolts and nuts: the crossing blocks of the start-up, the pull-out, the
// refusal and the return, nuts attaching, running, falling and being blocked,
// bolt boxes, the remove icons and the creator's variant steps.
#include <gtest/gtest.h>

#include <cmath>

#include "MathPrinters.h"
#include "TestRuntime.h"
#include "framework/OnTriggerEnterDoEvent.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/BoltHolder.h"
#include "mechanics/BoltMover.h"
#include "mechanics/NutMoveOnBolt.h"
#include "mechanics/ScrewBox.h"
#include "mechanics/ShowRemoveIcons.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/ColliderPrimitives.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/render/Camera.h"
#include "stacks/SkillButton.h"

namespace Vantorel {
namespace {

using plat::Vec3;

// Builds small boards of bolts, nuts and boxes out of colliders and markers, then lets simulated
// time run and checks positions and flags. Bolts sit in slots under the board, while nuts and
// boxes hang under the root and find their bolts by touching them. The tests that use the physics
// first let the start-up pass, mostly 0.4 s, so that crossing blocks are placed and nuts and boxes
// know their bolts. Only then do they tap a bolt or unscrew a nut. Expected positions are speed
// times elapsed time.
class Bolts : public ::testing::Test {
 protected:
  Bolts() {
    // The skill in use is static, so one left over from an earlier test would change what a tap on
    // a bolt does here.
    SkillButton::ClearSkillState();
    root = t->createObject("Bolt Pull test");
    root->addComponent<ShowcaseParent>();
    board = t->createObject("Board", &root->transform());
    prefabs = t->createObject("Prefabs", &root->transform());
    // The block template hangs under an inactive parent and outside the board, so it takes no part
    // in the physics and blocks() counts only the placed copies.
    prefabs->setActive(false);
    crossBlock = plat::createPrimitiveWithCollider(plat::PrimitiveType::Cube, "CrossBlock", &prefabs->transform());
    crossBlock->transform().setLocalScale(Vec3(0.45f, 0.45f, 0.45f));
  }
  /// A bolt under a slot of its own, its middle at `at`, pulled out along `dir` (in the xy plane).
  BoltMover* bolt(const char* name, const Vec3& at, const Vec3& dir, float length = 3) {
    // Each bolt gets its own slot, and slots keep the order of the calls. That order decides which
    // bolt of a crossing pair places the block, so the order of bolt() calls in a test matters.
    plat::GameObject* slot = t->createObject(std::string(name) + "_Slot", &board->transform());
    plat::GameObject* go = t->createObject(name, &slot->transform());
    // Local z points along the pull-out direction. The up vector is along -z, which is never
    // parallel to a direction in the xy plane, so the rotation is always defined.
    go->transform().setPositionAndRotation(at, plat::Quat::lookRotation(dir, Vec3(0, 0, -1)));
    auto* c = go->addComponent<plat::CapsuleCollider>();
    c->setDirection(2);
    c->setRadius(0.15f);
    c->setHeight(length);
    go->addComponent<plat::Rigidbody>()->setIsKinematic(true);
    // BoltStart marks the leading end and BoltEnd the trailing one, toward which nuts run. A
    // length of 3 puts them at local z 1.5 and -1.5.
    for (auto [end, z] : {std::pair{"BoltStart", length / 2}, std::pair{"BoltEnd", -length / 2}}) {
      plat::GameObject* m = t->createObject(end, &go->transform());
      m->setLayer(2);
      m->transform().setLocalPosition(Vec3(0, 0, z));
      auto* s = m->addComponent<plat::SphereCollider>();
      s->setRadius(0.1f);
      s->setIsTrigger(true);
    }
    // The mover is added last, when the collider, the body and both end markers are already in
    // place.
    auto* b = go->addComponent<BoltMover>();
    b->boxBlockPrefab = crossBlock;
    return b;
  }
  // The nut starts under the root, not under a bolt. It becomes a bolt's child only by touching
  // one during the start-up, so `at` must lie on or close to the bolt's axis.
  NutMoveOnBolt* nut(const char* name, const Vec3& at) {
    plat::GameObject* go = t->createObject(name, &root->transform());
    go->transform().setPosition(at);
    auto* s = go->addComponent<plat::SphereCollider>();
    s->setRadius(0.25f);
    s->setIsTrigger(true);
    go->addComponent<plat::Rigidbody>()->setIsKinematic(true);
    return go->addComponent<NutMoveOnBolt>();
  }
  int blocks() const {
    int n = 0;
    // Matches the start of the name, so copies with a suffix after the template's name count too.
    for (plat::Transform* c : board->transform().children()) n += c->gameObject().name().find("CrossBlock") == 0;
    return n;
  }
  static float y(const plat::Component* c) { return c->transform().position().y; }
  static float x(const plat::Component* c) { return c->transform().position().x; }

  // One frame is 0.01 s. A bolt leaving at 8 units per second covers 0.08 in a frame, which is why
  // the position checks allow 0.05 to 0.1.
  plat::test::TestRuntime t{9, 0.01f};
  plat::GameObject* root = nullptr;
  plat::GameObject* board = nullptr;
  plat::GameObject* prefabs = nullptr;
  plat::GameObject* crossBlock = nullptr;
};

TEST(BoltCrossing, TheBlockGoesBetweenTheClosestPointsOfTheTwoAxes) {
  // The first axis runs along x and the second along y through x = 2. They meet at (2, 0, 0), so
  // both closest points and their midpoint are that point.
  EXPECT_EQ(BoltMover::CrossingPoint({0, 0, 0}, {1, 0, 0}, {2, -1, 0}, {0, 1, 0}), Vec3(2, 0, 0));
  // With a zero direction both closest points stay at the origins given, (0, 1, 0) and (0, 0, 0),
  // and the midpoint is (0, 0.5, 0) instead of a division by zero.
  EXPECT_EQ(BoltMover::CrossingPoint({0, 1, 0}, {1, 0, 0}, {0, 0, 0}, {0, 0, 0}), Vec3(0, 0.5f, 0))
      << "a projection onto a zero axis is zero";
}

TEST_F(Bolts, EachCrossingPairPlacesExactlyOneBlockByTheBoltWhoseSlotComesFirst) {
  // B crosses both A and C; B's slot lies between theirs, so B places the block with C only.
  BoltMover* a = bolt("Bolt_A", {0, 1, 0}, {0, 1, 0});
  // B spans x from -2 to 2 at height 1.5 and so crosses A at x = 0 and C at x = 1.2. A and C are
  // parallel and never meet, which leaves two crossings.
  BoltMover* b = bolt("Bolt_B", {0, 1.5f, 0}, {1, 0, 0}, 4);
  bolt("Bolt_C", {1.2f, 1.5f, 0}, {0, -1, 0});
  t.seconds(0.5f);
  EXPECT_EQ(blocks(), 2);
  EXPECT_TRUE(a->canSpawnBoxBlock);
  EXPECT_TRUE(b->canSpawnBoxBlock);
  // The count alone would also accept two blocks at one crossing, so each expected place is
  // checked as well.
  bool atAB = false, atBC = false;
  for (plat::Transform* c : board->transform().children()) {
    if (c->gameObject().name().find("CrossBlock") != 0) continue;
    atAB |= plat::Vec3::distance(c->position(), Vec3(0, 1.5f, 0)) < 1e-4f;
    atBC |= plat::Vec3::distance(c->position(), Vec3(1.2f, 1.5f, 0)) < 1e-4f;
  }
  EXPECT_TRUE(atAB && atBC);
  EXPECT_FALSE(a->getComponent<plat::CapsuleCollider>()->isTrigger()) << "solid after the start-up";
}

TEST_F(Bolts, ABoltWithANutJerksForwardAndBackAndIsTappableOnlyWhenBack) {
  BoltMover* b = bolt("Bolt_A", {0, 0, 0}, {1, 0, 0});
  // Placed 0.05 off the axis on purpose, so that a local y of exactly 0 proves the nut was centred
  // when it attached.
  NutMoveOnBolt* n = nut("Nut_A", {0, 0.05f, 0});
  t.seconds(0.4f);
  ASSERT_TRUE(n->setParent) << "the nut attached to the bolt it touched";
  EXPECT_EQ(n->transform().localPosition().y, 0) << "centred on the bolt's axis";
  b->TryToRemoveBolt();
  EXPECT_FALSE(b->canClickOnBolt);
  t.seconds(0.12f);
  EXPECT_NEAR(x(b), 0.48f, 0.05f) << "forward at 4 units per second";
  // After 0.22 s at 4 units per second the bolt is near 0.88; it turns round at about 0.9, which
  // is 0.1 short of a target 1 unit ahead.
  t.seconds(0.1f);  // within 0.1 of the target the return starts
  const float far = x(b);
  EXPECT_NEAR(far, 0.9f, 0.05f);
  t.seconds(0.05f);
  EXPECT_NEAR(x(b), far - 0.3f, 0.05f) << "back at 6 units per second";
  // A tap during the return must not start a new jerk. From about 0.6 the way home takes 0.1 s, so
  // 0.3 s is ample, and the bolt must end exactly where it began.
  b->TryToRemoveBolt();
  t.seconds(0.3f);
  EXPECT_TRUE(b->canClickOnBolt);
  EXPECT_EQ(b->transform().position(), Vec3::zero());
}

TEST_F(Bolts, ANutRunsToTheEndFallsAndThenTheBoltPullsOutAndLeavesOnce) {
  BoltMover* b = bolt("Bolt_A", {0, 0, 0}, {1, 0, 0});
  NutMoveOnBolt* n = nut("Nut_A", {0, 0, 0});
  auto* sensorObj = t->createObject("Sensor", &root->transform());
  sensorObj->setLayer(2);
  auto* area = sensorObj->addComponent<plat::BoxCollider>();
  area->setSize(Vec3(6, 6, 3));
  area->setIsTrigger(true);
  auto* sensor = sensorObj->addComponent<OnTriggerEnterDoEvent>();
  // The filter is in lower case while the objects are named "Bolt...", so the match has to ignore
  // case. The bolt and both of its markers carry the word, yet its leaving must count once.
  sensor->colliderNameContains = "bolt";
  int left = 0;
  sensor->onTriggerExitEvent.addListener([&] { ++left; });
  t.seconds(0.4f);
  // The reference turns false once the nut is destroyed, whereas the raw pointer would dangle.
  // After the fall and its delay only the reference may be used.
  plat::Ref<NutMoveOnBolt> nutRef(n);
  n->Unscrew();
  EXPECT_TRUE(n->canMove);
  t.seconds(0.5f);
  EXPECT_NEAR(x(n), -0.9f, 0.05f) << "toward BoltEnd at 1.8 units per second";
  // The end is 1.5 from the middle, reached after about 0.83 s at 1.8 units per second, so by 1 s
  // the nut has dropped off and physics moves it.
  t.seconds(0.5f);
  ASSERT_TRUE(nutRef);
  EXPECT_EQ(n->transform().parent(), nullptr) << "it fell off the end";
  EXPECT_FALSE(n->getComponent<plat::Rigidbody>()->isKinematic());
  // The fall began about 0.17 s earlier, so 3.1 s more passes its 3 s lifetime.
  t.seconds(3.1f);
  EXPECT_FALSE(nutRef) << "destroyed 3 s after the fall";
  b->TryToRemoveBolt();
  EXPECT_TRUE(b->IsPullingOut());
  t.seconds(0.25f);
  EXPECT_NEAR(x(b), 2.0f, 0.1f) << "out at 8 units per second";
  b->TryToRemoveBolt();
  EXPECT_TRUE(b->IsPullingOut()) << "a bolt on its way out is busy";
  // The sensor reaches to x = 3 and the bolt trails 1.5 behind its middle, so it is clear at x =
  // 4.5, about 0.56 s after the tap; 0.75 s have now passed.
  t.seconds(0.5f);
  EXPECT_EQ(left, 1);
  EXPECT_TRUE(b->hasLeftBoard);
}

TEST_F(Bolts, ABoltThatMissesTheSensorStopsOffTheBoardAndCounts) {
  BoltMover* b = bolt("Bolt_A", {0, 0, 0}, {1, 0, 0});
  b->maxPullOutDistance = 4;
  auto* sensorObj = t->createObject("Far sensor", &root->transform());
  // Far above the board, so the bolt can never enter or leave this sensor. The exit still counted
  // below must come from the bolt reaching its distance limit.
  sensorObj->transform().setPosition(Vec3(0, 50, 0));
  auto* area = sensorObj->addComponent<plat::BoxCollider>();
  area->setIsTrigger(true);
  auto* sensor = sensorObj->addComponent<OnTriggerEnterDoEvent>();
  sensor->colliderNameContains = "bolt";
  int left = 0;
  sensor->onTriggerExitEvent.addListener([&] { ++left; });
  t.seconds(0.4f);
  plat::Ref<BoltMover> ref(b);
  b->TryToRemoveBolt();
  // The limit of 4 is reached after 0.5 s at 8 units per second. The bolt then stops but lives on
  // for a while, so the reference must still hold here and be gone 2.1 s later.
  t.seconds(0.7f);
  ASSERT_TRUE(ref);
  EXPECT_FALSE(b->IsPullingOut());
  EXPECT_NEAR(x(b), 4, 0.1f);
  EXPECT_EQ(left, 1);
  t.seconds(2.1f);
  EXPECT_FALSE(ref) << "taken away as the sensor would";
}

TEST_F(Bolts, APullOutThatMeetsABoltReturnsAndTheBoxKeepsItsBolt) {
  BoltMover* a = bolt("Bolt_A", {0, 0, 0}, {0, 1, 0});
  // The bar's lower edge is at 2.2 - 0.15 = 2.05 and A's top at 1.5, so A is stopped after rising
  // about 0.55, long before it could leave the board.
  BoltMover* bar = bolt("Bolt_Bar", {0, 2.2f, 0}, {1, 0, 0});
  BoltMover* c = bolt("Bolt_C", {1, 0, 0}, {0, 1, 0});
  plat::GameObject* boxObj = plat::createPrimitiveWithCollider(plat::PrimitiveType::Cube, "Box", &root->transform());
  // The box spans x from -0.1 to 1.1 and so touches A at 0 and C at 1, but it stays well below the
  // bar.
  boxObj->transform().setPosition(Vec3(0.5f, 0, 0));
  boxObj->transform().setLocalScale(Vec3(1.2f, 0.5f, 0.5f));
  boxObj->getComponent<plat::BoxCollider>()->setIsTrigger(true);
  auto* box = boxObj->addComponent<ScrewBox>();
  // The debris is a hidden child of the box. It has to be shown and detached when the box bursts,
  // or it would be destroyed along with it.
  plat::GameObject* debris = t->createObject("Debris", &boxObj->transform());
  debris->setActive(false);
  plat::Ref<ScrewBox> boxRef(box);
  t.seconds(0.4f);
  ASSERT_EQ(box->holdingBolts.size(), 2u) << "touched by A and C";
  a->TryToRemoveBolt();
  t.seconds(1);
  EXPECT_TRUE(a->canClickOnBolt) << "the bar stopped it and it came back";
  EXPECT_EQ(a->transform().position(), Vec3::zero());
  EXPECT_TRUE(boxRef) << "the bolt never left, so the box still stands";
  // The bar does not hold the box, so its leaving changes nothing there. C's leaving brings the
  // holders from two down to one, which is too few.
  bar->LeaveBoard();
  c->LeaveBoard();
  t.frame();
  EXPECT_FALSE(boxRef) << "one bolt left: it burst";
  EXPECT_TRUE(debris->activeSelf());
  EXPECT_EQ(debris->transform().parent(), nullptr);
}

TEST_F(Bolts, ABoxHeldByOneBoltIsRemovedAfterTheStartUp) {
  bolt("Bolt_A", {0, 0, 0}, {0, 1, 0});
  plat::GameObject* boxObj = plat::createPrimitiveWithCollider(plat::PrimitiveType::Cube, "Box", &root->transform());
  boxObj->getComponent<plat::BoxCollider>()->setIsTrigger(true);
  plat::Ref<ScrewBox> box(boxObj->addComponent<ScrewBox>());
  // The box must not judge its bolts before they have had time to touch it: it still stands at
  // 0.25 s and is gone by 0.35 s.
  t.seconds(0.25f);
  EXPECT_TRUE(box);
  t.seconds(0.1f);
  EXPECT_FALSE(box);
}

TEST_F(Bolts, NutsOfOneBoltStopShortOfEachOtherAndARestingNutKeepsItsPlace) {
  BoltMover* b = bolt("Bolt_A", {0, 0, 0}, {1, 0, 0}, 4);
  NutMoveOnBolt* outer = nut("Nut_Outer", {-1, 0, 0});
  NutMoveOnBolt* inner = nut("Nut_Inner", {0.5f, 0, 0});
  t.seconds(0.4f);
  const Vec3 outerRest = outer->fallBackPos;
  inner->Unscrew();  // toward BoltEnd at -2, into the outer nut
  // The frame limit makes a nut that never meets the other one fail the assertion instead of
  // hanging the test. The nuts touch with centres 0.5 apart, so the run of about 1 unit takes some
  // 0.56 s, well within 200 frames.
  for (int i = 0; i < 200 && !inner->canMoveBack; ++i) t.frame();
  ASSERT_TRUE(inner->canMoveBack);
  // This is read one slide step after the contact. A step back is 3.6 * 0.01 = 0.036, so the
  // contact was at touched - 0.036, and the new rest place lies 0.4 back from there.
  const float touched = x(inner);
  // It touched the outer nut in this frame's physics and has already made one step of its slide.
  EXPECT_NEAR(inner->fallBackPos.x, touched + 0.4f - 3.6f * 0.01f, 1e-3f) << "0.4 short of where they touched";
  EXPECT_EQ(outer->fallBackPos, outerRest) << "the resting nut keeps its rest position";
  EXPECT_TRUE(b->canMoveBack) << "the resting nut's bolt is asked to move back";
  t.seconds(0.3f);
  EXPECT_FALSE(inner->canMoveBack);
  EXPECT_EQ(inner->transform().position(), inner->fallBackPos);
}

TEST_F(Bolts, ANutAttachesToTheFirstBoltItTouchesAndACrossingBoltBlocksItsRun) {
  bolt("Bolt_A", {0, 0, 0}, {1, 0, 0}, 4);
  // The crossing is at x = -1, between the nut at 0.5 and the bolt's end at -2, so the nut cannot
  // reach the end. Its way back is just over 1 unit, about 0.3 s at 3.6 units per second.
  BoltMover* cross = bolt("Bolt_X", {-1, 0, 0}, {0, 1, 0});
  NutMoveOnBolt* n = nut("Nut_A", {0.5f, 0, 0});
  t.seconds(0.4f);
  ASSERT_TRUE(n->setParent);
  EXPECT_EQ(n->transform().parent()->gameObject().name(), "Bolt_A");
  n->Unscrew();
  for (int i = 0; i < 200 && !n->canMoveBack; ++i) t.frame();
  EXPECT_TRUE(n->canMoveBack) << "blocked by the crossing before reaching the end";
  t.seconds(0.5f);
  // Unlike a nut stopped by another nut, which gets a new place to rest, this one returns to where
  // it started.
  EXPECT_NEAR(x(n), 0.5f, 1e-4f) << "slid back to where it rested";
  EXPECT_NE(n->transform().parent(), &cross->transform());
}

TEST_F(Bolts, TheRemoveBoltSkillExplodesTheNutsAndPullsThroughObstaclesForOneBolt) {
  BoltMover* a = bolt("Bolt_A", {0, 0, 0}, {0, 1, 0});
  bolt("Bolt_Bar", {0, 2.2f, 0}, {1, 0, 0});
  plat::Ref<NutMoveOnBolt> n(nut("Nut_A", {0, 0, 0}));
  t.seconds(0.4f);
  auto* skill = t->createObject("RemoveBoltSkill", &root->transform())->addComponent<SkillButton>();
  skill->skillType = SkillButton::SkillType::NutsRemoveBolts;
  // The skill is made active through the static pointer, as if the player had pressed its button,
  // so the next tap on a bolt uses it.
  SkillButton::currentlyUsingSkill = skill;
  a->TryToRemoveBolt();
  EXPECT_FALSE(SkillButton::currentlyUsingSkill) << "the skill ends after one bolt";
  t.frame();
  EXPECT_FALSE(n);
  t.seconds(0.6f);
  // Without the skill the bar would stop the bolt at about y = 0.55. In 0.6 s at 8 units per
  // second it travels 4.8 instead.
  EXPECT_GT(y(a), 3) << "through the bar";
}

TEST_F(Bolts, RemoveIconsMarkNoMorePiecesThanThereAreIcons) {
  t->screen().width = 1080;
  t->screen().height = 2340;
  plat::GameObject* cam = t->createObject("Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition(Vec3(0, 0, -10));
  cam->addComponent<plat::Camera>();
  bolt("Bolt_A", {0, 0, 0}, {1, 0, 0}, 4);
  // The digit in the name sets the place, giving x = -1, 0 and 1, all on the one bolt. With two
  // icons for three nuts, the last nut has to go without.
  for (const char* name : {"Nut_1", "Nut_2", "Nut_3"}) nut(name, {-1.0f + static_cast<float>(name[4] - '1'), 0, 0});
  plat::GameObject* iconsObj = t->createObject("Icons", &root->transform());
  auto* icons = iconsObj->addComponent<ShowRemoveIcons>();
  for (int i = 0; i < 2; ++i) t->createObject("Icon", &iconsObj->transform())->setActive(false);
  t.seconds(0.4f);
  icons->ShowRemoveIconsForNuts();
  EXPECT_EQ(icons->nuts.size(), 3u);
  EXPECT_TRUE(iconsObj->transform().child(0)->gameObject().activeSelf());
  EXPECT_TRUE(iconsObj->transform().child(1)->gameObject().activeSelf());
  // Asking for a nut without an icon must do nothing and leave the two shown icons alone.
  icons->DisableCurrentRemoveIcon(icons->nuts[2].get());  // has no icon
  icons->DisableCurrentRemoveIcon(icons->nuts[0].get());
  EXPECT_FALSE(iconsObj->transform().child(0)->gameObject().activeSelf());
  icons->DisableAllRemoveIcons();
  EXPECT_FALSE(iconsObj->transform().child(1)->gameObject().activeSelf());
}

TEST(BoltVariants, StepsGoRoundAndAnEmptyRingDoesNotDivide) {
  // The step is added first and the sum wrapped into the count: 2 + 1 = 3 gives 0 of 3, and 0 - 1
  // gives 2, where a plain remainder in C++ would be negative. An old index past the end wraps as
  // well, 5 + 1 = 6 giving 0, and -1 steps to the first entry.
  EXPECT_EQ(BoltHolder::Step(2, 3, 1), 0);
  EXPECT_EQ(BoltHolder::Step(0, 3, -1), 2);
  EXPECT_EQ(BoltHolder::Step(5, 3, 1), 0);
  EXPECT_EQ(BoltHolder::Step(0, 0, 1), 0);
  EXPECT_EQ(BoltHolder::Step(-1, 4, 1), 0);
}

}  // namespace
}  // namespace Vantorel
