/*
 * Computes easing progress from an elapsed fraction and translates between curves and their names.
 * Evaluation settles the two ends first and then picks a formula, with shared helpers for the
 * power and bounce families. Parsing and naming both search one table, so they agree on spelling.
 */
#include "platform/tween/Easing.h"

#include <cctype>
#include <cmath>
#include <string>

namespace plat {

namespace {

constexpr float kPi = 3.14159265358979f;
constexpr float kBack = 1.70158f;              // overshoot of the back curves (about 10%)
constexpr float kBackInOut = kBack * 1.525f;

// Four parabolas, the last three with low points at 0.75, 0.9375 and 0.984375, joined where they
// reach 1. For t = 0.5 the second applies: t becomes about -0.045 and the result is 0.765625.
float outBounce(float t) {
  constexpr float n = 7.5625f, d = 2.75f;
  if (t < 1.0f / d) return n * t * t;
  if (t < 2.0f / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
  if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
  t -= 2.625f / d;
  return n * t * t + 0.984375f;
}

float powi(float b, int n) {
  float r = 1;
  for (int i = 0; i < n; ++i) r *= b;
  return r;
}

float inPow(float t, int n) { return powi(t, n); }
float outPow(float t, int n) { return 1 - powi(1 - t, n); }
float inOutPow(float t, int n) {
  return t < 0.5f ? powi(2, n - 1) * powi(t, n) : 1 - powi(-2 * t + 2, n) / 2;
}

struct NamedEase {
  const char* name;
  Ease ease;
};

// A new curve needs a row here as well as a case in evaluate(); without the row, parse() rejects
// it and name() returns "Unknown".
constexpr NamedEase kNames[] = {
    {"Linear", Ease::Linear},
    {"InQuad", Ease::InQuad},       {"OutQuad", Ease::OutQuad},       {"InOutQuad", Ease::InOutQuad},
    {"InCubic", Ease::InCubic},     {"OutCubic", Ease::OutCubic},     {"InOutCubic", Ease::InOutCubic},
    {"InQuart", Ease::InQuart},     {"OutQuart", Ease::OutQuart},     {"InOutQuart", Ease::InOutQuart},
    {"InQuint", Ease::InQuint},     {"OutQuint", Ease::OutQuint},     {"InOutQuint", Ease::InOutQuint},
    {"InSine", Ease::InSine},       {"OutSine", Ease::OutSine},       {"InOutSine", Ease::InOutSine},
    {"InExpo", Ease::InExpo},       {"OutExpo", Ease::OutExpo},       {"InOutExpo", Ease::InOutExpo},
    {"InCirc", Ease::InCirc},       {"OutCirc", Ease::OutCirc},       {"InOutCirc", Ease::InOutCirc},
    {"InBack", Ease::InBack},       {"OutBack", Ease::OutBack},       {"InOutBack", Ease::InOutBack},
    {"InElastic", Ease::InElastic}, {"OutElastic", Ease::OutElastic}, {"InOutElastic", Ease::InOutElastic},
    {"InBounce", Ease::InBounce},   {"OutBounce", Ease::OutBounce},   {"InOutBounce", Ease::InOutBounce},
    {"Spring", Ease::Spring},
};

std::string lower(std::string_view s) {
  std::string r(s);
  // The unsigned char cast matters because tolower is undefined for negative values other than
  // EOF.
  for (char& c : r) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return r;
}

}  // namespace

float Easing::evaluate(Ease e, float t) {
  // Fixing the ends here makes them exact for curves whose formula only comes close, such as
  // InExpo, which would give 2^-10 at t = 0. It also keeps the square roots and the power below
  // from getting negative arguments.
  if (!(t > 0)) return 0;  // also catches NaN
  if (t >= 1) return 1;
  switch (e) {
    case Ease::Linear: return t;
    case Ease::InQuad: return inPow(t, 2);
    case Ease::OutQuad: return outPow(t, 2);
    case Ease::InOutQuad: return inOutPow(t, 2);
    case Ease::InCubic: return inPow(t, 3);
    case Ease::OutCubic: return outPow(t, 3);
    case Ease::InOutCubic: return inOutPow(t, 3);
    case Ease::InQuart: return inPow(t, 4);
    case Ease::OutQuart: return outPow(t, 4);
    case Ease::InOutQuart: return inOutPow(t, 4);
    case Ease::InQuint: return inPow(t, 5);
    case Ease::OutQuint: return outPow(t, 5);
    case Ease::InOutQuint: return inOutPow(t, 5);
    case Ease::InSine: return 1 - std::cos(t * kPi / 2);
    case Ease::OutSine: return std::sin(t * kPi / 2);
    case Ease::InOutSine: return -(std::cos(kPi * t) - 1) / 2;
    case Ease::InExpo: return std::exp2(10 * t - 10);
    case Ease::OutExpo: return 1 - std::exp2(-10 * t);
    case Ease::InOutExpo:
      return t < 0.5f ? std::exp2(20 * t - 10) / 2 : (2 - std::exp2(-20 * t + 10)) / 2;
    case Ease::InCirc: return 1 - std::sqrt(1 - t * t);
    case Ease::OutCirc: return std::sqrt(1 - (t - 1) * (t - 1));
    case Ease::InOutCirc:
      return t < 0.5f ? (1 - std::sqrt(1 - 4 * t * t)) / 2
                      : (std::sqrt(1 - (-2 * t + 2) * (-2 * t + 2)) + 1) / 2;
    // Dips below 0 before rising: t = 0.5 gives about -0.088. OutBack mirrors this with about
    // 1.088, so callers must accept progress outside 0..1.
    case Ease::InBack: return (kBack + 1) * t * t * t - kBack * t * t;
    case Ease::OutBack: {
      float u = t - 1;
      return 1 + (kBack + 1) * u * u * u + kBack * u * u;
    }
    case Ease::InOutBack: {
      // Each half runs on its own doubled time, and both formulas give 0.5 at the middle.
      float u = 2 * t;
      if (u < 1) return u * u * ((kBackInOut + 1) * u - kBackInOut) / 2;
      u -= 2;
      return (u * u * ((kBackInOut + 1) * u + kBackInOut) + 2) / 2;
    }
    case Ease::InElastic:
      return -std::exp2(10 * t - 10) * std::sin((10 * t - 10.75f) * (2 * kPi / 3));
    case Ease::OutElastic:
      return std::exp2(-10 * t) * std::sin((10 * t - 0.75f) * (2 * kPi / 3)) + 1;
    case Ease::InOutElastic: {
      // The 11.125 shift puts the sine at -1 when t = 0.5, so both halves meet at 0.5.
      const float k = 2 * kPi / 4.5f;
      return t < 0.5f ? -(std::exp2(20 * t - 10) * std::sin((20 * t - 11.125f) * k)) / 2
                      : std::exp2(-20 * t + 10) * std::sin((20 * t - 11.125f) * k) / 2 + 1;
    }
    case Ease::InBounce: return 1 - outBounce(1 - t);
    case Ease::OutBounce: return outBounce(t);
    // Each half plays a whole bounce at double speed and half height: t = 0.25 uses outBounce(0.5)
    // and gives about 0.117.
    case Ease::InOutBounce: return t < 0.5f ? (1 - outBounce(1 - 2 * t)) / 2 : (1 + outBounce(2 * t - 1)) / 2;
    case Ease::Spring:
      // A quick rise past the end value that settles back with a fading wobble.
      return (std::sin(t * kPi * (0.2f + 2.5f * t * t * t)) * std::pow(1 - t, 2.2f) + t) * (1 + 1.2f * (1 - t));
  }
  return t;
}

bool Easing::parse(std::string_view name, Ease& out) {
  std::string n = lower(name);
  // The prefix goes before the alias test, so "easeBounce" also ends up as "outbounce". A bare
  // "ease" becomes empty and matches no row.
  if (n.rfind("ease", 0) == 0) n.erase(0, 4);
  if (n == "bounce") n = "outbounce";
  for (const NamedEase& e : kNames) {
    if (lower(e.name) == n) {
      out = e.ease;
      return true;
    }
  }
  return false;
}

const char* Easing::name(Ease e) {
  for (const NamedEase& n : kNames)
    if (n.ease == e) return n.name;
  return "Unknown";
}

}  // namespace plat
