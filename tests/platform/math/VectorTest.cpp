// Vectors: normalising near zero, approximate equality, left-handed cross and signed angles.

#include <gtest/gtest.h>

#include "MathPrinters.h"

namespace plat {
namespace {

TEST(Vector, NormalisingATinyVectorGivesZero) {
  struct Case { float len; bool unit; };
  // The lengths bracket the cutoff: 1e-5 must still give zero and 1.2e-5 must already give a unit
  // vector, so moving the threshold past either value fails a case.
  const Case cases[] = {{0, false}, {1e-7f, false}, {1e-5f, false}, {1.2e-5f, true}, {1e-3f, true}, {1e6f, true}};
  // 2² + 3² + 6² = 49, so dividing by 7 gives length 1 and c.len alone sets the length of v3.
  const Vec3 dir = Vec3(2, -3, 6) / 7.0f;
  for (const Case& c : cases) {
    Vec3 v3 = dir * c.len;
    Vec2 v2 = Vec2(0.6f, -0.8f) * c.len;
    Vec4 v4 = Vec4(0.5f, 0.5f, -0.5f, 0.5f) * c.len;
    // The squared length is about 1 after normalising and 0 otherwise, so 0.5 separates the two
    // whatever the rounding.
    EXPECT_EQ(v3.normalized().sqrMagnitude() > 0.5f, c.unit) << c.len;
    EXPECT_EQ(v2.normalized().sqrMagnitude() > 0.5f, c.unit) << c.len;
    EXPECT_EQ(v4.normalized().sqrMagnitude() > 0.5f, c.unit) << c.len;
    if (c.unit) {
      EXPECT_EQ(v3.normalized(), dir) << c.len;
    } else {
      EXPECT_EQ(v3.normalized().sqrMagnitude(), 0.0f) << c.len;
    }
    // Changes v3 in place, so it comes after the checks on normalized(); both forms must share the
    // cutoff.
    v3.normalize();
    EXPECT_EQ(v3.sqrMagnitude() > 0.5f, c.unit) << c.len;
  }
}

TEST(Vector, EqualityIsApproximate) {
  Vec3 a(1, 2, 3);
  // 9e-6 squared is 8.1e-11, below 1e-10; the 1.1e-5 on the next line squares to 1.21e-10, above
  // it.
  EXPECT_EQ(a, Vec3(1, 2, 3.000009f));
  EXPECT_NE(a, Vec3(1, 2, 3.000011f));
  // The squared distance over all components counts: 2 * 7e-6^2 is below 1e-10, 2 * 7.2e-6^2 is not.
  EXPECT_EQ(Vec2(0, 0), Vec2(7e-6f, -7e-6f));
  EXPECT_NE(Vec2(0, 0), Vec2(7.2e-6f, -7.2e-6f));
  EXPECT_EQ(Vec4(1, 1, 1, 1), Vec4(1, 1, 1, 1.000009f));
}

TEST(Vector, LeftHandedCrossAndSignedAngle) {
  EXPECT_EQ(Vec3::cross(Vec3::up(), Vec3::forward()), Vec3::right());
  EXPECT_EQ(Vec3::cross(Vec3::forward(), Vec3::right()), Vec3::up());
  EXPECT_EQ(Vec3::cross(Vec3::right(), Vec3::up()), Vec3::forward());
  // Turning forward toward right about up is the same positive turn as a positive Y Euler angle.
  EXPECT_FLOAT_EQ(Vec3::signedAngle(Vec3::forward(), Vec3::right(), Vec3::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vec3::signedAngle(Vec3::forward(), Vec3::left(), Vec3::up()), -90.0f);
  EXPECT_FLOAT_EQ(Vec3::angle(Vec3::forward(), Vec3(0, 1, 1)), 45.0f);
  // A zero vector has no direction; the result is defined as 0, not NaN.
  EXPECT_EQ(Vec3::angle(Vec3::zero(), Vec3::up()), 0.0f);
  EXPECT_FLOAT_EQ(Vec2::signedAngle(Vec2::right(), Vec2::up()), 90.0f);
  EXPECT_FLOAT_EQ(Vec2::signedAngle(Vec2::up(), Vec2::right()), -90.0f);
}

TEST(Vector, ProjectionReflectionAndStepping) {
  Vec3 v(3, 4, 5);
  EXPECT_EQ(Vec3::project(v, Vec3(0, 2, 0)), Vec3(0, 4, 0));
  EXPECT_EQ(Vec3::projectOnPlane(v, Vec3::up()), Vec3(3, 0, 5));
  // Projecting on a zero vector gives zero where a plain division by its squared length would give
  // NaN.
  EXPECT_EQ(Vec3::project(v, Vec3::zero()), Vec3::zero());
  EXPECT_EQ(Vec3::reflect(Vec3(1, -1, 0), Vec3::up()), Vec3(1, 1, 0));
  EXPECT_EQ(Vec3::moveTowards(Vec3::zero(), Vec3(10, 0, 0), 3), Vec3(3, 0, 0));
  // The step of 3 exceeds the distance of 1, so the result stops at the target.
  EXPECT_EQ(Vec3::moveTowards(Vec3::zero(), Vec3(1, 0, 0), 3), Vec3(1, 0, 0));
  EXPECT_EQ(Vec3::clampMagnitude(Vec3(0, 30, 40), 5), Vec3(0, 3, 4));
  // The factor 2 is clamped to 1 here, while lerpUnclamped runs on past the end.
  EXPECT_EQ(Vec3::lerp(Vec3::zero(), Vec3::one(), 2), Vec3::one());
  EXPECT_EQ(Vec3::lerpUnclamped(Vec3::zero(), Vec3::one(), 2), Vec3(2, 2, 2));
  EXPECT_EQ(Vec3::fromVec2(Vec2(1, 2)), Vec3(1, 2, 0));
  EXPECT_EQ(Vec3(1, 2, 3).xy(), Vec2(1, 2));
  Vec3 w(7, 8, 9);
  w[1] = -1;
  EXPECT_EQ(w, Vec3(7, -1, 9));
  EXPECT_EQ(w[2], 9.0f);
}

}  // namespace
}  // namespace plat
