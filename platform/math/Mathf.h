#pragma once
// Scalar helpers shared by the value types and the game: clamping, interpolation, angles, rounding.

#include <limits>

namespace plat::mathf {

inline constexpr float kPI = 3.14159265358979f;            ///< pi
inline constexpr float kDeg2Rad = kPI / 180.0f;            ///< degrees to radians factor
inline constexpr float kRad2Deg = 57.29578f;               ///< radians to degrees factor
inline constexpr float kEpsilon = std::numeric_limits<float>::denorm_min();  ///< smallest positive float (1.401298e-45)
inline constexpr float kInfinity = std::numeric_limits<float>::infinity();   ///< positive infinity

/// Absolute value usable in constant expressions.
constexpr float abs(float v) { return v < 0.0f ? -v : v; }
/// Smaller of two values.
constexpr float min(float a, float b) { return a < b ? a : b; }
/// Larger of two values.
constexpr float max(float a, float b) { return a > b ? a : b; }
/// v limited to [lo, hi].
constexpr float clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
/// Integer v limited to [lo, hi].
constexpr int clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
/// a + b, held at the int limits instead of overflowing.
constexpr int addSaturating(int a, int b) {
  int r = 0;
  if (!__builtin_add_overflow(a, b, &r)) return r;
  return b > 0 ? std::numeric_limits<int>::max() : std::numeric_limits<int>::min();
}
/// a * b, held at the int limits instead of overflowing.
constexpr int mulSaturating(int a, int b) {
  int r = 0;
  if (!__builtin_mul_overflow(a, b, &r)) return r;
  return (a < 0) != (b < 0) ? std::numeric_limits<int>::min() : std::numeric_limits<int>::max();
}
/// v limited to [0, 1].
constexpr float clamp01(float v) { return clamp(v, 0.0f, 1.0f); }
/// a + (b - a) * t with t clamped to [0, 1].
constexpr float lerp(float a, float b, float t) { return a + (b - a) * clamp01(t); }
/// a + (b - a) * t, t not clamped.
constexpr float lerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
/// Where v lies between a and b as a fraction in [0, 1]; 0 when a == b.
constexpr float inverseLerp(float a, float b, float v) { return a != b ? clamp01((v - a) / (b - a)) : 0.0f; }
/// Hermite ease between from and to for t in [0, 1].
constexpr float smoothStep(float from, float to, float t) {
  t = clamp01(t);
  t = -2.0f * t * t * t + 3.0f * t * t;
  return to * t + from * (1.0f - t);
}
/// 1 for values >= 0, -1 otherwise.
constexpr float sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
/// True when a and b differ by less than a relative 1e-6 (or 8 * kEpsilon near zero).
constexpr bool approximately(float a, float b) {
  return abs(b - a) < max(1e-6f * max(abs(a), abs(b)), kEpsilon * 8.0f);
}

/// t wrapped into [0, length).
float repeat(float t, float length);
/// t bouncing between 0 and length.
float pingPong(float t, float length);
/// Shortest signed difference target - current in degrees, in (-180, 180].
float deltaAngle(float current, float target);
/// Interpolates angles in degrees along the shortest way, t clamped.
float lerpAngle(float a, float b, float t);
/// Moves current toward target by at most maxDelta (negative maxDelta moves away).
float moveTowards(float current, float target, float maxDelta);
/// moveTowards for angles in degrees, wrapping around 360.
float moveTowardsAngle(float current, float target, float maxDelta);
/// Critically damped approach of current to target; updates velocity.
float smoothDamp(float current, float target, float& velocity, float smoothTime, float maxSpeed, float deltaTime);
/// Nearest value with halves sent to even (independent of the floating-point rounding mode).
float round(float v);
/// Nearest integer, halves to even; NaN gives 0, out-of-range values saturate.
int roundToInt(float v);
/// Largest integer <= v (saturating; NaN gives 0).
int floorToInt(float v);
/// Smallest integer >= v (saturating; NaN gives 0).
int ceilToInt(float v);
/// Smallest power of two >= v (0 for v <= 0, capped at 2^30).
int nextPowerOfTwo(int v);
/// Power of two nearest to v (ties go up; 0 for v <= 0).
int closestPowerOfTwo(int v);
/// True when v is a positive power of two.
bool isPowerOfTwo(int v);

}  // namespace plat::mathf
