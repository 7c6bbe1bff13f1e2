// Screw-pinned hinged plates: pinning at start-up, the hinge axis and the
// switch at one hinge, the dummy pin of a lifted screw, lowering back or into
// a hole, the template input and the plate that falls off the board.
#include <gtest/gtest.h>

#include "MathPrinters.h"
#include "TestRuntime.h"
#include "framework/CollectedStacksCounter.h"
#include "framework/ShowcaseParent.h"
#include "mechanics/ClickableScrewManager.h"
#include "mechanics/Screw.h"
#include "mechanics/ScrewManager.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/TemplateRegistry.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Rigidbody.h"

namespace Vantorel {
namespace {

using plat::Vec3;

// Each test builds its parts with the helpers, taps through input, lets simulated time pass on t
// and then reads the plate's hinges and the screws' positions. The raw pointers refer to objects
// the runtime owns.
class Plates : public ::testing::Test {
 protected:
  Plates() {
    t->templates().add("HolePrefab_Big", [](plat::Runtime& rt) {
      plat::GameObject* hole = rt.createObject("HolePrefab_Big");
      hole->addComponent<plat::BoxCollider>()->setSize(Vec3(0.3f, 0.3f, 0.02f));
      return hole;
    });
    root = t->createObject("Hinged Plates test");
    root->addComponent<ShowcaseParent>();
    counter = root->addComponent<CollectedStacksCounter>();
    counter->needToCollect = {1};
    input = t->createObject("Input", &root->transform())->addComponent<ClickableScrewManager>();
  }
  // Without a parent the plate goes under the board's root. The frozen axes leave sliding in X and
  // Y and turning about Z, so a released plate swings and falls in the board's own plane.
  ScrewManager* plate(const char* name, const Vec3& at, plat::GameObject* under = nullptr) {
    plat::GameObject* go = t->createObject(name, under ? &under->transform() : &root->transform());
    go->transform().setPosition(at);
    go->addComponent<plat::BoxCollider>()->setSize(Vec3(1.8f, 0.6f, 0.1f));
    go->addComponent<plat::Rigidbody>()->setConstraints(plat::kFreezePositionZ | plat::kFreezeRotationX |
                                                         plat::kFreezeRotationY);
    return go->addComponent<ScrewManager>();
  }
  // The rotation turns the capsule's long Y axis onto -Z, so the screw passes through the board.
  // Centred at z -0.15 with height 0.5 it reaches z 0.1, right through a plate that fills -0.05 to
  // 0.05.
  Screw* screw(const char* name, const Vec3& at, plat::GameObject* under = nullptr) {
    plat::GameObject* go = t->createObject(name, under ? &under->transform() : &root->transform());
    go->transform().setPositionAndRotation(at, plat::Quat::fromToRotation(Vec3::up(), Vec3(0, 0, -1)));
    auto* c = go->addComponent<plat::CapsuleCollider>();
    c->setDirection(1);
    c->setRadius(0.12f);
    c->setHeight(0.5f);
    // A kinematic body is not pulled down by gravity, so the screw can carry the hinge.
    go->addComponent<plat::Rigidbody>()->setIsKinematic(true);
    return go->addComponent<Screw>();
  }
  // The name differs from the clones a plate makes for its own screws, so a count of those clones
  // leaves this hole out.
  plat::Transform* hole(const Vec3& at) {
    plat::GameObject* h = t->createObject("HolePrefab_Big_free", &root->transform());
    h->transform().setPosition(at);
    h->addComponent<plat::BoxCollider>()->setSize(Vec3(0.3f, 0.3f, 0.02f));
    return &h->transform();
  }
  /// A pinned plate with two screws, after its start-up.
  void twoScrewPlate() {
    p = plate("shape_1", {0, 0, 0});
    a = screw("Screw_A", {-0.6f, 0, -0.15f});
    b = screw("Screw_B", {0.6f, 0, -0.15f});
    // Start-up pinning needs simulated time; the tests read activeHinges straight after this call.
    t.seconds(0.5f);
  }
  void lowerFully() { t.seconds(0.5f); }

