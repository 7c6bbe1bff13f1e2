#pragma once
// RGBA colour with float channels in 0..1, plus hex text and HSV conversions.

#include <string>
#include <string_view>

#include "platform/math/Mathf.h"

namespace plat {

struct Color {
  float r = 0.0f;  ///< red
  float g = 0.0f;  ///< green
  float b = 0.0f;  ///< blue
  float a = 0.0f;  ///< alpha (0 for a default-built colour, 1 when built from three channels)

  /// Transparent black (0, 0, 0, 0).
  constexpr Color() = default;
  /// Opaque colour (alpha 1).
  constexpr Color(float r_, float g_, float b_) : r(r_), g(g_), b(b_), a(1.0f) {}
  /// Colour with alpha.
  constexpr Color(float r_, float g_, float b_, float a_) : r(r_), g(g_), b(b_), a(a_) {}

  static constexpr Color white() { return {1, 1, 1, 1}; }                     ///< (1, 1, 1, 1)
  static constexpr Color black() { return {0, 0, 0, 1}; }                     ///< (0, 0, 0, 1)
  static constexpr Color red() { return {1, 0, 0, 1}; }                       ///< (1, 0, 0, 1)
  static constexpr Color green() { return {0, 1, 0, 1}; }                     ///< (0, 1, 0, 1)
  static constexpr Color blue() { return {0, 0, 1, 1}; }                      ///< (0, 0, 1, 1)
  static constexpr Color yellow() { return {1, 0.921568632f, 0.0156862754f, 1}; }  ///< warm yellow (255, 235, 4)
  static constexpr Color cyan() { return {0, 1, 1, 1}; }                      ///< (0, 1, 1, 1)
  static constexpr Color magenta() { return {1, 0, 1, 1}; }                   ///< (1, 0, 1, 1)
  static constexpr Color gray() { return {0.5f, 0.5f, 0.5f, 1}; }             ///< (0.5, 0.5, 0.5, 1)
  static constexpr Color clear() { return {0, 0, 0, 0}; }                     ///< (0, 0, 0, 0)

  /// Channel-wise interpolation with t clamped to [0, 1].
  static constexpr Color lerp(const Color& x, const Color& y, float t) { return lerpUnclamped(x, y, mathf::clamp01(t)); }
  /// Channel-wise interpolation, t not clamped.
  static constexpr Color lerpUnclamped(const Color& x, const Color& y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
  }
  /// Same colour with another alpha.
  constexpr Color withAlpha(float alpha) const { return {r, g, b, alpha}; }
  /// Largest of r, g, b.
  constexpr float maxColorComponent() const { return mathf::max(r, mathf::max(g, b)); }
  /// Perceived brightness (Rec. 601 weights).
  constexpr float grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }

  /// "#RRGGBB" (or "#RRGGBBAA" when withAlpha) from channels clamped to 0..1, for rich-text tags.
  static std::string toHex(const Color& c, bool withAlpha = false);
  /// Parses "#RGB", "#RGBA", "#RRGGBB", "#RRGGBBAA" or a basic colour name; false (out untouched) if invalid.
  static bool fromHex(std::string_view text, Color& out);
  /// Hue, saturation and value in 0..1 from the RGB channels.
  static void rgbToHsv(const Color& c, float& h, float& s, float& v);
  /// Opaque colour from hue (wraps), saturation and value in 0..1.
  static Color hsvToRgb(float h, float s, float v);
  /// Text "RGBA(r, g, b, a)" with three decimals, for logs.
  std::string toString() const;

  constexpr Color& operator+=(const Color& o) { r += o.r; g += o.g; b += o.b; a += o.a; return *this; }  ///< add
  constexpr Color& operator-=(const Color& o) { r -= o.r; g -= o.g; b -= o.b; a -= o.a; return *this; }  ///< subtract
  constexpr Color& operator*=(float s) { r *= s; g *= s; b *= s; a *= s; return *this; }                 ///< scale
};

constexpr Color operator+(const Color& x, const Color& y) { return {x.r + y.r, x.g + y.g, x.b + y.b, x.a + y.a}; }  ///< sum
constexpr Color operator-(const Color& x, const Color& y) { return {x.r - y.r, x.g - y.g, x.b - y.b, x.a - y.a}; }  ///< difference
constexpr Color operator*(const Color& x, const Color& y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }  ///< tint
constexpr Color operator*(const Color& x, float s) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }  ///< scaled
constexpr Color operator*(float s, const Color& x) { return {x.r * s, x.g * s, x.b * s, x.a * s}; }  ///< scaled
constexpr Color operator/(const Color& x, float s) { return {x.r / s, x.g / s, x.b / s, x.a / s}; }  ///< divided
/// Equal when the squared RGBA distance, in single precision, is below 9.9999994e-11.
constexpr bool operator==(const Color& x, const Color& y) {
  float dr = x.r - y.r, dg = x.g - y.g, db = x.b - y.b, da = x.a - y.a;
  return dr * dr + dg * dg + db * db + da * da < 9.9999994e-11f;
}
/// Negation of ==.
constexpr bool operator!=(const Color& x, const Color& y) { return !(x == y); }

}  // namespace plat
