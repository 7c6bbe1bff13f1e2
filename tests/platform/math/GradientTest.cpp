// Colour gradients: blending between keys, clamping and the empty gradient.
#include <gtest/gtest.h>

#include "MathPrinters.h"
#include "platform/math/Gradient.h"

namespace plat {
namespace {

// Evaluates gradients at, between and beyond their keys, with the keys passed out of order to show
// that they get sorted.
TEST(Gradient, BlendsLinearlyBetweenSortedKeysAndHoldsTheEnds) {
  const Gradient g{{1, Color(0, 0, 1, 1)}, {0.25f, Color(1, 0, 0, 1)}, {0.75f, Color(0, 1, 0, 1)}};
  struct Case {
    float t;
    Color c;
  };
  // 0.875 lies halfway between the keys at 0.75 and 1, hence half green, half blue. Times outside
  // 0.25 to 1 hold the nearest end key.
  const Case cases[] = {{-1, {1, 0, 0, 1}},   {0, {1, 0, 0, 1}},     {0.25f, {1, 0, 0, 1}}, {0.5f, {0.5f, 0.5f, 0, 1}},
                        {0.75f, {0, 1, 0, 1}}, {0.875f, {0, 0.5f, 0.5f, 1}}, {1, {0, 0, 1, 1}}, {7, {0, 0, 1, 1}}};
  for (const Case& c : cases) EXPECT_EQ(g.evaluate(c.t), c.c) << c.t;
  EXPECT_EQ(Gradient().evaluate(0.3f), Color::white());
  EXPECT_EQ(Gradient::between(Color::black(), Color::white()).evaluate(0.5f), Color(0.5f, 0.5f, 0.5f, 1));
}

}  // namespace
}  // namespace plat
