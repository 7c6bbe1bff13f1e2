// Rigid bodies under gravity, forces, kinematic following, constraints,
// sleeping, and hinge joints (swing, limits, removal with a destroyed body).
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "PhysicsFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/physics/HingeJoint.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace plat::test {
namespace {

using Events = std::vector<std::string>;

class Dynamics : public ::testing::Test {
 protected:
  GameObject* block(const std::string& name, const Vec3& pos) {
    GameObject* go = makeBox(t.rt(), name, pos);
    go->addComponent<Rigidbody>();
    return go;
  }
  TestRuntime t{1, 0.02f};  // one fixed step per frame
};

TEST_F(Dynamics, FreedBlockFallsUnderGravityAndLands) {
  makeBox(t.rt(), "floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* b = block("block", {0, 5, 0});
  auto* rb = b->getComponent<Rigidbody>();
  rb->setIsKinematic(true);
  t.frames(10);
  EXPECT_FLOAT_EQ(b->transform().position().y, 5);  // held while kinematic
  rb->setIsKinematic(false);
  t.frames(25);  // 0.5 s of free fall: about 0.5 * 9.81 * 0.25 = 1.23
  EXPECT_NEAR(b->transform().position().y, 5 - 1.23f, 0.1f);
  EXPECT_LT(rb->velocity().y, -4.0f);
  t.seconds(3);
  EXPECT_NEAR(b->transform().position().y, 0.5f, 0.05f);  // resting on the floor
  EXPECT_TRUE(rb->isSleeping());
  rb->wakeUp();
  EXPECT_FALSE(rb->isSleeping());
}

TEST_F(Dynamics, ForceModesChangeVelocityAsDocumented) {
  Physics::setGravity({0, 0, 0});
  struct Case {
    ForceMode mode;
    float mass;
    float wantSpeed;  // after one step with a push of 10 along x
  };
  const Case cases[] = {
      {ForceMode::Impulse, 2, 5},           // 10 / 2
      {ForceMode::VelocityChange, 2, 10},   // mass ignored
      {ForceMode::Force, 2, 0.1f},          // 10 / 2 * 0.02
      {ForceMode::Acceleration, 2, 0.2f},   // 10 * 0.02
  };
  float x = 0;
  for (const Case& c : cases) {
    GameObject* b = block("b", {x += 3, 0, 0});
    auto* rb = b->getComponent<Rigidbody>();
    rb->setMass(c.mass);
    rb->addForce({10, 0, 0}, c.mode);
    t.frame();
    EXPECT_NEAR(rb->velocity().x, c.wantSpeed, 1e-3f) << static_cast<int>(c.mode);
  }
}

TEST_F(Dynamics, KinematicBodyFollowsItsTransformAndPushes) {
  GameObject* pusher = block("pusher", {0, 0, 0});
  pusher->getComponent<Rigidbody>()->setIsKinematic(true);
  GameObject* ball = makeSphere(t.rt(), "ball", {1.6f, 0, 0});
  ball->addComponent<Rigidbody>()->setUseGravity(false);
  for (int i = 0; i < 20; ++i) {
    pusher->transform().setPosition({0.05f * static_cast<float>(i + 1), 0, 0});
    t.frame();
  }
  EXPECT_FLOAT_EQ(pusher->transform().position().x, 1.0f);  // never moved by the simulation
  EXPECT_GT(ball->transform().position().x, 2.0f);         // shoved along
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({-5, 0, 0}, {1, 0, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "pusher");
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
}

TEST_F(Dynamics, ConstraintsFreezeAxesUntilCleared) {
  GameObject* b = block("b", {0, 0, 0});
  auto* rb = b->getComponent<Rigidbody>();
  rb->setConstraints(kFreezePositionY | kFreezeRotation);
  rb->addTorque({0, 0, 5}, ForceMode::VelocityChange);
  t.frames(10);
  EXPECT_NEAR(b->transform().position().y, 0, 1e-4f);
  EXPECT_TRUE(b->transform().rotation() == Quat::identity());
  rb->setConstraints(kConstraintsNone);
  t.frames(10);
  EXPECT_LT(b->transform().position().y, -0.1f);
}

TEST_F(Dynamics, BodyGathersChildCollidersAndReleasesThemWhenRemoved) {
  makeBox(t.rt(), "floor", {0, -0.5f, 0}, {20, 1, 20});
  GameObject* body = block("body", {0, 3, 0});
  GameObject* wing = makeBox(t.rt(), "wing", {3, 3, 0});
  wing->transform().setParent(&body->transform());  // moves with the body from now on
  auto* wingBox = wing->getComponent<BoxCollider>();
  t.frames(5);
  EXPECT_EQ(wingBox->attachedRigidbody(), body->getComponent<Rigidbody>());
  t.seconds(3);
  EXPECT_NEAR(wing->transform().position().y, 0.5f, 0.05f);  // the wing rests on the floor too
  EXPECT_NEAR(body->transform().position().y, 0.5f, 0.05f);
  t->destroy(body->getComponent<Rigidbody>());
  t.frame();
  EXPECT_EQ(wingBox->attachedRigidbody(), nullptr);
  body->transform().setPosition({0, 10, 0});  // now static colliders that follow their transforms
  t.frames(3);
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({3, 20, 0}, {0, -1, 0}, hit));
  EXPECT_EQ(hit.collider.get(), wingBox);
  EXPECT_NEAR(hit.distance, 9.5f, 1e-3f);
}

TEST_F(Dynamics, AngularSpeedIsCapped) {
  Physics::setGravity({0, 0, 0});
  auto* rb = block("spin", {0, 0, 0})->getComponent<Rigidbody>();
  rb->setAngularDrag(0);
  rb->setAngularVelocity({0, 0, 100});
  EXPECT_NEAR(rb->angularVelocity().z, 7, 1e-4f);
  rb->setMaxAngularVelocity(50);
  rb->addTorque({0, 0, 100}, ForceMode::VelocityChange);
  t.frame();
  EXPECT_NEAR(rb->angularVelocity().magnitude(), 50, 1e-3f);
}

// A 1 x 1 x 1 block hinged at its left edge (anchor -0.5, 0.5 local), axis z, hanging from the world.
class Hinge : public Dynamics {
 protected:
  void SetUp() override {
    plate = block("plate", {0, 0, 0});
    plate->getComponent<Rigidbody>()->setAngularDrag(0);
    joint = plate->addComponent<HingeJoint>();
    joint->setAxis({0, 0, 1});
    joint->setAnchor({-0.5f, 0.5f, 0});
  }
  // Swings for a while and returns the lowest and highest angle seen.
  std::pair<float, float> swing(int frames) {
    float lo = 1e9f, hi = -1e9f;
    for (int i = 0; i < frames; ++i) {
      t.frame();
      lo = std::min(lo, joint->angle());
      hi = std::max(hi, joint->angle());
    }
    return {lo, hi};
  }
  GameObject* plate = nullptr;
  HingeJoint* joint = nullptr;
};

TEST_F(Hinge, BlockSwingsDownAboutItsAnchor) {
  t.frames(40);
  // The pivot stays where it was; the block hangs below it.
  const Vec3 pivot = plate->transform().transformPoint({-0.5f, 0.5f, 0});
  EXPECT_NEAR(pivot.x, -0.5f, 0.02f);
  EXPECT_NEAR(pivot.y, 0.5f, 0.02f);
  EXPECT_LT(plate->transform().position().y, 0.0f);
  EXPECT_NEAR(plate->transform().position().z, 0, 1e-3f);  // turns only about z
  // Turning clockwise seen from -z (centre going down on the right) is a negative angle about +z.
  EXPECT_LT(joint->angle(), -30.0f);
  EXPECT_TRUE(joint->isConnected());
}

TEST_F(Hinge, LimitsHoldTheSwing) {
  joint->setUseLimits(true);
  joint->setLimits({-20, 20});
  const auto [lo, hi] = swing(100);
  EXPECT_GE(lo, -22.0f);
  EXPECT_LE(hi, 20.5f);
  EXPECT_LT(lo, -18.0f);  // it does reach the stop
  joint->setUseLimits(false);
  EXPECT_LT(swing(50).first, -60.0f);
}

TEST_F(Hinge, FullRangeLimitsDoNotLockTheHinge) {
  joint->setUseLimits(true);
  joint->setLimits({-180, 180});
  EXPECT_LT(swing(50).first, -60.0f);
}

TEST_F(Hinge, SpringPullsTowardItsTarget) {
  Physics::setGravity({0, 0, 0});
  joint->setUseSpring(true);
  joint->setSpring({20, 2, 45});
  t.seconds(4);
  EXPECT_NEAR(joint->angle(), 45, 3);
}

TEST_F(Hinge, RemovedJointLetsTheBlockFall) {
  t.frames(5);
  t->destroy(joint);
  t.frames(30);
  EXPECT_LT(plate->transform().transformPoint({-0.5f, 0.5f, 0}).y, -0.5f);  // the pivot falls too
}

TEST_F(Hinge, ConnectedBodyCarriesThePivotAndItsLossRemovesTheJoint) {
  GameObject* holder = t->createObject("holder");
  holder->addComponent<Rigidbody>()->setIsKinematic(true);
  joint->setConnectedBody(holder->getComponent<Rigidbody>());
  t.frames(10);
  EXPECT_NEAR(joint->connectedAnchor().x, -0.5f, 1e-4f);  // the anchor seen from the holder
  for (int i = 0; i < 20; ++i) {
    holder->transform().setPosition({0, 0.1f * static_cast<float>(i + 1), 0});
    t.frame();
  }
  EXPECT_NEAR(plate->transform().transformPoint({-0.5f, 0.5f, 0}).y, 2.5f, 0.1f);  // lifted with the holder
  LogCapture cap;
  t->destroy(holder);
  t.frames(2);
  EXPECT_TRUE(cap.contains("connected body was destroyed"));
  EXPECT_EQ(plate->getComponent<HingeJoint>(), nullptr);
  auto* rb = plate->getComponent<Rigidbody>();
  const float vy = rb->velocity().y;
  t.frames(20);
  EXPECT_NEAR(rb->velocity().y, vy - 9.81f * 0.4f, 0.2f);  // free flight
}

// A plate pinned by two kinematic screws: found through trigger contacts, held by one hinge per
// screw while kinematic, swinging on the last one, falling once none is left.
TEST_F(Dynamics, PlatePinnedByScrewsSwingsOnTheLastAndThenFalls) {
  auto screw = [&](const std::string& name, float x) {
    GameObject* s = t->createObject(name);
    s->transform().setPosition({x, 0, 0});
    auto* cap = s->addComponent<CapsuleCollider>();
    cap->setDirection(2);
    cap->setRadius(0.1f);
    cap->setHeight(1);
    s->addComponent<Rigidbody>()->setIsKinematic(true);
    return s;
  };
  GameObject* a = screw("screwA", -1);
  GameObject* b = screw("screwB", 1);
  GameObject* plate = makeBox(t.rt(), "plate", {0, 0, 0}, {3, 1, 0.2f});
  auto* rb = plate->addComponent<Rigidbody>();
  rb->setIsKinematic(true);
  auto* box = plate->getComponent<BoxCollider>();
  box->setIsTrigger(true);
  box->setEnabled(false);
  auto* log = plate->addComponent<ContactLog>();
  t.frames(2);
  box->setEnabled(true);
  t.frame();
  EXPECT_EQ(log->take(), (Events{"tenter:screwA", "tenter:screwB"}));
  std::vector<HingeJoint*> hinges;
  for (GameObject* s : {a, b}) {
    auto* h = plate->addComponent<HingeJoint>();
    h->setAutoConfigureConnectedAnchor(false);
    h->setAxis({0, 0, 1});
    h->setConnectedBody(s->getComponent<Rigidbody>());
    h->setAnchor(plate->transform().inverseTransformPoint(s->transform().position()));
    hinges.push_back(h);
  }
  box->setIsTrigger(false);
  t.frames(10);
  EXPECT_FLOAT_EQ(plate->transform().position().y, 0);
  t->destroy(hinges[0]);
  t.frame();
  rb->setIsKinematic(false);
  rb->setPosition(rb->position());
  t.seconds(1);
  const Vec3 pivot = plate->transform().transformPoint({1, 0, 0});
  EXPECT_NEAR(pivot.x, 1, 0.02f);  // hangs on screw B
  EXPECT_NEAR(pivot.y, 0, 0.02f);
  EXPECT_LT(plate->transform().position().y, -0.3f);
  t->destroy(hinges[1]);
  rb->setConstraints(kConstraintsNone);
  t.seconds(0.5f);
  EXPECT_LT(plate->transform().transformPoint({1, 0, 0}).y, -0.5f);  // free fall
}

}  // namespace
}  // namespace plat::test
