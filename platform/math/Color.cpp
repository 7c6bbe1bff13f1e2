/*
 * Converts colours to and from hex text and HSV, and formats them for logs. fromHex treats text
 * without a leading "#" as a name and anything else as digits, and writes its result only on
 * success. Both HSV functions use a hue of 0..1 split into six sectors; alpha is not carried
 * through them.
 */
#include "platform/math/Color.h"

#include <cmath>
#include <cstdio>

namespace plat {

namespace {

int hexDigit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  if (c >= 'A' && c <= 'F') return c - 'A' + 10;
  return -1;
}

// Channel 0..1 to a byte, rounding to nearest.
int toByte(float v) { return mathf::roundToInt(mathf::clamp01(v) * 255.0f); }

// Only a is lowered, so b must already be lower case, as the names in kNames are.
bool equalsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i] >= 'A' && a[i] <= 'Z' ? static_cast<char>(a[i] - 'A' + 'a') : a[i];
    if (x != b[i]) return false;
  }
  return true;
}

}  // namespace

// Each channel becomes two digits: 0.2 scales to 51 and prints as "33".
std::string Color::toHex(const Color& c, bool withAlpha) {
  char buf[16];
  if (withAlpha)
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X%02X", toByte(c.r), toByte(c.g), toByte(c.b), toByte(c.a));
  else
    std::snprintf(buf, sizeof buf, "#%02X%02X%02X", toByte(c.r), toByte(c.g), toByte(c.b));
  return buf;
}

bool Color::fromHex(std::string_view text, Color& out) {
  if (text.empty()) return false;
  if (text[0] != '#') {
    // Names accepted in rich-text colour tags.
    struct Named { const char* name; Color c; };
    static constexpr Named kNames[] = {
        {"red", red()},       {"green", green()}, {"blue", blue()},       {"white", white()},
        {"black", black()},   {"yellow", yellow()}, {"cyan", cyan()},     {"magenta", magenta()},
        {"gray", gray()},     {"grey", gray()},   {"clear", clear()},
    };
    for (const Named& n : kNames) {
      if (equalsIgnoreCase(text, n.name)) {
        out = n.c;
        return true;
      }
    }
    return false;
  }
  std::string_view h = text.substr(1);
  int v[8] = {0, 0, 0, 0, 0, 0, 15, 15};  // alpha defaults to opaque
  // The bound of 8 protects v from longer text, whose length the switch then rejects, as it does a
  // lone "#".
  for (size_t i = 0; i < h.size() && i < 8; ++i) {
    v[i] = hexDigit(h[i]);
    if (v[i] < 0) return false;
  }
  Color c;
  switch (h.size()) {
    case 3:
    case 4:  // one digit per channel, repeated: "#F80" == "#FF8800"
      // Multiplying by 17 repeats a digit: 8 becomes 136, which is 0x88, and 15 becomes 255.
      c = {v[0] * 17 / 255.0f, v[1] * 17 / 255.0f, v[2] * 17 / 255.0f, h.size() == 4 ? v[3] * 17 / 255.0f : 1.0f};
      break;
    case 6:
    case 8:
      c = {(v[0] * 16 + v[1]) / 255.0f, (v[2] * 16 + v[3]) / 255.0f, (v[4] * 16 + v[5]) / 255.0f,
           h.size() == 8 ? (v[6] * 16 + v[7]) / 255.0f : 1.0f};
      break;
    default:
      return false;
  }
  out = c;
  return true;
}

void Color::rgbToHsv(const Color& c, float& h, float& s, float& v) {
  float mx = c.maxColorComponent();
  float mn = mathf::min(c.r, mathf::min(c.g, c.b));
  float d = mx - mn;
  v = mx;
  s = mx > 0.0f ? d / mx : 0.0f;
  // Greys have no hue; returning here also avoids dividing by zero below.
  if (d <= 0.0f) {
    h = 0.0f;
    return;
  }
  float hh;
  // The largest channel picks the base 0, 2 or 4, and the other two shift it by up to one. Orange
  // (1, 0.5, 0) gives 0.5, so a hue of about 0.083.
  if (mx == c.r) hh = (c.g - c.b) / d;
  else if (mx == c.g) hh = 2.0f + (c.b - c.r) / d;
  else hh = 4.0f + (c.r - c.g) / d;
  hh /= 6.0f;
  // Reds leaning to blue come out negative: (1, 0, 0.5) gives about -0.083, which wraps to 0.917.
  if (hh < 0.0f) hh += 1.0f;
  // Adding 1 to a tiny negative can round to exactly 1, the same hue as 0.
  h = hh >= 1.0f ? 0.0f : hh;
}

Color Color::hsvToRgb(float h, float s, float v) {
  if (s <= 0.0f) return {v, v, v, 1.0f};
  // For example, hue 0.25 scales to 1.5: sector 1, f 0.5. With s and v at 1, p is 0 and q is 0.5,
  // giving (0.5, 1, 0).
  float hh = mathf::repeat(h, 1.0f) * 6.0f;
  int sector = static_cast<int>(std::floor(hh)) % 6;
  float f = hh - std::floor(hh);
  float p = v * (1.0f - s), q = v * (1.0f - s * f), t = v * (1.0f - s * (1.0f - f));
  switch (sector) {
    case 0: return {v, t, p, 1.0f};
    case 1: return {q, v, p, 1.0f};
    case 2: return {p, v, t, 1.0f};
    case 3: return {p, q, v, 1.0f};
    case 4: return {t, p, v, 1.0f};
    default: return {v, p, q, 1.0f};
  }
}

std::string Color::toString() const {
  char buf[96];
  std::snprintf(buf, sizeof buf, "RGBA(%.3f, %.3f, %.3f, %.3f)", static_cast<double>(r), static_cast<double>(g),
                static_cast<double>(b), static_cast<double>(a));
  return buf;
}

}  // namespace plat
