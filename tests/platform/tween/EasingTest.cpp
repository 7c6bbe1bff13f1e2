// Easing curves: reference values at fixed points, and names as tables write them.
#include <gtest/gtest.h>

#include "platform/tween/Easing.h"

namespace plat {
namespace {

// Checks the easing curves against a table of known values and the parser against names in several
// spellings. Both curve tests walk the same kCases table, so one new row there gives a curve its
// value, end-point and clamping checks. The table holds just the inner points at 0.25 and 0.5,
// since the ends are 0 and 1 for all its curves.
struct EaseCase {
  Ease ease;
  float at25;
  float at50;
};

// Reference values of the standard curves (and the spring) at 0.25 and 0.5.
const EaseCase kCases[] = {
    {Ease::InQuad, 0.062500f, 0.250000f},     {Ease::OutQuad, 0.437500f, 0.750000f},
    {Ease::InOutQuad, 0.125000f, 0.500000f},  {Ease::InCubic, 0.015625f, 0.125000f},
    {Ease::OutCubic, 0.578125f, 0.875000f},   {Ease::InOutCubic, 0.062500f, 0.500000f},
    {Ease::InSine, 0.076120f, 0.292893f},     {Ease::OutSine, 0.382683f, 0.707107f},
    {Ease::InOutSine, 0.146447f, 0.500000f},  {Ease::InExpo, 0.005524f, 0.031250f},
    {Ease::OutExpo, 0.823223f, 0.968750f},    {Ease::InOutExpo, 0.015625f, 0.500000f},
    {Ease::InBack, -0.064137f, -0.087698f},   {Ease::OutBack, 0.817410f, 1.087697f},
    {Ease::InOutBack, -0.099682f, 0.500000f}, {Ease::InElastic, -0.005524f, -0.015625f},
    {Ease::OutElastic, 0.911612f, 1.015625f}, {Ease::InOutElastic, 0.011969f, 0.500000f},
    {Ease::InBounce, 0.027344f, 0.234375f},   {Ease::OutBounce, 0.472656f, 0.765625f},
    {Ease::InOutBounce, 0.117188f, 0.500000f}, {Ease::Spring, 0.663337f, 1.051016f},
    {Ease::Linear, 0.25f, 0.5f},
};

// The ends are compared more strictly than the inner points, because a tween must land on its
// target. The tolerance of 2e-5 leaves room for the six decimals of the table.
TEST(Easing, EachCurveMatchesItsReferenceValues) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(Easing::name(c.ease));
    EXPECT_FLOAT_EQ(Easing::evaluate(c.ease, 0.0f), 0.0f);
    EXPECT_NEAR(Easing::evaluate(c.ease, 0.25f), c.at25, 2e-5f);
    EXPECT_NEAR(Easing::evaluate(c.ease, 0.5f), c.at50, 2e-5f);
    EXPECT_FLOAT_EQ(Easing::evaluate(c.ease, 1.0f), 1.0f);
  }
}

// Curves that overshoot inside the range, such as OutBack with 1.087697 at 0.5, must still give
// exactly the end values outside it.
TEST(Easing, OutsideTheUnitRangeClampsToTheEnds) {
  for (const EaseCase& c : kCases) {
    SCOPED_TRACE(Easing::name(c.ease));
    EXPECT_FLOAT_EQ(Easing::evaluate(c.ease, -0.5f), 0.0f);
    EXPECT_FLOAT_EQ(Easing::evaluate(c.ease, 1.5f), 1.0f);
  }
}

// The "ease" prefix is optional and case does not matter: "InOutElastic" and "EASEINEXPO" both
// parse. A bare "bounce" means the Out form.
TEST(Easing, ParsesTableNamesAndRejectsUnknownOnes) {
  const std::pair<const char*, Ease> names[] = {
      {"spring", Ease::Spring},           {"easeOutBack", Ease::OutBack},   {"easeInOutSine", Ease::InOutSine},
      {"easeInOutQuad", Ease::InOutQuad}, {"easeOutQuad", Ease::OutQuad},   {"linear", Ease::Linear},
      {"easeOutBounce", Ease::OutBounce}, {"bounce", Ease::OutBounce},      {"InOutElastic", Ease::InOutElastic},
      {"EASEINEXPO", Ease::InExpo},       {"easeInCirc", Ease::InCirc},
  };
  for (const auto& [name, ease] : names) {
    Ease e = Ease::Linear;
    EXPECT_TRUE(Easing::parse(name, e)) << name;
    EXPECT_EQ(e, ease) << name;
  }
  // Starts as a value that is not the Linear default, so a parser that resets its output on
  // failure would be caught. An empty name counts as unknown.
  Ease untouched = Ease::InBack;
  EXPECT_FALSE(Easing::parse("easeSideways", untouched));
  EXPECT_FALSE(Easing::parse("", untouched));
  EXPECT_EQ(untouched, Ease::InBack);
}

}  // namespace
}  // namespace plat
