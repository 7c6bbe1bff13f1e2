// Random sources: reproducible sequences, integer ranges without the top,
// float ranges with both ends, saved and restored state, the game's own generator.
#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <map>
#include <set>
#include <vector>

#include "platform/base/LogCapture.h"
#include "platform/base/RandomSource.h"
#include "platform/base/SimpleRandom.h"

namespace plat {
namespace {

// Fixes the behaviour of two random generators by drawing many values from chosen seeds and
// checking bounds, counts and repeatability. Sequences are compared through draws(), which
// advances the source it is given, so a test that wants the same draw twice saves state() first
// and puts it back with setState(). The SimpleRandom tests at the end also count logged errors,
// which tell a harmless empty range from a wrong one.
std::vector<uint32_t> draws(RandomSource& r, int n) {
  std::vector<uint32_t> v;
  for (int i = 0; i < n; ++i) v.push_back(r.nextU32());
  return v;
}

TEST(RandomSourceTest, SameSeedSameSequenceAndStateRestores) {
  // b starts from another seed, so the match shows that seed() replaces the whole state just as
  // the constructor sets it.
  RandomSource a(42), b(7);
  b.seed(42);
  EXPECT_EQ(draws(a, 100), draws(b, 100));
  RandomSource c(43);
  EXPECT_NE(draws(a, 10), draws(c, 10));

  // By now a has made 110 draws, so this restores a point in mid-sequence and not merely the seed.
  const RandomSource::State saved = a.state();
  const auto first = draws(a, 20);
  a.setState(saved);
  EXPECT_EQ(draws(a, 20), first);

  RandomSource z;
  z.setState({0, 0, 0, 0});  // would stick at zero forever
  EXPECT_NE(draws(z, 4), (std::vector<uint32_t>{0, 0, 0, 0}));
}

TEST(RandomSourceTest, IntegerRangeCoversAllValuesButTheTop) {
  struct Case { int min, max; };
  // The cases include a range with one possible value and ranges touching both ends of int. The
  // widest holds 7 values, so 2000 draws give each about 285 hits.
  for (Case c : {Case{0, 2}, Case{-3, 4}, Case{5, 6}, Case{INT_MIN, INT_MIN + 3}, Case{INT_MAX - 2, INT_MAX}}) {
    RandomSource r(99);
    std::set<int> seen;
    for (int i = 0; i < 2000; ++i) {
      const int v = r.range(c.min, c.max);
      ASSERT_GE(v, c.min);
      ASSERT_LT(v, c.max);
      seen.insert(v);
    }
    // The top is left out, so the count is the plain difference: -3 to 4 gives 4 - -3 = 7 values.
    EXPECT_EQ(static_cast<long long>(seen.size()), static_cast<long long>(c.max) - c.min) << c.min << ".." << c.max;
  }
}

TEST(RandomSourceTest, FullIntegerSpanStaysInRange) {
  RandomSource r(5);
  bool negative = false, positive = false;
  for (int i = 0; i < 1000; ++i) {
    // The width of this span does not fit in an int, so a signed subtraction of the bounds would
    // overflow.
    const int v = r.range(INT_MIN, INT_MAX);
    ASSERT_LT(v, INT_MAX);
    negative |= v < 0;
    positive |= v > 0;
  }
  EXPECT_TRUE(negative && positive);
}

TEST(RandomSourceTest, EmptyOrReversedRangeGivesMin) {
  RandomSource r(1);
  const auto before = r.state();
  EXPECT_EQ(r.range(3, 3), 3);
  EXPECT_EQ(r.range(5, -5), 5);
  EXPECT_EQ(r.state(), before);  // no draw consumed
  // This comes after the state comparison, so nothing is claimed about whether an empty float
  // range uses up a draw.
  EXPECT_EQ(r.range(2.5f, 2.5f), 2.5f);
}

// These seeds and offsets reach the extreme 24-bit draws; found by search.
TEST(RandomSourceTest, FloatRangesReachBothEndsExactly) {
  RandomSource r(88);
  // Skips to just before the extreme draw. Each check below rewinds to that point, since any draw
  // moves the source past it.
  for (int i = 0; i < 17496; ++i) r.value();
  const auto atTop = r.state();
  EXPECT_EQ(r.value(), 1.0f);
  r.setState(atTop);
  EXPECT_EQ(r.range(2.0f, 5.0f), 5.0f);
  r.setState(atTop);
  // Neither bound has an exact float form, so equality asks for the end itself and not a rounded
  // neighbour.
  EXPECT_EQ(r.range(-0.3f, 0.7f), 0.7f);

  r.seed(78);
  for (int i = 0; i < 17263; ++i) r.value();
  const auto atBottom = r.state();
  EXPECT_EQ(r.value(), 0.0f);
  r.setState(atBottom);
  EXPECT_EQ(r.range(2.0f, 5.0f), 2.0f);
}

TEST(RandomSourceTest, FloatValuesStayInsideAndSpreadOut) {
  RandomSource r(3);
  int low = 0, high = 0;
  for (int i = 0; i < 10000; ++i) {
    const float v = r.value();
    ASSERT_GE(v, 0.0f);
    ASSERT_LE(v, 1.0f);
    const float w = r.range(-0.3f, 0.7f);
    ASSERT_GE(w, -0.3f);
    ASSERT_LE(w, 0.7f);
    // Reversed float bounds still span the interval between them, while a reversed integer range
    // gives its first argument.
    const float rev = r.range(4.0f, 1.0f);
    ASSERT_GE(rev, 1.0f);
    ASSERT_LE(rev, 4.0f);
    if (v < 0.1f) ++low;
    if (v > 0.9f) ++high;
  }
  // An even spread puts about 1000 of the 10000 values in each outer tenth; 800 leaves room for
  // chance.
  EXPECT_GT(low, 800);
  EXPECT_GT(high, 800);
}

TEST(RandomSourceTest, SpherePointsAreInsideOrOnTheSurface) {
  RandomSource r(11);
  for (int i = 0; i < 1000; ++i) {
    const auto p = r.insideUnitSphere();
    // The squared length is enough against a limit of 1. The surface points below need a tolerance
    // because their length is rounded.
    ASSERT_LE(p[0] * p[0] + p[1] * p[1] + p[2] * p[2], 1.0f);
    const auto q = r.onUnitSphere();
    ASSERT_NEAR(std::sqrt(q[0] * q[0] + q[1] * q[1] + q[2] * q[2]), 1.0f, 1e-5f);
    const auto c = r.insideUnitCircle();
    ASSERT_LE(c[0] * c[0] + c[1] * c[1], 1.0f);
  }
}

TEST(SimpleRandomTest, SeededSequencesRepeatAndBoundsHold) {
  SimpleRandom a(2024), b(2024), c(2025);
  std::vector<int> va, vb, vc;
  for (int i = 0; i < 50; ++i) {
    va.push_back(a.next());
    vb.push_back(b.next());
    vc.push_back(c.next());
  }
  EXPECT_EQ(va, vb);
  EXPECT_NE(va, vc);

  SimpleRandom r(7);
  std::map<int, int> counts;
  for (int i = 0; i < 3000; ++i) {
    ASSERT_GE(r.next(), 0);
    const int k = r.next(3);
    ASSERT_TRUE(k >= 0 && k < 3);
    const int m = r.next(-2, 1);
    ASSERT_TRUE(m >= -2 && m < 1);
    ++counts[m];
    const double d = r.nextDouble();
    ASSERT_GE(d, 0.0);
    ASSERT_LT(d, 1.0);
  }
  // The bounds -2 and 1 allow -2, -1 and 0, each expected about 1000 times in 3000 draws.
  EXPECT_EQ(counts.size(), 3u);
  for (auto& [v, n] : counts) EXPECT_GT(n, 800) << v;
}

TEST(SimpleRandomTest, DegenerateBoundsReturnTheLowEnd) {
  SimpleRandom r(1);
  LogCapture cap;
  // A zero or equal bound is a valid empty range and logs nothing. The two calls after the first
  // count have a bound below the low end and log one error each.
  EXPECT_EQ(r.next(0), 0);
  EXPECT_EQ(r.next(4, 4), 4);
  EXPECT_EQ(cap.count(LogLevel::Error), 0);
  EXPECT_EQ(r.next(-5), 0);
  EXPECT_EQ(r.next(9, 2), 9);
  EXPECT_EQ(cap.count(LogLevel::Error), 2);
}

TEST(SimpleRandomTest, ClockSeededGeneratorsDiffer) {
  // The two are built back to back, when a clock may well read the same, and must still differ.
  SimpleRandom a, b;
  std::vector<uint32_t> va, vb;
  for (int i = 0; i < 4; ++i) {
    va.push_back(a.nextU32());
    vb.push_back(b.nextU32());
  }
  EXPECT_NE(va, vb);
}

}  // namespace
}  // namespace plat