  plat::test::TestRuntime t{4, 0.01f};
  plat::GameObject* root = nullptr;
  CollectedStacksCounter* counter = nullptr;
  ClickableScrewManager* input = nullptr;
  ScrewManager* p = nullptr;
  Screw* a = nullptr;
  Screw* b = nullptr;
};

TEST_F(Plates, ThePlateIsPinnedByAHingePerScrewAboutItsOwnZAxisWithAHoleAtEachScrew) {
  twoScrewPlate();
  ASSERT_EQ(p->activeHinges.size(), 2u);
  for (size_t i = 0; i < 2; ++i) {
    plat::HingeJoint* h = p->activeHinges[i].get();
    EXPECT_EQ(h->axis(), Vec3(0, 0, 1));
    EXPECT_FALSE(h->autoConfigureConnectedAnchor());
    // Hinge i belongs to screw i. The later tests rely on this pairing when they call index 0 the
    // hinge of Screw_A.
    EXPECT_EQ(h->connectedBody(), p->screws[i]->getComponent<plat::Rigidbody>());
  }
  // The anchor is in the plate's own space. The plate stands unturned at the origin, so the
  // numbers equal the screw's world position.
  EXPECT_EQ(p->activeHinges[0]->anchor(), Vec3(-0.6f, 0, -0.15f));
  EXPECT_EQ(a->GetCurrentScrewManager(), p);
  EXPECT_TRUE(p->rb->isKinematic());
  int holes = 0;
  for (auto* c : t->findObjectsOfType<plat::BoxCollider>())
    if (c->gameObject().name() == "HolePrefab_Big(Clone)") ++holes;
  EXPECT_EQ(holes, 2);
  EXPECT_FALSE(p->colliders[0]->isTrigger());
  t.seconds(1);
  EXPECT_FALSE(p->canCheckForScrews);
}

TEST_F(Plates, OneHingeLeftSwitchesItsLimitsOffAndTheLastLetsThePlateFallAndCount) {
  twoScrewPlate();
  // Held by reference because the index will not last: once A's hinge is gone, B's moves from 1 to
  // 0.
  plat::Ref<plat::HingeJoint> remaining = p->activeHinges[1];
  // Switched on by hand so that the later check for false proves that the plate switched the
  // limits off.
  remaining->setUseLimits(true);
  // Both holes lie out of the swinging plate's reach. Its farthest corner is about 1.53 from
  // Screw_B, while the nearer hole is about 2.44 away.
  plat::Transform* h1 = hole({-2, -2, -0.2f});
  plat::Transform* h2 = hole({2, -2, -0.2f});
  input->TapOn(&a->transform());
  t.seconds(0.4f);
  input->TapOn(h1);
  lowerFully();
  EXPECT_EQ(p->activeHinges.size(), 1u);
  EXPECT_FALSE(p->rb->isKinematic()) << "it swings on the other screw";
  EXPECT_FALSE(remaining->useLimits());
  EXPECT_EQ(a->GetCurrentScrewManager(), nullptr);
  EXPECT_NEAR(a->transform().position().x, -2, 1e-4f);
  t.seconds(1);
  // The plate's centre keeps its distance from the pivot while it swings. With the 0.15 offset in
  // z that is about 0.618, which the tolerance of 0.05 allows for.
  EXPECT_NEAR(plat::Vec3::distance(p->transform().position(), b->transform().position()), 0.6f, 0.05f)
      << "hanging on Screw_B";
  input->TapOn(&b->transform());
  t.seconds(0.4f);
  input->TapOn(h2);
  lowerFully();
  EXPECT_TRUE(p->activeHinges.empty());
  EXPECT_EQ(p->rb->constraints(), plat::kConstraintsNone);
  t.seconds(2);
  EXPECT_TRUE(p->hasLeftBoard);
  EXPECT_FALSE(p->gameObject().activeSelf());
  EXPECT_EQ(counter->GetCurrentlyCollected(), 1);
}

TEST_F(Plates, ALiftedScrewRisesTowardTheViewerAndItsHingeWaitsOnADummyThatDoesNotMoveThePlate) {
  twoScrewPlate();
  const Vec3 plateAt = p->transform().position();
  input->TapOn(&a->transform());
  EXPECT_EQ(input->currentActiveScrew.get(), a);
  EXPECT_TRUE(a->isScrewLevitating);
  ASSERT_TRUE(p->currentDummyScrewObject);
  EXPECT_EQ(p->currentDummyScrewObject->name(), "DummyScrew");
  EXPECT_TRUE(p->currentDummyScrewObject->getComponent<plat::Rigidbody>()->isKinematic());
  EXPECT_EQ(p->currentHingeJoint->connectedBody(), p->currentDummyScrewObject->getComponent<plat::Rigidbody>());
  // The dummy replaces the screw in the list as well as on the hinge, so both still agree by
  // index.
  EXPECT_EQ(p->screws[0].get(), p->currentDummyScrewObject.get());
  t.seconds(0.1f);
  // 0.1 s at 1.8 units per second gives 0.18; the tolerance is a little more than one frame's
  // travel of 0.018.
  EXPECT_NEAR(plat::Vec3::distance(a->transform().position(), {-0.6f, 0, -0.15f}), 0.18f, 0.02f)
      << "1.8 units per second";
  t.seconds(0.3f);
  // The lift is 0.13 up and 0.4 toward the viewer, about 0.42 units, which takes roughly 0.24 s.
  // The comparison is exact, so the screw has to end on its target and not near it.
  EXPECT_EQ(a->transform().position(), Vec3(-0.6f, 0.13f, -0.55f));
  EXPECT_EQ(p->transform().position(), plateAt);
  EXPECT_TRUE(p->rb->isKinematic());
  input->TapOn(&a->transform());  // the lifted screw again: back into its own place
  // The selection is cleared by the tap itself, before the screw has finished moving down.
  EXPECT_FALSE(input->currentActiveScrew);
  lowerFully();
  EXPECT_EQ(a->transform().position(), Vec3(-0.6f, 0, -0.15f));
  EXPECT_EQ(p->activeHinges[0]->connectedBody(), a->getComponent<plat::Rigidbody>());
  EXPECT_EQ(p->screws[0].get(), &a->gameObject());
  EXPECT_FALSE(p->currentDummyScrewObject);
  EXPECT_EQ(p->activeHinges.size(), 2u);
}

TEST_F(Plates, TappingAnotherScrewPutsTheFirstBackAndEachLoweringRestoresItsOwnHinge) {
  twoScrewPlate();
  input->TapOn(&a->transform());
  t.seconds(0.1f);  // A is still on its way up
  input->TapOn(&b->transform());
  EXPECT_EQ(input->currentActiveScrew.get(), b);
  EXPECT_FALSE(a->isScrewLevitating);
  EXPECT_TRUE(b->isScrewLevitating);
  lowerFully();
  EXPECT_EQ(a->transform().position(), Vec3(-0.6f, 0, -0.15f)) << "back to its recorded start";
  EXPECT_EQ(p->activeHinges[0]->connectedBody(), a->getComponent<plat::Rigidbody>()) << "A's own hinge";
  EXPECT_NE(p->activeHinges[1]->connectedBody(), b->getComponent<plat::Rigidbody>()) << "B's still on its dummy";
  // A finishes lowering while B is still lifted. That must not clear the record of B, or B's hinge
  // could not be matched to it afterwards.
  EXPECT_EQ(p->currentlyReplacedScrewObject.get(), &b->gameObject());
  plat::Transform* h = hole({2, -2, -0.2f});
  input->TapOn(h);
  lowerFully();
  EXPECT_EQ(p->activeHinges.size(), 1u);
  EXPECT_EQ(p->activeHinges[0]->connectedBody(), a->getComponent<plat::Rigidbody>());
  EXPECT_FALSE(p->rb->isKinematic());
  // Two dummies were made, one per lift, and neither may outlive its screw's lowering.
  int dummies = 0;
  for (auto* body : t->findObjectsOfType<plat::Rigidbody>()) dummies += body->gameObject().name() == "DummyScrew";
  EXPECT_EQ(dummies, 0);
}

TEST_F(Plates, AHoleTapWithoutALiftedScrewOrATapOnNothingChangesNothing) {
  twoScrewPlate();
  input->TapOn(hole({2, -2, -0.2f}));
  lowerFully();
  EXPECT_EQ(p->activeHinges.size(), 2u);
  input->TapOn(&a->transform());
  t.seconds(0.4f);
  input->TapOn(&p->transform());  // the plate: A goes back
  lowerFully();
  EXPECT_FALSE(input->currentActiveScrew);
  EXPECT_EQ(a->transform().position(), Vec3(-0.6f, 0, -0.15f));
  EXPECT_EQ(p->activeHinges.size(), 2u);
}

TEST_F(Plates, APlateOnlyTakesScrewsOfItsOwnBoardCopyAndOneThatMetNoneStaysPut) {
  plat::GameObject* copy = t->createObject("Hinged Plates copy");
  copy->addComponent<ShowcaseParent>();
  ScrewManager* mine = plate("shape_1", {0, 0, 0});
  // This screw sits where Screw_B pins the plate in the other tests, so only its different
  // ShowcaseParent can keep it from being taken.
  screw("Screw_Other", {0.6f, 0, -0.15f}, copy);
  t.seconds(2);
  EXPECT_TRUE(mine->activeHinges.empty());
  // With no screw found the plate stays kinematic, so it neither falls nor counts as having left
  // the board.
  EXPECT_TRUE(mine->rb->isKinematic());
  EXPECT_EQ(mine->transform().position(), Vec3::zero());
  EXPECT_FALSE(mine->hasLeftBoard);
}

TEST_F(Plates, AScrewWithoutAPlateKeepsItsSpotBlockedByADummyWhileLifted) {
  Screw* s = screw("Screw_Free", {1, 1, -0.15f});
  t.frame();
  input->TapOn(&s->transform());
  ASSERT_TRUE(s->currentDummyScrewObject);
  auto* dummyCapsule = s->currentDummyScrewObject->getComponent<plat::CapsuleCollider>();
  ASSERT_TRUE(dummyCapsule);
  EXPECT_FALSE(dummyCapsule->isTrigger());
  EXPECT_FLOAT_EQ(dummyCapsule->height(), 0.5f);
  // A Ref turns false once its object is destroyed, which lets the last check look at the dummy
  // after it has gone.
  plat::Ref<plat::GameObject> dummy = s->currentDummyScrewObject;
  t.seconds(0.4f);
  input->TapOn(&s->transform());
  lowerFully();
  EXPECT_FALSE(dummy);
}

}  // namespace
}  // namespace Vantorel
