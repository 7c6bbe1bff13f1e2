#pragma once
// Two-component float vector (screen points, interface sizes, 2D directions).

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/math/Mathf.h"

namespace plat {

struct Vec2 {
  float x = 0.0f;  ///< horizontal component
  float y = 0.0f;  ///< vertical component

  /// Zero vector.
  constexpr Vec2() = default;
  /// Vector from components.
  constexpr Vec2(float x_, float y_) : x(x_), y(y_) {}

  /// Component by index 0..1 (out-of-range indices clamp to the nearest component).
  constexpr float operator[](int i) const { return i <= 0 ? x : y; }
  /// Writable component by index 0..1 (out-of-range indices clamp).
  constexpr float& operator[](int i) { return i <= 0 ? x : y; }

  /// Squared length.
  constexpr float sqrMagnitude() const { return x * x + y * y; }
  /// Length.
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// Unit vector in the same direction, or zero when the length is <= 1e-5.
  Vec2 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vec2(x / m, y / m) : Vec2();
  }
  /// Normalises in place (zero when the length is <= 1e-5).
  void normalize() { *this = normalized(); }
  /// Text "(x, y)" with two decimals, for logs.
  std::string toString() const {
    char b[64];
    std::snprintf(b, sizeof b, "(%.2f, %.2f)", static_cast<double>(x), static_cast<double>(y));
    return b;
  }

  static constexpr Vec2 zero() { return {0, 0}; }    ///< (0, 0)
  static constexpr Vec2 one() { return {1, 1}; }     ///< (1, 1)
  static constexpr Vec2 up() { return {0, 1}; }      ///< (0, 1)
  static constexpr Vec2 down() { return {0, -1}; }   ///< (0, -1)
  static constexpr Vec2 left() { return {-1, 0}; }   ///< (-1, 0)
  static constexpr Vec2 right() { return {1, 0}; }   ///< (1, 0)

  /// Dot product.
  static constexpr float dot(const Vec2& a, const Vec2& b) { return a.x * b.x + a.y * b.y; }
  /// Component-wise product.
  static constexpr Vec2 scale(const Vec2& a, const Vec2& b) { return {a.x * b.x, a.y * b.y}; }
  /// Component-wise minimum.
  static constexpr Vec2 min(const Vec2& a, const Vec2& b) { return {mathf::min(a.x, b.x), mathf::min(a.y, b.y)}; }
  /// Component-wise maximum.
  static constexpr Vec2 max(const Vec2& a, const Vec2& b) { return {mathf::max(a.x, b.x), mathf::max(a.y, b.y)}; }
  /// Interpolation with t clamped to [0, 1].
  static constexpr Vec2 lerp(const Vec2& a, const Vec2& b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
  /// Interpolation, t not clamped.
  static constexpr Vec2 lerpUnclamped(const Vec2& a, const Vec2& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  /// Distance between points.
  static float distance(const Vec2& a, const Vec2& b) { return Vec2(a.x - b.x, a.y - b.y).magnitude(); }
  /// Moves current toward target by at most maxDelta, never overshooting.
  static Vec2 moveTowards(const Vec2& current, const Vec2& target, float maxDelta) {
    Vec2 d(target.x - current.x, target.y - current.y);
    float sq = d.sqrMagnitude();
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    float m = std::sqrt(sq);
    return {current.x + d.x / m * maxDelta, current.y + d.y / m * maxDelta};
  }
  /// Unsigned angle between directions in degrees (0 when either is near zero).
  static float angle(const Vec2& from, const Vec2& to) {
    float den = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (den < 1e-15f) return 0.0f;
    return std::acos(mathf::clamp(dot(from, to) / den, -1.0f, 1.0f)) * mathf::kRad2Deg;
  }
  /// Angle from one direction to the other in degrees, positive counter-clockwise.
  static float signedAngle(const Vec2& from, const Vec2& to) {
    return angle(from, to) * mathf::sign(from.x * to.y - from.y * to.x);
  }
  /// Reflection of a direction off a surface with the given normal.
  static constexpr Vec2 reflect(const Vec2& dir, const Vec2& normal) {
    float f = -2.0f * dot(normal, dir);
    return {f * normal.x + dir.x, f * normal.y + dir.y};
  }
  /// Perpendicular rotated 90 degrees counter-clockwise.
  static constexpr Vec2 perpendicular(const Vec2& v) { return {-v.y, v.x}; }
  /// v shortened to at most maxLength.
  static Vec2 clampMagnitude(const Vec2& v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq <= maxLength * maxLength) return v;
    float f = maxLength / std::sqrt(sq);
    return {v.x * f, v.y * f};
  }
  /// Critically damped approach of current to target; updates velocity.
  static Vec2 smoothDamp(const Vec2& current, const Vec2& target, Vec2& velocity, float smoothTime, float maxSpeed,
                         float deltaTime) {
    return {mathf::smoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
            mathf::smoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime)};
  }

  constexpr Vec2& operator+=(const Vec2& o) { x += o.x; y += o.y; return *this; }  ///< add in place
  constexpr Vec2& operator-=(const Vec2& o) { x -= o.x; y -= o.y; return *this; }  ///< subtract in place
  constexpr Vec2& operator*=(float s) { x *= s; y *= s; return *this; }            ///< scale in place
  constexpr Vec2& operator/=(float s) { x /= s; y /= s; return *this; }            ///< divide in place
};

constexpr Vec2 operator+(const Vec2& a, const Vec2& b) { return {a.x + b.x, a.y + b.y}; }  ///< sum
constexpr Vec2 operator-(const Vec2& a, const Vec2& b) { return {a.x - b.x, a.y - b.y}; }  ///< difference
constexpr Vec2 operator-(const Vec2& a) { return {-a.x, -a.y}; }                           ///< negation
constexpr Vec2 operator*(const Vec2& a, float s) { return {a.x * s, a.y * s}; }            ///< scaled
constexpr Vec2 operator*(float s, const Vec2& a) { return {a.x * s, a.y * s}; }            ///< scaled
constexpr Vec2 operator*(const Vec2& a, const Vec2& b) { return {a.x * b.x, a.y * b.y}; }  ///< component-wise product
constexpr Vec2 operator/(const Vec2& a, float s) { return {a.x / s, a.y / s}; }            ///< divided
/// Approximate equality: squared distance below 1e-5 squared.
constexpr bool operator==(const Vec2& a, const Vec2& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
/// Negation of ==.
constexpr bool operator!=(const Vec2& a, const Vec2& b) { return !(a == b); }

}  // namespace plat
