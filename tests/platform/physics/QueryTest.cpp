// Ray casts, sphere casts and overlaps: hit sets, order, masks, the trigger
// rule, start overlaps and bad input.
#include <gtest/gtest.h>

#include <cmath>

#include "PhysicsFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/physics/Physics.h"
#include "platform/render/MeshFilter.h"

namespace plat::test {
namespace {

// Keeps the order of the hits, so comparing the names checks the sorting as well as the set.
std::vector<std::string> names(const std::vector<RaycastHit>& hits) {
  std::vector<std::string> out;
  for (const RaycastHit& h : hits) out.push_back(h.collider->name());
  return out;
}

std::vector<std::string> names(const std::vector<Collider*>& cs) {
  std::vector<std::string> out;
  for (Collider* c : cs) out.push_back(c->name());
  return out;
}

// A row of one collider of each kind along +x, one on the ignore-raycast
// layer, one on layer 8, and a trigger.
class Queries : public ::testing::Test {
 protected:
  // Everything is centred on the x axis, so one ray along it meets the whole row. No frame is run
  // here, so the queries must find colliders that have never been through a step.
  void SetUp() override {
    Runtime& rt = t.rt();
    makeBox(rt, "box", {2, 0, 0});                                    // faces at x = 1.5
    makeSphere(rt, "sphere", {5, 0, 0});                              // x = 4.5
    GameObject* cap = rt.createObject("capsule");                     // lying along z, x = 7.5
    cap->transform().setPosition({8, 0, 0});
    auto* cc = cap->addComponent<CapsuleCollider>();
    cc->setDirection(2);
    cc->setRadius(0.5f);
    cc->setHeight(3);
    GameObject* hull = rt.createObject("hull");                       // x = 10.5
    hull->transform().setPosition({11, 0, 0});
    hull->addComponent<MeshCollider>()->setPoints(cubePoints(1));
    // Layer 2 is left out of the default query mask, so this box shows up only when a test passes
    // a wider one.
    makeBox(rt, "ignored", {13, 0, 0})->setLayer(2);                  // x = 12.5
    makeBox(rt, "layer8", {15, 0, 0})->setLayer(8);                   // x = 14.5
    makeBox(rt, "trigger", {17, 0, 0})->getComponent<BoxCollider>()->setIsTrigger(true);  // x = 16.5
  }
  TestRuntime t{1, 0.02f};
};

TEST_F(Queries, RayCastAllFindsEveryKindInDistanceOrder) {
  // No distance, mask or trigger rule is given, so the defaults apply: they leave out "ignored"
  // but keep layer 8 and the trigger.
  const auto hits = Physics::raycastAll({0, 0, 0}, {1, 0, 0});
  EXPECT_EQ(names(hits), (std::vector<std::string>{"box", "sphere", "capsule", "hull", "layer8", "trigger"}));
  const float want[] = {1.5f, 4.5f, 7.5f, 10.5f, 14.5f, 16.5f};
  for (size_t i = 0; i < hits.size(); ++i) {
    EXPECT_NEAR(hits[i].distance, want[i], 1e-3f) << hits[i].collider->name();
    // The normal points back against the ray, also on the round shapes, because the ray passes
    // through their centres.
    EXPECT_NEAR(hits[i].normal.x, -1, 1e-3f) << hits[i].collider->name();
    EXPECT_NEAR(hits[i].point.x, want[i], 1e-3f);
  }
}

// One ray and the names it must hit, in order. `triggers` is the rule of the single query and
// `globalTriggers` the world-wide setting, which counts only when the query says UseGlobal.
struct RayCase {
  const char* what;
  Vec3 origin;
  Vec3 dir;
  float maxDistance;
  LayerMask mask;
  QueryTriggers triggers;
  bool globalTriggers;
  std::vector<std::string> want;
};

// Combines the row of colliders with the parameter; each case runs on a freshly built row.
class RayCases : public Queries, public ::testing::WithParamInterface<RayCase> {};

TEST_P(RayCases, HitSet) {
  const RayCase& c = GetParam();
  // Set in every case, because it is a global setting and the result must not depend on what
  // another case chose.
  Physics::setQueriesHitTriggers(c.globalTriggers);
  EXPECT_EQ(names(Physics::raycastAll(c.origin, c.dir, c.maxDistance, c.mask, c.triggers)), c.want) << c.what;
}

const LayerMask kAll = LayerMask::all();
// The origins and limits are chosen against the faces of the row. From x = 2 a range of 4 ends at
// x = 6, past the sphere at 4.5 but short of the capsule at 7.5. Backwards from x = 20, a range of
// 6.1 ends at 13.9, after the rear faces at 17.5 and 15.5. The capsule ends at z = 1.5, so a ray
// at z = 1.9 misses it and one at 1.4 just meets its cap.
INSTANTIATE_TEST_SUITE_P(
    Physics, RayCases,
    ::testing::Values(
        RayCase{"distance limit", {0, 0, 0}, {1, 0, 0}, 5, kDefaultQueryMask, QueryTriggers::UseGlobal, true,
                {"box", "sphere"}},
        RayCase{"explicit mask reaches layer 2", {12, 0, 0}, {1, 0, 0}, 100, kAll, QueryTriggers::UseGlobal, true,
                {"ignored", "layer8", "trigger"}},
        RayCase{"mask of layer 8 only", {0, 0, 0}, {1, 0, 0}, 100, LayerMask::only(8), QueryTriggers::UseGlobal,
                true, {"layer8"}},
        RayCase{"triggers ignored by the query", {14, 0, 0}, {1, 0, 0}, 100, kDefaultQueryMask,
                QueryTriggers::Ignore, true, {"layer8"}},
        RayCase{"triggers off globally", {14, 0, 0}, {1, 0, 0}, 100, kDefaultQueryMask, QueryTriggers::UseGlobal,
                false, {"layer8"}},
        RayCase{"query overrides the global rule", {14, 0, 0}, {1, 0, 0}, 100, kDefaultQueryMask,
                QueryTriggers::Collide, false, {"layer8", "trigger"}},
        RayCase{"origin inside a box skips it", {2, 0, 0}, {1, 0, 0}, 4, kDefaultQueryMask, QueryTriggers::UseGlobal,
                true, {"sphere"}},
        RayCase{"backwards from the far end", {20, 0, 0}, {-1, 0, 0}, 6.1f, kDefaultQueryMask,
                QueryTriggers::UseGlobal, true, {"trigger", "layer8"}},
        RayCase{"passes beside the capsule's end", {8, 0, 1.9f}, {0, 1, 0}, 100, kAll, QueryTriggers::UseGlobal,
                true, {}},
        RayCase{"down onto the capsule's end cap", {8, 5, 1.4f}, {0, -1, 0}, 100, kAll, QueryTriggers::UseGlobal,
                true, {"capsule"}}));

TEST_F(Queries, ClosestRayHitNamesTheBodyTransform) {
  // The body has no collider of its own; the only one is on its child, so the hit has to lead from
  // the part to the body.
  GameObject* body = t->createObject("body");
  body->transform().setPosition({0, 5, 0});
  body->addComponent<Rigidbody>()->setIsKinematic(true);
  GameObject* part = makeBox(t.rt(), "part", {0, 5, 3});
  part->transform().setParent(&body->transform());
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 5, -10}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "part");
  EXPECT_EQ(hit.rigidbody.get(), body->getComponent<Rigidbody>());
  // The hit's transform is that of the body, while hit.collider still belongs to the part.
  EXPECT_EQ(hit.transform.get(), &body->transform());
  // The part's near face is at z = 2.5, and the ray starts at z = -10.
  EXPECT_NEAR(hit.distance, 12.5f, 1e-3f);
}

