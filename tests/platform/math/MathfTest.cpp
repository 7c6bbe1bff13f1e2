// Scalar helpers: rounding halves to even, angle wrapping, stepping.

#include <gtest/gtest.h>

#include <cfenv>
#include <climits>
#include <cmath>
#include <limits>

#include "platform/math/Mathf.h"

namespace plat {
namespace {

// Tables of inputs and expected outputs for the scalar helpers, chosen at the places where a
// simpler formula would give a different answer. They cover ties, saturation, wrap-around at the
// ends of a range, equal endpoints and negative steps. The rounding cases are repeated under the
// four floating-point rounding modes. Most checks are independent calls; the damping test is the
// one that carries state from call to call.
struct RoundCase {
  float in;
  int out;
};

class Rounding : public ::testing::TestWithParam<RoundCase> {};

TEST_P(Rounding, HalvesGoToEvenInEveryRoundingMode) {
  const RoundCase& c = GetParam();
  // The result must not follow the process-wide rounding mode.
  for (int mode : {FE_TONEAREST, FE_UPWARD, FE_DOWNWARD, FE_TOWARDZERO}) {
    // Both results are computed while the mode is changed, and the default is restored before the
    // expectations, so a failing check cannot leave later tests in another mode.
    std::fesetround(mode);
    int asInt = mathf::roundToInt(c.in);
    float asFloat = mathf::round(c.in);
    std::fesetround(FE_TONEAREST);
    EXPECT_EQ(asInt, c.out) << "mode " << mode;
    EXPECT_EQ(asFloat, static_cast<float>(c.out)) << "mode " << mode;
  }
}

// 0.49999997 and 8388609 catch rounding done as floor(x + 0.5): in float the first sum becomes 1
// and the second 8388610.
INSTANTIATE_TEST_SUITE_P(Mathf, Rounding,
                         ::testing::Values(RoundCase{0.5f, 0}, RoundCase{1.5f, 2}, RoundCase{2.5f, 2},
                                           RoundCase{3.5f, 4}, RoundCase{-0.5f, 0}, RoundCase{-1.5f, -2},
                                           RoundCase{-2.5f, -2}, RoundCase{0.49999997f, 0}, RoundCase{1.4f, 1},
                                           RoundCase{2.6f, 3}, RoundCase{-2.6f, -3}, RoundCase{8388609.0f, 8388609},
                                           RoundCase{0.0f, 0}));

TEST(Mathf, IntegerConversionsSaturateInsteadOfOverflowing) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  // Converting NaN or an out-of-range float straight to int is undefined in C++, so the helpers
  // must handle these inputs first.
  EXPECT_EQ(mathf::roundToInt(nan), 0);
  EXPECT_EQ(mathf::roundToInt(1e20f), INT_MAX);
  EXPECT_EQ(mathf::roundToInt(-1e20f), INT_MIN);
  EXPECT_EQ(mathf::floorToInt(-0.5f), -1);
  EXPECT_EQ(mathf::ceilToInt(-0.5f), 0);
  EXPECT_EQ(mathf::floorToInt(mathf::kInfinity), INT_MAX);
  EXPECT_EQ(mathf::ceilToInt(nan), 0);
}

struct AngleCase {
  float current, target, delta;
};

TEST(Mathf, DeltaAngleIsInMinus180To180) {
  // The range excludes -180 and includes 180, so a half turn is positive in both directions: 180
  // to 0 gives 180, while 0 to 181 gives -179.
  const AngleCase cases[] = {{0, 90, 90},   {0, 270, -90},  {0, 180, 180},  {180, 0, 180}, {10, 350, -20},
                             {350, 10, 20}, {0, 540, 180},  {0, -540, 180}, {720, 0, 0},   {-45, 45, 90},
                             {0, -180, 180}, {0, 181, -179}};
  for (const AngleCase& c : cases)
    EXPECT_FLOAT_EQ(mathf::deltaAngle(c.current, c.target), c.delta) << c.current << " -> " << c.target;
}

struct WrapCase {
  float t, length, repeat, pingPong;
};

TEST(Mathf, RepeatAndPingPong) {
  // repeat stays below the length, so 2 with length 2 gives 0 and -0.5 gives 1.5. pingPong has
  // twice that period: 7.5 with length 2.5 leaves 2.5 after removing 5, which is the turning
  // point.
  const WrapCase cases[] = {{0, 2, 0, 0},   {1, 2, 1, 1},  {2, 2, 0, 2},    {3, 2, 1, 1},     {4, 2, 0, 0},
                            {-1, 2, 1, 1},  {5, 2, 1, 1},  {-0.5f, 2, 1.5f, 0.5f}, {7.5f, 2.5f, 0, 2.5f}};
  for (const WrapCase& c : cases) {
    EXPECT_FLOAT_EQ(mathf::repeat(c.t, c.length), c.repeat) << c.t << " / " << c.length;
    EXPECT_FLOAT_EQ(mathf::pingPong(c.t, c.length), c.pingPong) << c.t << " / " << c.length;
  }
}

struct StepCase {
  float current, target, maxDelta, out;
};

TEST(Mathf, MoveTowardsNeverOvershoots) {
  // A negative step moves away from the target: 0 towards 10 by -1 gives -1.
  const StepCase linear[] = {{0, 10, 3, 3}, {0, 2, 3, 2}, {5, 0, 2, 3}, {1, 1, 0, 1}, {0, 10, -1, -1}};
  for (const StepCase& c : linear)
    EXPECT_FLOAT_EQ(mathf::moveTowards(c.current, c.target, c.maxDelta), c.out) << c.current << " -> " << c.target;
  // Steps go the short way round. From 350 to 10 is 20 degrees, so a step of 30 lands on the
  // target's own value, 10, not 370.
  const StepCase angular[] = {{350, 10, 5, 355}, {350, 10, 30, 10}, {10, 350, 5, 5}, {0, 180, 90, 90}};
  for (const StepCase& c : angular)
    EXPECT_FLOAT_EQ(mathf::moveTowardsAngle(c.current, c.target, c.maxDelta), c.out)
        << c.current << " -> " << c.target;
}

TEST(Mathf, LerpFamily) {
  EXPECT_FLOAT_EQ(mathf::lerp(2, 4, 1.5f), 4.0f);  // clamped
  EXPECT_FLOAT_EQ(mathf::lerpUnclamped(2, 4, 1.5f), 5.0f);
  EXPECT_FLOAT_EQ(mathf::inverseLerp(2, 4, 3), 0.5f);
  // Equal ends would divide by zero; the result is 0 instead.
  EXPECT_FLOAT_EQ(mathf::inverseLerp(2, 2, 3), 0.0f);
  EXPECT_FLOAT_EQ(mathf::lerpAngle(350, 10, 0.5f), 360.0f);  // shortest way, not wrapped
  EXPECT_FLOAT_EQ(mathf::smoothStep(0, 10, 0.5f), 5.0f);
  // 3 * 0.25^2 - 2 * 0.25^3 = 0.15625, times 10.
  EXPECT_FLOAT_EQ(mathf::smoothStep(0, 10, 0.25f), 1.5625f);
}

TEST(Mathf, ApproximatelyIsRelativeWithATinyFloor) {
  EXPECT_TRUE(mathf::approximately(1.0f, 1.0f + 1e-7f));
  EXPECT_FALSE(mathf::approximately(1.0f, 1.00001f));
  // The tolerance scales with the larger value, so 0.5 is negligible at a million while 0.00001 is
  // not at 1. Next to zero only a tiny floor remains, and 1e-30 is well above it.
  EXPECT_TRUE(mathf::approximately(1e6f, 1e6f + 0.5f));
  EXPECT_FALSE(mathf::approximately(0.0f, 1e-30f));
  EXPECT_TRUE(mathf::approximately(0.0f, mathf::kEpsilon));
  EXPECT_EQ(mathf::kEpsilon, std::nextafter(0.0f, 1.0f));
  // Zero counts as positive, so sign() does not return 0 here.
  EXPECT_EQ(mathf::sign(0.0f), 1.0f);
  EXPECT_EQ(mathf::sign(-0.0f), 1.0f);
  EXPECT_EQ(mathf::sign(-2.0f), -1.0f);
}

TEST(Mathf, PowersOfTwo) {
  struct Case { int in, next, closest; };
  // 5 is nearer to 4 than to 8. 3 and 6 lie midway between two powers, and such ties go up. Zero
  // and negative input give 0.
  const Case cases[] = {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 4, 4}, {5, 8, 4}, {6, 8, 8}, {1000, 1024, 1024},
                        {-7, 0, 0}};
  for (const Case& c : cases) {
    EXPECT_EQ(mathf::nextPowerOfTwo(c.in), c.next) << c.in;
    EXPECT_EQ(mathf::closestPowerOfTwo(c.in), c.closest) << c.in;
  }
}

TEST(Mathf, SmoothDampSettlesOnTargetWithoutOvershoot) {
  // v is the velocity that smoothDamp reads and updates, so the same variable must be passed on
  // successive calls. 200 steps of 1/60 s cover about 11 smoothing times of 0.3 s, enough to
  // settle within 0.001.
  float v = 0, x = 0;
  for (int i = 0; i < 200; ++i) {
    x = mathf::smoothDamp(x, 10, v, 0.3f, mathf::kInfinity, 1.0f / 60.0f);
    ASSERT_LE(x, 10.0f);
  }
  EXPECT_NEAR(x, 10.0f, 1e-3f);
}

}  // namespace
}  // namespace plat
