// Catmull-Rom paths: the curve passes its points, the tween follows it and ends on the last one.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"
#include "platform/tween/CatmullRomPath.h"
#include "platform/tween/Tweens.h"

namespace plat::test {
namespace {

TEST(CatmullRomPathShape, PassesThroughEveryPointInOrder) {
  const std::vector<Vec3> pts = {{0, 0, 0}, {2, 3, 0}, {5, 1, 2}, {6, -2, 2}};
  CatmullRomPath path(pts, 10);
  float last = -1;
  for (size_t i = 0; i < pts.size(); ++i) {
    const float f = path.fractionAtPoint(i);
    EXPECT_GT(f, last);
    last = f;
    EXPECT_EQ(path.pointAt(f), pts[i]) << "point " << i;
  }
  EXPECT_FLOAT_EQ(path.fractionAtPoint(pts.size() - 1), 1.0f);
  // Measured length lies between the straight segments' total and a little more.
  float straight = 0;
  for (size_t i = 1; i < pts.size(); ++i) straight += Vec3::distance(pts[i - 1], pts[i]);
  EXPECT_GE(path.length(), straight - 1e-4f);
  EXPECT_LT(path.length(), straight * 1.3f);
}

TEST(CatmullRomPathShape, EvenSpeedAlongTheCurve) {
  // Segments of very different lengths: equal steps of the parameter still cover equal distances.
  CatmullRomPath path({{0, 0, 0}, {1, 0, 0}, {1, 6, 0}, {2, 6, 1}}, 20);
  const int n = 100;
  const float expected = path.length() / n;
  for (int i = 0; i < n; ++i) {
    const float step = Vec3::distance(path.pointAt(static_cast<float>(i) / n), path.pointAt(static_cast<float>(i + 1) / n));
    EXPECT_NEAR(step, expected, expected * 0.1f) << i;
  }
}

class PathTweens : public ::testing::Test {
 protected:
  TestRuntime t{1, 1.0f / 100};
  GameObject* drone = t->createObject("drone");
  Transform& tr = drone->transform();
};

TEST_F(PathTweens, FollowsThePathThroughItsPointsAndEndsOnTheLast) {
  const std::vector<Vec3> pts = {{2, 4, 0}, {6, 0, 0}, {8, 3, 1}};
  std::vector<Vec3> seen;
  Tween tw = Tweens::path(tr, pts, 2, {}).ease(Ease::Linear).onUpdate([&] { seen.push_back(tr.position()); });
  t.seconds(2.1f);
  EXPECT_FALSE(tw.isActive());
  EXPECT_EQ(tr.position(), pts.back());
  // Every point is passed within one frame's travel.
  for (const Vec3& p : pts) {
    float best = 1e9f;
    for (const Vec3& s : seen) best = std::min(best, Vec3::distance(s, p));
    EXPECT_LT(best, 0.1f) << p.toString();
  }
}

TEST_F(PathTweens, LockedAxisStaysAndOrientFacesAlongThePath) {
  tr.setPosition({0, 0, 5});
  PathOptions o;
  o.lockZ = true;
  o.orient = true;
  o.lookAhead = 0.01f;
  Tweens::path(tr, {{3, 3, 9}, {6, 0, -4}}, 1, o).ease(Ease::InOutQuad);
  for (int i = 0; i < 100; ++i) {
    const Vec3 before = tr.position();
    t.frame();
    ASSERT_FLOAT_EQ(tr.position().z, 5.0f);
    const Vec3 step = tr.position() - before;
    if (step.sqrMagnitude() > 1e-6f) {
      EXPECT_GT(Vec3::dot(tr.forward(), step.normalized()), 0.9f) << i;
    }
  }
  EXPECT_EQ(tr.position(), Vec3(6, 0, 5));
}

TEST_F(PathTweens, FewerThanTwoPointsMovesStraightToTheEnd) {
  tr.setLocalPosition({0, 0, 0});
  Tweens::localPath(tr, {{4, 2, 0}}, 1).ease(Ease::Linear);
  t.seconds(0.5f);
  EXPECT_NEAR(tr.localPosition().x, 2.0f, 1e-3f);
  EXPECT_NEAR(tr.localPosition().y, 1.0f, 1e-3f);
  t.seconds(0.6f);
  EXPECT_EQ(tr.localPosition(), Vec3(4, 2, 0));

  LogCapture cap;
  EXPECT_FALSE(Tweens::path(tr, {}, 1).isActive());
  EXPECT_TRUE(cap.contains("no points"));
}

TEST_F(PathTweens, FirstPointAtTheStartIsNotDoubled) {
  tr.setPosition({1, 1, 1});
  // The path starts with the current position (as callers often pass it): the motion must not stall.
  Tweens::path(tr, {{1, 1, 1}, {1, 5, 1}}, 1).ease(Ease::Linear);
  t.seconds(0.25f);
  EXPECT_NEAR(tr.position().y, 2.0f, 0.05f);
}

}  // namespace
}  // namespace plat::test
