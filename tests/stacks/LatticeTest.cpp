// Lattice helpers: the nearest lattice point (halves to even, a zero step
// leaves the axis free), snapping a moved object, and the backward search for
// a free marker position.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/physics/BoxCollider.h"
#include "stacks/GridMovementsController.h"
#include "stacks/PossibleGridPositions.h"
#include "stacks/SnapObjectToGrid.h"

namespace Vantorel::test {
namespace {

// Checks lattice rounding, the snapping of a moved object and the search for a free marker
// position. Rounding is tested as a plain calculation, while the other two need a running scene,
// where objects are placed first and frames are run to let the components act. Positions are
// compared per axis with a small tolerance, because the results come from float divisions and
// steps.
void expectNear(const plat::Vec3& a, const plat::Vec3& b) {
  EXPECT_NEAR(a.x, b.x, 1e-4f);
  EXPECT_NEAR(a.y, b.y, 1e-4f);
  EXPECT_NEAR(a.z, b.z, 1e-4f);
}

// An exact half goes to the even neighbour: 2.5 becomes 2, but 3.5 becomes 4. In the last case x
// has a zero step and keeps 2.3, while z gives 0.3 / 0.5 = 0.6, rounds to 1 and lands on 0.5.
TEST(Lattice, ClosestPointRoundsHalvesToEvenAndAZeroStepKeepsTheAxis) {
  struct Case {
    plat::Vec3 origin, steps, p, want;
  } cases[] = {
      {{0, 0, 0}, {1, 1, 1}, {2.5f, 0.4f, -0.5f}, {2, 0, 0}},
      {{0, 0, 0}, {1, 1, 1}, {3.5f, 0, 1.5f}, {4, 0, 2}},
      {{1, 0, 0}, {2, 1, 1}, {4, 0, 0}, {5, 0, 0}},  // (4 - 1) / 2 = 1.5 -> 2
      {{0, 0, 0}, {0, 1, 0.5f}, {2.3f, 1.2f, 0.3f}, {2.3f, 1, 0.5f}},
  };
  for (const Case& c : cases) expectNear(GridMovementsController::ClosestPoint(c.origin, c.steps, c.p), c.want);
}

class LatticeScene : public ::testing::Test {
 protected:
  plat::test::TestRuntime t{7, 1.0f / 60.0f};
};

TEST_F(LatticeScene, AMovedObjectSnapsKeepingItsLockedAxisOnlyWhenSnappingIsOn) {
  plat::GameObject* parent = t->createObject("Model");
  parent->addComponent<GridMovementsController>();
  plat::GameObject* o = t->createObject("Block", &parent->transform());
  auto* snap = o->addComponent<SnapObjectToGrid>();
  snap->keepAxis = SnapObjectToGrid::AxisLock::Y;
  t.frame();
  o->transform().setPosition({1.3f, 0.7f, 2.6f});
  t.frame();  // playing without snapInPlayMode: stays where it was put
  expectNear(o->transform().position(), {1.3f, 0.7f, 2.6f});
  snap->snapInPlayMode = true;
  // The object was moved before the flag was set, and this frame still snaps it: 1.3 goes to 1 and
  // 2.6 to 3, while the locked y keeps 0.7.
  t.frame();
  expectNear(o->transform().position(), {1, 0.7f, 3});
}

TEST_F(LatticeScene, TheSearchStepsBackByTheBoxLengthAndGivesUpAfterItsAttempts) {
  auto marker = [&](const plat::Vec3& at, const std::string& name) {
    plat::GameObject* g = t->createObject(name);
    g->transform().setPosition(at);
    g->addComponent<plat::BoxCollider>()->setSize({0.2f, 0.2f, 0.2f});
    return g;
  };
  plat::GameObject* far = marker({0, 0, -3 * 1.732f}, "PossiblePosition 3");
  // It has the same collider as the marker and differs in name and place, so the search must pass
  // over it at the first step and go on.
  marker({0, 0, -1.732f}, "Wall");  // not a marker
  auto* search = t->createObject("Search")->addComponent<PossibleGridPositions>();
  t.frame();
  plat::Transform* found = search->FindPossiblePosition(plat::Vec3::zero(), {0, 0, 1});
  ASSERT_NE(found, nullptr);
  EXPECT_EQ(found, &far->transform());
  // The marker lies three steps of 1.732 behind the start, at z = -5.196, so two attempts stop one
  // step short and the result is null.
  search->maxAttempts = 2;
  EXPECT_EQ(search->FindPossiblePosition(plat::Vec3::zero(), {0, 0, 1}), nullptr);
  // A zero direction probes the start itself.
  EXPECT_EQ(search->FindPossiblePosition(far->transform().position(), plat::Vec3::zero()), &far->transform());
}

}  // namespace
}  // namespace Vantorel::test
