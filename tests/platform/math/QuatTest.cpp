// Rotation conventions: left-handed, Y up, Z forward; Euler order Z, then X, then Y.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "MathPrinters.h"

namespace plat {
namespace {

struct TurnCase {
  Vec3 euler;
  Vec3 input;
  Vec3 expected;
};

class EulerTurns : public ::testing::TestWithParam<TurnCase> {};

TEST_P(EulerTurns, RotatesAxesTheLeftHandedWay) {
  const TurnCase& c = GetParam();
  expectNear(Quat::euler(c.euler) * c.input, c.expected, 1e-6f);
}

INSTANTIATE_TEST_SUITE_P(
    Quat, EulerTurns,
    ::testing::Values(
        // Single axes.
        TurnCase{{0, 90, 0}, Vec3::forward(), Vec3::right()}, TurnCase{{90, 0, 0}, Vec3::forward(), Vec3::down()},
        TurnCase{{0, 0, 90}, Vec3::right(), Vec3::up()}, TurnCase{{0, -90, 0}, Vec3::forward(), Vec3::left()},
        TurnCase{{0, 180, 0}, Vec3::right(), Vec3::left()},
        // Order: Z applied before X (X first would leave right unchanged by X and then give up).
        TurnCase{{90, 0, 90}, Vec3::right(), Vec3::forward()},
        // Order: X applied before Y (Y first would leave up unchanged and then give forward).
        TurnCase{{90, 90, 0}, Vec3::up(), Vec3::right()},
        // Order: Z applied before Y (Y first would leave up unchanged and then give left).
        TurnCase{{0, 90, 90}, Vec3::up(), Vec3::forward()}));

TEST(Quat, EulerMatchesComposedAxisRotations) {
  Vec3 e(30, -50, 70);
  Quat composed = Quat::angleAxis(e.y, Vec3::up()) * Quat::angleAxis(e.x, Vec3::right()) *
                  Quat::angleAxis(e.z, Vec3::forward());
  EXPECT_EQ(Quat::euler(e), composed);
}

// Euler angles read back in single precision: degrees up to 360 keep about 3e-5
// of a degree, so a unit vector turned by the angles read back lands within a few
// float steps of where the rotation itself puts it.
constexpr float kEulerReadBackError = 8 * std::numeric_limits<float>::epsilon();

struct RoundTripCase {
  Vec3 in;
  Vec3 readBack;  // what eulerAngles() must give
};

class EulerRoundTrip : public ::testing::TestWithParam<RoundTripCase> {};

TEST_P(EulerRoundTrip, ReadsBackTheSameRotationInRange) {
  const RoundTripCase& c = GetParam();
  Quat q = Quat::euler(c.in);
  Vec3 e = q.eulerAngles();
  for (int i = 0; i < 3; ++i) {
    EXPECT_GE(e[i], 0.0f) << i;
    EXPECT_LT(e[i], 360.0f) << i;
  }
  expectNear(e, c.readBack, 2e-3f);
  EXPECT_EQ(Quat::euler(e), q) << e.x << " " << e.y << " " << e.z;
}

INSTANTIATE_TEST_SUITE_P(
    Quat, EulerRoundTrip,
    ::testing::Values(RoundTripCase{{0, 0, 0}, {0, 0, 0}}, RoundTripCase{{10, 20, 30}, {10, 20, 30}},
                      RoundTripCase{{-10, -20, -30}, {350, 340, 330}}, RoundTripCase{{350, 200, 100}, {350, 200, 100}},
                      RoundTripCase{{45, 359.5f, 0.5f}, {45, 359.5f, 0.5f}},
                      // x beyond 90 reads back as the equivalent (180 - x, y + 180, z + 180).
                      RoundTripCase{{120, 0, 0}, {60, 180, 180}},
                      // Near the poles: still the plain angles.
                      RoundTripCase{{89.5f, 30, 40}, {89.5f, 30, 40}}, RoundTripCase{{-89.5f, 30, 40}, {270.5f, 30, 40}},
                      // At the poles Y and Z turn about the same axis: Z folds into Y.
                      RoundTripCase{{90, 30, 0}, {90, 30, 0}}, RoundTripCase{{90, 30, 40}, {90, 350, 0}},
                      RoundTripCase{{270, 10, 20}, {270, 30, 0}},
                      // Tiny negative angles must not read back as 360.
                      RoundTripCase{{0, -1e-6f, 0}, {0, 0, 0}}));

TEST(Quat, EulerRoundTripsOverAGridIncludingNearPoleAngles) {
  const float xs[] = {-90.0f, -89.99f, -60, 0, 33, 89.99f, 90.0f, 135, 269.999f, 300};
  for (float x : xs)
    for (float y = -180; y <= 180; y += 45)
      for (float z = -170; z <= 190; z += 60) {
        Quat q = Quat::euler(x, y, z);
        Vec3 e = q.eulerAngles();
        ASSERT_TRUE(e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360);
        Vec3 probe(0.3f, -0.5f, 0.8f);
        // Compare the action on a vector: looser than ==, and meaningful near the poles.
        expectNear(Quat::euler(e) * probe, q * probe, kEulerReadBackError);
      }
}

TEST(Quat, EulerReadBackNextToThePolesKeepsSinglePrecision) {
  // Pitches within a twentieth of a degree of straight up or down, and a little further.
  const float offsets[] = {0, 1e-5f, 1e-4f, 1e-3f, 0.005f, 0.01f, 0.02f, 0.05f, 0.1f, 0.5f};
  const Vec3 probes[] = {Vec3::right(), Vec3::up(), Vec3::forward(), Vec3(0.6f, -0.48f, 0.64f)};
  float worst = 0;
  for (float pole : {90.0f, -90.0f, 270.0f})
    for (float offset : offsets)
      for (float sign : {1.0f, -1.0f})
        for (float y = -175; y <= 180; y += 35)
          for (float z = -170; z <= 180; z += 50) {
            const Quat q = Quat::euler(pole + sign * offset, y, z);
            const Vec3 e = q.eulerAngles();
            ASSERT_TRUE(e.x >= 0 && e.x < 360 && e.y >= 0 && e.y < 360 && e.z >= 0 && e.z < 360);
            const Quat back = Quat::euler(e);
            for (const Vec3& p : probes) worst = std::max(worst, (back * p - q * p).magnitude());
          }
  EXPECT_LT(worst, kEulerReadBackError) << worst;
}

// Double-precision references for the single-precision rotation math.
struct QuatD {
  double x, y, z, w;
};

QuatD eulerReference(const Vec3& deg) {
  const double k = 3.14159265358979323846 / 360.0;
  const double hx = deg.x * k, hy = deg.y * k, hz = deg.z * k;
  const double sx = std::sin(hx), cx = std::cos(hx), sy = std::sin(hy), cy = std::cos(hy), sz = std::sin(hz),
               cz = std::cos(hz);
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz, cy * cx * cz + sy * sx * sz};
}

QuatD slerpReference(const Quat& a, Quat b, double t) {
  double d = static_cast<double>(a.x) * b.x + static_cast<double>(a.y) * b.y + static_cast<double>(a.z) * b.z +
             static_cast<double>(a.w) * b.w;
  if (d < 0) {
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  const double th = std::acos(std::min(d, 1.0)), s = std::sin(th);
  const double wa = s < 1e-12 ? 1 - t : std::sin((1 - t) * th) / s, wb = s < 1e-12 ? t : std::sin(t * th) / s;
  QuatD q{wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w};
  const double m = std::sqrt(q.x * q.x + q.y * q.y + q.z * q.z + q.w * q.w);
  return {q.x / m, q.y / m, q.z / m, q.w / m};
}

// Largest component difference, comparing q with r or -r (the same rotation).
double worstComponent(const Quat& q, const QuatD& r) {
  const double same = std::max({std::fabs(q.x - r.x), std::fabs(q.y - r.y), std::fabs(q.z - r.z), std::fabs(q.w - r.w)});
  const double flip = std::max({std::fabs(q.x + r.x), std::fabs(q.y + r.y), std::fabs(q.z + r.z), std::fabs(q.w + r.w)});
  return std::min(same, flip);
}

TEST(Quat, SinglePrecisionEulerStaysWithinFloatStepsOfDouble) {
  // Angles of a turn or two (within a few float steps) and the many turns an endless rotation
  // tween reaches (within the precision of the float angle itself).
  struct Range {
    float from, to, step;
    double tolerance;
  };
  const Range ranges[] = {{-720, 720, 37.3f, 1e-6}, {-1.0f, 1.0f, 0.173f, 3e-7}, {3600, 36000, 3277.7f, 1e-4}};
  for (const Range& r : ranges)
    for (float x = r.from; x <= r.to; x += r.step)
      for (float y = r.from; y <= r.to; y += r.step * 1.7f)
        for (float z = r.from; z <= r.to; z += r.step * 2.3f) {
          const Vec3 e(x, y, z);
          const Quat q = Quat::euler(e);
          ASSERT_LT(worstComponent(q, eulerReference(e)), r.tolerance) << e.x << " " << e.y << " " << e.z;
          ASSERT_NEAR(Quat::dot(q, q), 1.0f, 1e-6f);
        }
}

TEST(Quat, SinglePrecisionSlerpKeepsEndsMidpointAndArc) {
  struct Pair {
    Vec3 a, b;
  };
  // Far apart, opposite signs, a half turn, and pairs beside the linear-blend threshold (about 3.6 degrees).
  const Pair pairs[] = {{{10, 20, 30}, {-40, 100, 5}}, {{0, 0, 0}, {0, 179.9f, 0}}, {{0, 0, 0}, {0, 0, 180}},
                        {{5, 5, 5}, {5, 5, 8.7f}},     {{5, 5, 5}, {5, 5, 8.5f}},   {{0, 0, 0}, {0, 0.01f, 0}},
                        {{80, 0, 0}, {-80, 0, 0}},     {{0, 350, 0}, {0, 10, 0}}};
  const float ts[] = {0.0f, 0.25f, 0.5f, 0.75f, 1.0f, -0.5f, 1.5f};
  for (const Pair& p : pairs) {
    const Quat a = Quat::euler(p.a), b = Quat::euler(p.b);
    const float total = Quat::angle(a, b);
    for (float t : ts) {
      const Quat q = Quat::slerpUnclamped(a, b, t);
      // Beside the threshold the linear blend departs a little from the arc when extrapolating.
      const double tolerance = t >= 0 && t <= 1 ? 2e-6 : 1e-5;
      EXPECT_LT(worstComponent(q, slerpReference(a, b, t)), tolerance) << p.a.x << " " << p.b.x << " t " << t;
      if (t >= 0 && t <= 1) {
        EXPECT_NEAR(Quat::angle(a, q), total * t, 2e-2f) << t;
      }
    }
    EXPECT_LT(worstComponent(Quat::slerpUnclamped(a, b, 0), {a.x, a.y, a.z, a.w}), 1e-6);
    EXPECT_LT(worstComponent(Quat::slerpUnclamped(a, b, 1), {b.x, b.y, b.z, b.w}), 1e-6);
  }
}

TEST(Quat, LookRotation) {
  EXPECT_EQ(Quat::lookRotation(Vec3::forward()), Quat::identity());
  EXPECT_EQ(Quat::lookRotation(Vec3::right()), Quat::euler(0, 90, 0));
  EXPECT_EQ(Quat::lookRotation(Vec3::down(), Vec3::forward()), Quat::euler(90, 0, 0));

  Vec3 f = Vec3(1, 2, 3).normalized();
  Vec3 up(0.2f, 1, -0.1f);
  Quat q = Quat::lookRotation(f, up);
  expectNear(q * Vec3::forward(), f, 1e-5f);
  EXPECT_NEAR(Vec3::dot(q * Vec3::right(), up), 0.0f, 1e-5f);  // right is perpendicular to the given up
  EXPECT_GT(Vec3::dot(q * Vec3::up(), up), 0.0f);               // and local up leans toward it

  // Forward parallel to up still faces forward; a zero forward gives identity.
  expectNear(Quat::lookRotation(Vec3::up()) * Vec3::forward(), Vec3::up(), 1e-5f);
  EXPECT_EQ(Quat::lookRotation(Vec3::zero()), Quat::identity());
}

TEST(Quat, FromToRotationIncludingOppositeDirections) {
  struct Case { Vec3 from, to; };
  const Case cases[] = {{Vec3::forward(), Vec3::right()}, {Vec3(1, 2, 3), Vec3(-2, 0.5f, 1)},
                        {Vec3::right(), Vec3::left()}, {Vec3::up(), Vec3::down()}, {Vec3::up(), Vec3::up() * 3.0f}};
  for (const Case& c : cases) expectNear(Quat::fromToRotation(c.from, c.to) * c.from.normalized(), c.to.normalized(), 1e-5f);
}

TEST(Quat, InverseSlerpAndRotateTowards) {
  Quat a = Quat::euler(10, 20, 30), b = Quat::euler(-40, 100, 5);
  EXPECT_EQ(Quat::inverse(a) * a, Quat::identity());
  EXPECT_EQ(Quat::slerp(a, b, 0), a);
  EXPECT_EQ(Quat::slerp(a, b, 1), b);
  EXPECT_EQ(Quat::slerp(a, b, 2), b);  // clamped
  float total = Quat::angle(a, b);
  EXPECT_NEAR(Quat::angle(a, Quat::slerp(a, b, 0.25f)), total * 0.25f, 1e-2f);
  // slerp takes the short way even when b is given with the opposite sign
  Quat negB(-b.x, -b.y, -b.z, -b.w);
  EXPECT_NEAR(Quat::angle(a, Quat::slerp(a, negB, 0.5f)), total * 0.5f, 1e-2f);
  EXPECT_NEAR(Quat::angle(a, Quat::rotateTowards(a, b, 10)), 10.0f, 1e-2f);
  EXPECT_EQ(Quat::rotateTowards(a, b, 1000), b);
}

TEST(Quat, AngleAxisRoundTrip) {
  Quat q = Quat::angleAxis(75, Vec3(1, 1, 0));
  float deg;
  Vec3 axis;
  q.toAngleAxis(deg, axis);
  EXPECT_NEAR(deg, 75.0f, 1e-3f);
  expectNear(axis, Vec3(1, 1, 0).normalized(), 1e-5f);
  EXPECT_EQ(Quat::angleAxis(30, Vec3::zero()), Quat::identity());
}

}  // namespace
}  // namespace plat
