// Collision and trigger enter / exit: the pair rule, re-enabling inside a
// volume, deactivation and destruction, ignore pairs and the layer matrix.
#include <gtest/gtest.h>

#include "PhysicsFixture.h"
#include "platform/physics/Physics.h"
#include "platform/physics/PhysicsWorld.h"

namespace plat::test {
namespace {

using Events = std::vector<std::string>;

class Contacts : public ::testing::Test {
 protected:
  // A static trigger volume at the origin and a kinematic box "mover" far away.
  void SetUp() override {
    // The zone spans -1 to 1 on each axis. It gets no Rigidbody, which is what makes it static.
    zone = makeBox(t.rt(), "zone", {0, 0, 0}, {2, 2, 2});
    zone->getComponent<BoxCollider>()->setIsTrigger(true);
    zoneLog = zone->addComponent<ContactLog>();
    mover = makeBox(t.rt(), "mover", {10, 0, 0});
    mover->addComponent<Rigidbody>()->setIsKinematic(true);
    moverLog = mover->addComponent<ContactLog>();
    t.frame();
  }
  // Runs a frame after the move, so the callbacks it causes are already in the logs when this
  // returns.
  void moveTo(const Vec3& p) {
    mover->transform().setPosition(p);
    t.frame();
  }
  // One frame runs one fixed step, so a single frame() is enough for a contact change to be
  // reported.
  TestRuntime t{1, 0.02f};
  GameObject* zone = nullptr;
  GameObject* mover = nullptr;
  ContactLog* zoneLog = nullptr;
  ContactLog* moverLog = nullptr;
};

TEST_F(Contacts, KinematicBodyEntersAndLeavesAStaticTrigger) {
  // The mover's box then spans x = 0 to 1, inside the zone.
  moveTo({0.5f, 0, 0});
  EXPECT_EQ(zoneLog->take(), (Events{"tenter:mover"}));
  EXPECT_EQ(moverLog->take(), (Events{"tenter:zone"}));
  t.frames(5);  // staying inside reports nothing more
  EXPECT_TRUE(zoneLog->take().empty());
  moveTo({10, 0, 0});
  EXPECT_EQ(zoneLog->take(), (Events{"texit:mover"}));
  EXPECT_EQ(moverLog->take(), (Events{"texit:zone"}));
}

TEST_F(Contacts, StaticCollidersNeverReportToEachOther) {
  // The rock overlaps the zone completely, but neither has a Rigidbody, so the pair must stay
  // silent even though one side is a trigger.
  GameObject* rock = makeBox(t.rt(), "rock", {0, 0, 0});
  auto* rockLog = rock->addComponent<ContactLog>();
  t.frames(3);
  EXPECT_TRUE(rockLog->take().empty());
  EXPECT_TRUE(zoneLog->take().empty());
}

TEST_F(Contacts, DisablingReportsExitAndReEnablingInsideReportsEnterAgain) {
  moveTo({0, 0, 0});
  // Drops the enter events, so that the comparisons below see just what the disabling causes.
  zoneLog->take();
  moverLog->take();
  auto* box = mover->getComponent<BoxCollider>();
  box->setEnabled(false);  // exit at once, while the collider still exists
  // Read without a frame in between: the exit has to come from within setEnabled(false), not from
  // the next step.
  EXPECT_EQ(zoneLog->take(), (Events{"texit:mover"}));
  EXPECT_EQ(moverLog->take(), (Events{"texit:zone"}));
  t.frames(2);
  EXPECT_TRUE(zoneLog->take().empty());
  box->setEnabled(true);
  // Unlike the exit, the new enter is looked for after a step. The mover has not moved, so
  // re-enabling alone must start the contact again.
  t.frame();
  EXPECT_EQ(zoneLog->take(), (Events{"tenter:mover"}));
}

TEST_F(Contacts, DeactivatingOrDestroyingReportsExitToTheOtherSide) {
  struct Case {
    const char* what;
    // A plain function pointer is enough because the lambdas capture nothing; the Runtime is
    // passed in for the case that destroys the object.
    void (*end)(Runtime&, GameObject*);
  };
  const Case cases[] = {
      {"deactivate", [](Runtime&, GameObject* g) { g->setActive(false); }},
      {"destroy", [](Runtime& rt, GameObject* g) { rt.destroy(g); }},
  };
  for (const Case& c : cases) {
    GameObject* visitor = makeSphere(t.rt(), "visitor", {0, 0, 0}, 0.3f);
    visitor->addComponent<Rigidbody>()->setIsKinematic(true);
    auto* visitorLog = visitor->addComponent<ContactLog>();
    t.frame();
    EXPECT_EQ(zoneLog->take(), (Events{"tenter:visitor"})) << c.what;
    visitorLog->take();
    // Taken before the visitor is ended, so it can tell afterwards whether the object still
    // exists. The raw pointers visitor and visitorLog may be used only while it does.
    Ref<GameObject> ref(visitor);
    c.end(t.rt(), visitor);
    t.frame();
    EXPECT_EQ(zoneLog->take(), (Events{"texit:visitor"})) << c.what;
    if (ref) {  // deactivated, not destroyed: its own inactive object hears nothing
      EXPECT_TRUE(visitorLog->take().empty()) << c.what;
      // The deactivated visitor is still alive and is removed here, so it does not pile up. Its
      // exit was already reported, so the frames below must add nothing to the zone's log.
      t->destroy(visitor);
    }
    t.frames(2);
    EXPECT_TRUE(zoneLog->take().empty()) << c.what;
  }
}

// Records each trigger exit with its reason.
class ExitReasonLog : public Behaviour {
  PLAT_COMPONENT(ExitReasonLog, Behaviour)