TEST_F(Queries, EqualDistancesAreOrderedByInstanceId) {
  // Both boxes fill the same space, so the distances tie and only the tie-break decides the order;
  // without one, the result could vary between runs.
  GameObject* a = makeBox(t.rt(), "a", {0, 10, 0});
  GameObject* b = makeBox(t.rt(), "b", {0, 10, 0});
  const auto hits = Physics::raycastAll({0, 20, 0}, {0, -1, 0}, 15);
  ASSERT_EQ(hits.size(), 2u);
  EXPECT_EQ(hits[0].collider->gameObject().instanceId(), a->instanceId());
  EXPECT_EQ(hits[1].collider->gameObject().instanceId(), b->instanceId());
}

TEST_F(Queries, RotatedAndScaledShapesUseTheirWorldPose) {
  GameObject* box = makeBox(t.rt(), "turned", {0, 0, 10});
  box->transform().setEulerAngles({0, 45, 0});
  // The unit box becomes 2 x 1 x 2. Its half diagonal in the xz plane is sqrt(2), so turned by 45
  // degrees its nearest edge is at about z = 8.59.
  box->transform().setLocalScale({2, 1, 2});
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 10 - std::sqrt(2.0f), 1e-3f);  // a corner of the 2 x 2 square points back
  GameObject* ball = makeSphere(t.rt(), "big", {0, 10, 0});
  // The sphere stays round and grows evenly: 0.5 * 3 = 1.5, so its lowest point is at y = 8.5.
  ball->transform().setLocalScale({1, 3, 1});  // largest axis scales the radius
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 1, 0}, hit));
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
}

