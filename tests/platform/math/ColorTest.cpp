// Colour equality in single precision, hex text for rich-text tags, HSV.

#include <gtest/gtest.h>

#include <cmath>

#include "MathPrinters.h"

namespace plat {
namespace {

// Checks Color's comparison, text parsing and writing, HSV conversion and arithmetic against
// worked values. Equality is tolerant: it compares the sum of squared channel differences, in
// float, with a small limit, and the first test pins that limit to the exact float step. The other
// tests lean on the same operator, so their EXPECT_EQ on colours means "within that limit", not
// bit-identical.
TEST(Color, EqualityBoundaryIsComputedInSinglePrecision) {
  const float limit = 9.9999994e-11f;
  // Largest single-channel difference whose float square is below the limit, and the next float up.
  float d = 1e-5f;
  while (d * d >= limit) d = std::nextafter(d, 0.0f);
  while (std::nextafter(d, 1.0f) * std::nextafter(d, 1.0f) < limit) d = std::nextafter(d, 1.0f);
  // The loops start beside the limit and walk down, then up, so d is the last float that passes
  // and this one is the first that fails.
  float above = std::nextafter(d, 1.0f);
  EXPECT_TRUE(Color(0, 0, 0, 0) == Color(d, 0, 0, 0));
  EXPECT_FALSE(Color(0, 0, 0, 0) == Color(above, 0, 0, 0));
  EXPECT_TRUE(Color(0, 0, 0, 0) != Color(0, 0, 0, above));

  // Two channels of 7.071067557e-6: the float sum rounds up to the limit (not equal) although the
  // exact sum is below it; a double-precision comparison would wrongly call these equal.
  const float two = 7.071067557e-6f;
  // Guards the constant: the exact sum is about 9.9999993e-11, just under the limit. If it were
  // not, the next check would prove nothing about float rounding.
  ASSERT_LT(2.0 * static_cast<double>(two) * static_cast<double>(two), static_cast<double>(limit));
  EXPECT_FALSE(Color(0, 0, 0, 0) == Color(two, two, 0, 0));
  EXPECT_TRUE(Color(0, 0, 0, 0) == Color(std::nextafter(two, 0.0f), std::nextafter(two, 0.0f), 0, 0));

  EXPECT_EQ(Color(1, 0, 0), Color::red());  // three channels means opaque
  EXPECT_NE(Color(1, 0, 0, 0.5f), Color::red());
}

TEST(Color, ParsesHexAndNames) {
  struct Case { const char* text; Color expected; };
  // Short forms double their digits: #f80 reads as FF 88 00, and 0x88 is 136. Names ignore case,
  // and "Grey" is accepted for gray.
  const Case ok[] = {{"#FF0000", Color::red()},
                     {"#00ff0080", Color(0, 1, 0, 128 / 255.0f)},
                     {"#f80", Color(1, 136 / 255.0f, 0)},
                     {"#f808", Color(1, 136 / 255.0f, 0, 136 / 255.0f)},
                     {"#FFFFFF00", Color(1, 1, 1, 0)},
                     {"yellow", Color::yellow()},
                     {"Grey", Color::gray()}};
  for (const Case& c : ok) {
    Color out;
    EXPECT_TRUE(Color::fromHex(c.text, out)) << c.text;
    EXPECT_EQ(out, c.expected) << c.text;
  }
  // Only 3, 4, 6 or 8 digits after the # are valid, so 5, 7 and 10 fail, as do a missing #, a
  // non-hex digit and an unknown name.
  const char* bad[] = {"", "#", "#12345", "#1234567", "#GG0000", "FF0000", "#FF0000FF00", "purple-ish"};
  for (const char* text : bad) {
    // Preset to a known colour so that a partial write before the failure would be noticed.
    Color out = Color::cyan();
    EXPECT_FALSE(Color::fromHex(text, out)) << text;
    EXPECT_EQ(out, Color::cyan()) << "output must stay untouched for " << text;
  }
}

TEST(Color, WritesHexRoundingHalvesToEvenAndClamping) {
  EXPECT_EQ(Color::toHex(Color::red()), "#FF0000");
  EXPECT_EQ(Color::toHex(Color(1, 0.5f, 0, 0.25f), true), "#FF800040");  // 127.5 -> 128, 63.75 -> 64
  // 2 clamps to FF, -1 clamps to 00, and 0.2 * 255 = 51 = 0x33.
  EXPECT_EQ(Color::toHex(Color(2, -1, 0.2f)), "#FF0033");
  Color back;
  // These channels are whole bytes (51, 102, 153, 204), so the round trip loses nothing; 0.5 would
  // come back as 128/255.
  ASSERT_TRUE(Color::fromHex(Color::toHex(Color(0.2f, 0.4f, 0.6f, 0.8f), true), back));
  EXPECT_EQ(back, Color(0.2f, 0.4f, 0.6f, 0.8f));
}

TEST(Color, HsvRoundTrip) {
  struct Case { Color rgb; float h, s, v; };
  // Hue is a fraction of a turn. For (0.8, 0.4, 0.2) the spread is 0.6, so s = 0.6 / 0.8 = 0.75
  // and h = (0.2 / 0.6) / 6 = 20/360. Grey has no hue and reports 0.
  const Case cases[] = {{Color::red(), 0, 1, 1},           {Color::green(), 1 / 3.0f, 1, 1},
                        {Color::blue(), 2 / 3.0f, 1, 1},    {Color::magenta(), 5 / 6.0f, 1, 1},
                        {Color(0.5f, 0.5f, 0.5f), 0, 0, 0.5f}, {Color(0.8f, 0.4f, 0.2f), 20 / 360.0f, 0.75f, 0.8f}};
  for (const Case& c : cases) {
    float h, s, v;
    Color::rgbToHsv(c.rgb, h, s, v);
    EXPECT_NEAR(h, c.h, 1e-5f);
    EXPECT_NEAR(s, c.s, 1e-5f);
    EXPECT_NEAR(v, c.v, 1e-5f);
    Color back = Color::hsvToRgb(h, s, v);
    EXPECT_NEAR(back.r, c.rgb.r, 1e-5f);
    EXPECT_NEAR(back.g, c.rgb.g, 1e-5f);
    EXPECT_NEAR(back.b, c.rgb.b, 1e-5f);
  }
  EXPECT_EQ(Color::hsvToRgb(1.0f, 1, 1), Color::red());  // hue wraps
}

TEST(Color, Arithmetic) {
  EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 0.5f), Color(0.5f, 0.5f, 0.5f, 1));
  EXPECT_EQ(Color::lerp(Color::black(), Color::white(), 3), Color::white());
  EXPECT_EQ(Color::white() * Color(0.5f, 0.25f, 1, 0.5f), Color(0.5f, 0.25f, 1, 0.5f));
  // Sums are not clamped: the two opaque alphas add up to 2.
  EXPECT_EQ(Color::red() + Color::blue(), Color(1, 0, 1, 2));
  EXPECT_EQ(Color::white() * 0.5f, Color(0.5f, 0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace plat