 public:
  // Overrides the form that also receives the reason, while ContactLog overrides the one without
  // it. Whatever is not Left is written as "removed".
  void onTriggerExit(Collider& c, TriggerExitReason why) override {
    events.push_back(c.name() + (why == TriggerExitReason::Left ? ":left" : ":removed"));
  }
  std::vector<std::string> events;
};

TEST_F(Contacts, TriggerExitTellsALeaveFromADisableDeactivateOrDestroy) {
  struct Case {
    const char* what;
    void (*end)(Runtime&, GameObject*);
    const char* reason;
  };
  // Only the first case keeps the collider in the world and moves it away, which counts as left.
  // In the other three the collider itself drops out, which counts as removed.
  const Case cases[] = {
      {"move out", [](Runtime&, GameObject* g) { g->transform().setPosition({10, 0, 0}); }, "visitor:left"},
      {"disable collider", [](Runtime&, GameObject* g) { g->getComponent<SphereCollider>()->setEnabled(false); },
       "visitor:removed"},
      {"deactivate", [](Runtime&, GameObject* g) { g->setActive(false); }, "visitor:removed"},
      {"destroy", [](Runtime& rt, GameObject* g) { rt.destroy(g); }, "visitor:removed"},
  };
  // Sits on the zone beside its ContactLog and lives through all cases, so its events have to be
  // cleared in each round.
  auto* reasons = zone->addComponent<ExitReasonLog>();
  for (const Case& c : cases) {
    GameObject* visitor = makeSphere(t.rt(), "visitor", {0, 0, 0}, 0.3f);
    visitor->addComponent<Rigidbody>()->setIsKinematic(true);
    t.frame();
    zoneLog->take();
    Ref<GameObject> ref(visitor);
    c.end(t.rt(), visitor);
    t.frame();
    EXPECT_EQ(reasons->events, (Events{c.reason})) << c.what;
    // Receivers of the reason-less callback still hear every exit.
    EXPECT_EQ(zoneLog->take(), (Events{"texit:visitor"})) << c.what;
    reasons->events.clear();
    // Moving out, disabling and deactivating leave the visitor alive, so it is destroyed here;
    // after the destroy case the reference is empty.
    if (ref) t->destroy(ref.get());
    t.frames(2);
    // Both logs are emptied once more after the clean-up, so nothing it may have reported reaches
    // the next case.
    reasons->events.clear();
    zoneLog->take();
  }
}

TEST_F(Contacts, FallingBallCollidesWithTheFloorOnce) {
  // The floor's top is at y = -5. The ball starts at y = -3 with radius 0.5, below the zone's
  // lower face at -1, so it never touches the trigger.
  GameObject* floor = makeBox(t.rt(), "floor", {0, -5.5f, 0}, {10, 1, 10});
  auto* floorLog = floor->addComponent<ContactLog>();
  GameObject* ball = makeSphere(t.rt(), "ball", {0, -3, 0}, 0.5f);
  ball->addComponent<Rigidbody>();
  auto* ballLog = ball->addComponent<ContactLog>();
  // The ball drops 1.5 units from its underside to the floor, which takes about 0.55 s; the rest
  // of the time shows that resting contact brings no second enter.
  t.seconds(1.5f);
  EXPECT_EQ(ballLog->take(), (Events{"enter:floor"}));
  EXPECT_EQ(floorLog->take(), (Events{"enter:ball"}));
  // Stays valid after take(), which empties the event list but leaves lastEnter alone.
  const Collision& hit = ballLog->lastEnter;
  ASSERT_GT(hit.contactCount(), 0);
  EXPECT_NEAR(hit.getContact(0).normal.y, 1, 1e-3f);  // from the floor toward the ball
  EXPECT_NEAR(hit.getContact(0).point.y, -5, 0.05f);
  // A fall of 1.5 units gives sqrt(2 * 9.81 * 1.5), about 5.4, so the value must be the speed
  // before the impact was resolved.
  EXPECT_LT(hit.relativeVelocity().y, -5);  // it was falling at impact
  EXPECT_EQ(hit.transform(), &floor->transform());
  // The floor ends at z = 5, so z = 20 is clear of it. The ball is moved through its body, and
  // zeroing the velocity makes it start from rest there.
  ball->getComponent<Rigidbody>()->setPosition({0, 0, 20});
  ball->getComponent<Rigidbody>()->setVelocity({0, 0, 0});
  t.frame();
  EXPECT_EQ(ballLog->take(), (Events{"exit:floor"}));
  EXPECT_EQ(floorLog->take(), (Events{"exit:ball"}));
}

TEST_F(Contacts, ChildColliderReportsToItsObjectAndToTheBodysObject) {
  GameObject* arm = makeBox(t.rt(), "arm", {10, 0, 2});
  // The arm keeps its world position when parented, so it stays 2 units ahead of the mover along
  // z.
  arm->transform().setParent(&mover->transform());
  auto* armLog = arm->addComponent<ContactLog>();
  // The mover's box then spans z = -2.5 to -1.5, short of the zone's face at -1, while the arm is
  // centred at z = 0.
  moveTo({0, 0, -2});  // the arm reaches into the zone, the mover's own box does not
  // The zone is told the name of the collider that entered, not of the object that owns the body.
  EXPECT_EQ(zoneLog->take(), (Events{"tenter:arm"}));
  EXPECT_EQ(armLog->take(), (Events{"tenter:zone"}));
  EXPECT_EQ(moverLog->take(), (Events{"tenter:zone"}));
  EXPECT_EQ(arm->getComponent<BoxCollider>()->attachedRigidbody(), mover->getComponent<Rigidbody>());
  // The body object is the one carrying the Rigidbody, here the parent and not the arm itself.
  EXPECT_EQ(&arm->getComponent<BoxCollider>()->bodyObject(), mover);
}

TEST_F(Contacts, IgnoredPairsAndLayersDoNotReport) {
  auto* moverBox = mover->getComponent<BoxCollider>();
  auto* zoneBox = zone->getComponent<BoxCollider>();
  Physics::ignoreCollision(Ref<Collider>(moverBox), Ref<Collider>(zoneBox));
  EXPECT_TRUE(Physics::getIgnoreCollision(Ref<Collider>(moverBox), Ref<Collider>(zoneBox)));
  moveTo({0, 0, 0});
  EXPECT_TRUE(zoneLog->take().empty());
  // The boxes already overlap, so lifting the ignore must produce an enter on the next frame
  // without any movement.
  Physics::ignoreCollision(Ref<Collider>(moverBox), Ref<Collider>(zoneBox), false);
  t.frame();
  EXPECT_EQ(zoneLog->take(), (Events{"tenter:mover"}));
  // The collision matrix: layer 9 against the default layer.
  mover->setLayer(9);
  // The pair is in contact at this point, so switching its layers off must end the contact with an
  // exit, not just prevent new ones.
  Physics::ignoreLayerCollision(9, 0);
  t.frame();
  EXPECT_EQ(zoneLog->take(), (Events{"texit:mover"}));
  Physics::ignoreLayerCollision(9, 0, false);
  t.frame();
  EXPECT_EQ(zoneLog->take(), (Events{"tenter:mover"}));
}

TEST_F(Contacts, TriggerSwitchTurnsAContactIntoACollision) {
  moveTo({0, 0, 0});
  zoneLog->take();
  zone->getComponent<BoxCollider>()->setIsTrigger(false);
  t.frame();
  // The order matters: the contact first ends as a trigger and then begins as a collision, both
  // within one frame. The mover is kinematic and the zone static, yet the pair reports the
  // collision.
  EXPECT_EQ(zoneLog->take(), (Events{"texit:mover", "enter:mover"}));
}

}  // namespace
}  // namespace plat::test