TEST_F(Queries, MovedTransformsAreSeenWithoutAStep) {
  GameObject* box = t->find("box");
  RaycastHit hit;
  // No frame runs anywhere in this test, so each query must pick up the change made just before
  // it.
  box->transform().setPosition({0, 0, 4});
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "box");
  EXPECT_NEAR(hit.distance, 3.5f, 1e-3f);
  // A depth of 3 puts the near face at 4 - 1.5 = 2.5.
  box->getComponent<BoxCollider>()->setSize({1, 1, 3});
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 2.5f, 1e-3f);
  // The scale multiplies the size set above: the depth becomes 3 * 2 = 6 and the near face moves
  // to 4 - 3 = 1.
  box->transform().setLocalScale({1, 1, 2});  // a new world scale rebuilds the shape
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 1.0f, 1e-3f);
  box->getComponent<BoxCollider>()->setEnabled(false);
  // Nothing else lies on the z axis, so the miss shows that disabling takes effect at once.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
}

// Queries see only what moved, but everything that did: a collider moved by its parent, one moved
// while out of the world, and none that was moved and then destroyed before the next query.
TEST_F(Queries, MovesThroughParentsAndWhileDisabledAreSeen) {
  Runtime& rt = t.rt();
  RaycastHit hit;
  GameObject* arm = rt.createObject("arm");
  GameObject* hand = makeSphere(rt, "hand", {0, 5, 0});
  // The arm is still at the origin, so the hand's local and world positions are both (0, 5, 0).
  hand->transform().setParent(&arm->transform(), false);
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 1, 0}, hit));
  EXPECT_EQ(hit.collider->name(), "hand");
  // Only the parent is moved. The hand must vanish from its old place and appear at (0, 5, 6),
  // with its front at z = 5.5.
  arm->transform().setPosition({0, 0, 6});
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 1, 0}, hit));
  ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "hand");
  EXPECT_NEAR(hit.distance, 5.5f, 1e-3f);
  auto* sphere = hand->getComponent<SphereCollider>();
  sphere->setEnabled(false);
  // Moved while the collider is out of the world, so re-enabling has to read the new position: 9 -
  // 0.5 = 8.5, not the old 5.5.
  arm->transform().setPosition({0, 0, 9});
  sphere->setEnabled(true);
  ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, 0, 1}, hit));
  EXPECT_NEAR(hit.distance, 8.5f, 1e-3f);
  GameObject* box = t->find("box");
  box->transform().setPosition({0, 5, 3});
  // The box was moved in front of the hand and is destroyed before any query could take up the
  // move. If it were still present, the ray would stop at it, at distance 2.5.
  rt.destroyImmediate(box);
  ASSERT_TRUE(Physics::raycast({0, 5, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider->name(), "hand");
}

TEST_F(Queries, MeshColliderReadsTheMeshFilterAndBoundsFollowTheShape) {
  GameObject* cube = t->createObject("meshCube");
  cube->transform().setPosition({0, 0, 30});
  cube->transform().setLocalScale({4, 4, 4});
  cube->addComponent<MeshFilter>(Mesh::primitive(PrimitiveType::Cube));
  // No points are set on the collider, so its shape has to come from the mesh in the MeshFilter,
  // which is added first.
  auto* mc = cube->addComponent<MeshCollider>();
  RaycastHit hit;
  ASSERT_TRUE(Physics::raycast({0, 0, 0}, {0, 0, 1}, hit));
  EXPECT_EQ(hit.collider.get(), mc);
  // The cube of edge 1 scaled by 4 reaches 2 units from its centre: 30 - 2 = 28.
  EXPECT_NEAR(hit.distance, 28, 1e-3f);
  const Bounds b = mc->bounds();
  EXPECT_NEAR(b.min().z, 28, 0.02f);
  EXPECT_NEAR(b.max().x, 2, 0.02f);
  // Casting against one collider only ignores the others in the way.
  GameObject* box = t->find("box");
  // The ray meets the box's near face at z = -0.5, which is 4.5 from its start.
  ASSERT_TRUE(box->getComponent<BoxCollider>()->raycast(Ray({2, 0, -5}, {0, 0, 1}), hit, 10));
  EXPECT_NEAR(hit.distance, 4.5f, 1e-3f);
  // The same ray again, but asked of the mesh cube: its range ends at z = 5, far short of 28, and
  // the box it passes through must not be reported in its place.
  EXPECT_FALSE(mc->raycast(Ray({2, 0, -5}, {0, 0, 1}), hit, 10));
}

TEST_F(Queries, SphereCastReportsStartOverlapsAtDistanceZero) {
  // Starting at x = 3 with radius 1: the box (ends at 2.5) and the sphere (starts at 4.5) are outside;
  // at x = 4 the sphere overlaps at the start.
  auto hits = Physics::sphereCastAll({4, 0, 0}, 1.0f, {1, 0, 0}, 6);
  // The cast moves the centre from x = 4 to 10. The capsule's face at 7.5 is touched once the
  // centre is at 6.5, and the hull's at 10.5 once it is at 9.5; the box ends behind the start.
  ASSERT_EQ(names(hits), (std::vector<std::string>{"sphere", "capsule", "hull"}));
  EXPECT_EQ(hits[0].distance, 0);
  // For a start overlap the point is the cast's starting centre and not a place on the surface,
  // which begins at x = 4.5.
  EXPECT_EQ(hits[0].point.x, 4);
  EXPECT_NEAR(hits[1].distance, 2.5f, 2e-3f);  // capsule surface at 7.5, sphere front at 5 + 2.5
  EXPECT_NEAR(hits[1].normal.x, -1, 1e-2f);
  // For a real hit the point is on the surface touched, not at the centre of the moving sphere,
  // which is at 6.5 then.
  EXPECT_NEAR(hits[1].point.x, 7.5f, 2e-3f);
  EXPECT_NEAR(hits[2].distance, 5.5f, 2e-3f);
  // A long cast keeps its precision.
  hits = Physics::sphereCastAll({-1000, 0, 0}, 0.25f, {1, 0, 0}, Physics::kInfinity, LayerMask::only(0),
                                QueryTriggers::Ignore);
  ASSERT_FALSE(hits.empty());
  EXPECT_EQ(hits[0].collider->name(), "box");
  // The centre stops at 1.5 - 0.25 = 1.25, which is 1001.25 from the start. The tolerance stays at
  // a few thousandths despite the length.
  EXPECT_NEAR(hits[0].distance, 1001.25f, 5e-3f);
  RaycastHit first;
  // The single-hit form must also count the start overlap as the closest hit and not skip ahead to
  // the capsule.
  ASSERT_TRUE(Physics::sphereCast({4, 0, 0}, 1.0f, {1, 0, 0}, first, 6));
  EXPECT_EQ(first.collider->name(), "sphere");
}

TEST_F(Queries, OverlapsAndChecks) {
  // The point x = 3.5 is 1 unit from the box's face at 2.5 and 1 unit from the sphere's at 4.5, so
  // radius 1.05 reaches both and 0.9 neither.
  EXPECT_EQ(names(Physics::overlapSphere({3.5f, 0, 0}, 1.05f)), (std::vector<std::string>{"box", "sphere"}));
  EXPECT_EQ(names(Physics::overlapSphere({3.5f, 0, 0}, 0.9f)), (std::vector<std::string>{}));
  EXPECT_TRUE(Physics::checkSphere({3.5f, 0, 0}, 1.05f));
  EXPECT_FALSE(Physics::checkSphere({3.5f, 0, 0}, 0.9f));
  // A thin box across the gap between box and sphere touches both only when turned along x.
  const Vec3 half(1.2f, 0.1f, 0.1f);
  // Unturned, the box spans x = 2.3 to 4.7 and cuts into both neighbours. Turned by 90 degrees
  // about y, its long side lies along z and it covers only 3.4 to 3.6.
  EXPECT_EQ(names(Physics::overlapBox({3.5f, 0, 0}, half)), (std::vector<std::string>{"box", "sphere"}));
  EXPECT_EQ(names(Physics::overlapBox({3.5f, 0, 0}, half, Quat::euler(0, 90, 0))), (std::vector<std::string>{}));
  // Masks and triggers apply to overlaps too.
  EXPECT_EQ(names(Physics::overlapSphere({13, 0, 0}, 0.1f)), (std::vector<std::string>{}));
  // Same place as above: only the mask differs, so the layer alone hid the box.
  EXPECT_EQ(names(Physics::overlapSphere({13, 0, 0}, 0.1f, LayerMask::all())),
            (std::vector<std::string>{"ignored"}));
  EXPECT_EQ(names(Physics::overlapSphere({17, 0, 0}, 0.1f, kDefaultQueryMask, QueryTriggers::Ignore)),
            (std::vector<std::string>{}));
}

TEST_F(Queries, BadInputLogsAndGivesNoHits) {
  // Must exist before the calls below, since it counts the errors they log.
  LogCapture cap;
  RaycastHit hit;
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {0, 0, 0}, hit));
  EXPECT_TRUE(Physics::raycastAll({0, 0, 0}, {1, 0, 0}, -1).empty());
  EXPECT_TRUE(Physics::sphereCastAll({0, 0, 0}, -0.5f, {1, 0, 0}).empty());
  EXPECT_TRUE(Physics::sphereCastAll({0, 0, 0}, 0.5f, {0, 0, 0}).empty());
  EXPECT_TRUE(Physics::overlapSphere({0, 0, 0}, -1).empty());
  EXPECT_TRUE(Physics::overlapBox({0, 0, 0}, {-1, 1, 1}).empty());
  EXPECT_FALSE(Physics::checkSphere({0, 0, 0}, -1));
  // One error for each of the seven calls above: zero directions, a negative distance, negative
  // radii and a negative half extent. Checked before the destroyed collider is used, so that its
  // message does not enter the count.
  EXPECT_EQ(cap.count(LogLevel::Error), 7);
  GameObject* box = t->find("box");
  // Taken while the box still exists, so that it refers to a destroyed collider afterwards;
  // passing it on must lead to a log message.
  Ref<Collider> gone(box->getComponent<BoxCollider>());
  t->destroyImmediate(box);
  Physics::ignoreCollision(gone, Ref<Collider>(t->find("sphere")->getComponent<SphereCollider>()));
  EXPECT_TRUE(cap.contains("destroyed"));
  // The range of 3 covers the box's old face at 1.5 but not the sphere at 4.5, so a hit could come
  // only from the destroyed box.
  EXPECT_FALSE(Physics::raycast({0, 0, 0}, {1, 0, 0}, hit, 3));  // the destroyed box is gone from queries
}

}  // namespace
}  // namespace plat::test
