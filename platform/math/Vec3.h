#pragma once
// Three-component float vector. World axes: Y up, Z forward, X right (left-handed).

#include <cmath>
#include <cstdio>
#include <string>

#include "platform/math/Mathf.h"
#include "platform/math/Vec2.h"

namespace plat {

struct Vec3 {
  float x = 0.0f;  ///< right component
  float y = 0.0f;  ///< up component
  float z = 0.0f;  ///< forward component

  /// Zero vector.
  constexpr Vec3() = default;
  /// Vector from components.
  constexpr Vec3(float x_, float y_, float z_) : x(x_), y(y_), z(z_) {}
  /// Vector from x and y with z = 0.
  constexpr Vec3(float x_, float y_) : x(x_), y(y_), z(0.0f) {}

  /// (v.x, v.y, 0).
  static constexpr Vec3 fromVec2(const Vec2& v) { return {v.x, v.y, 0.0f}; }
  /// (x, y), dropping z.
  constexpr Vec2 xy() const { return {x, y}; }

  /// Component by index 0..2 (out-of-range indices clamp to the nearest component).
  constexpr float operator[](int i) const { return i <= 0 ? x : (i == 1 ? y : z); }
  /// Writable component by index 0..2 (out-of-range indices clamp).
  constexpr float& operator[](int i) { return i <= 0 ? x : (i == 1 ? y : z); }

  /// Squared length.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z; }
  /// Length.
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// Unit vector in the same direction, or zero when the length is <= 1e-5.
  Vec3 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vec3(x / m, y / m, z / m) : Vec3();
  }
  /// Normalises in place (zero when the length is <= 1e-5).
  void normalize() { *this = normalized(); }
  /// Text "(x, y, z)" with two decimals, for logs.
  std::string toString() const {
    char b[96];
    std::snprintf(b, sizeof b, "(%.2f, %.2f, %.2f)", static_cast<double>(x), static_cast<double>(y),
                  static_cast<double>(z));
    return b;
  }

  static constexpr Vec3 zero() { return {0, 0, 0}; }      ///< (0, 0, 0)
  static constexpr Vec3 one() { return {1, 1, 1}; }       ///< (1, 1, 1)
  static constexpr Vec3 up() { return {0, 1, 0}; }        ///< (0, 1, 0)
  static constexpr Vec3 down() { return {0, -1, 0}; }     ///< (0, -1, 0)
  static constexpr Vec3 left() { return {-1, 0, 0}; }     ///< (-1, 0, 0)
  static constexpr Vec3 right() { return {1, 0, 0}; }     ///< (1, 0, 0)
  static constexpr Vec3 forward() { return {0, 0, 1}; }   ///< (0, 0, 1)
  static constexpr Vec3 back() { return {0, 0, -1}; }     ///< (0, 0, -1)

  /// Dot product.
  static constexpr float dot(const Vec3& a, const Vec3& b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
  /// Cross product; in this left-handed frame cross(up, forward) == right.
  static constexpr Vec3 cross(const Vec3& a, const Vec3& b) {
    return {a.y * b.z - a.z * b.y, a.z * b.x - a.x * b.z, a.x * b.y - a.y * b.x};
  }
  /// Component-wise product.
  static constexpr Vec3 scale(const Vec3& a, const Vec3& b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
  /// Component-wise minimum.
  static constexpr Vec3 min(const Vec3& a, const Vec3& b) {
    return {mathf::min(a.x, b.x), mathf::min(a.y, b.y), mathf::min(a.z, b.z)};
  }
  /// Component-wise maximum.
  static constexpr Vec3 max(const Vec3& a, const Vec3& b) {
    return {mathf::max(a.x, b.x), mathf::max(a.y, b.y), mathf::max(a.z, b.z)};
  }
  /// Interpolation with t clamped to [0, 1].
  static constexpr Vec3 lerp(const Vec3& a, const Vec3& b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
  /// Interpolation, t not clamped.
  static constexpr Vec3 lerpUnclamped(const Vec3& a, const Vec3& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  /// Distance between points.
  static float distance(const Vec3& a, const Vec3& b) { return Vec3(a.x - b.x, a.y - b.y, a.z - b.z).magnitude(); }
  /// Moves current toward target by at most maxDelta, never overshooting.
  static Vec3 moveTowards(const Vec3& current, const Vec3& target, float maxDelta) {
    Vec3 d(target.x - current.x, target.y - current.y, target.z - current.z);
    float sq = d.sqrMagnitude();
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    float f = maxDelta / std::sqrt(sq);
    return {current.x + d.x * f, current.y + d.y * f, current.z + d.z * f};
  }
  /// Unsigned angle between directions in degrees (0 when either is near zero).
  static float angle(const Vec3& from, const Vec3& to) {
    float den = std::sqrt(from.sqrMagnitude() * to.sqrMagnitude());
    if (den < 1e-15f) return 0.0f;
    return std::acos(mathf::clamp(dot(from, to) / den, -1.0f, 1.0f)) * mathf::kRad2Deg;
  }
  /// Angle from one direction to the other in degrees, signed by the turn about axis.
  static float signedAngle(const Vec3& from, const Vec3& to, const Vec3& axis) {
    return angle(from, to) * mathf::sign(dot(axis, cross(from, to)));
  }
  /// Part of v along onNormal (zero when onNormal is near zero).
  static constexpr Vec3 project(const Vec3& v, const Vec3& onNormal) {
    float sq = dot(onNormal, onNormal);
    if (sq < 1.1920929e-7f) return {};
    float f = dot(v, onNormal) / sq;
    return {onNormal.x * f, onNormal.y * f, onNormal.z * f};
  }
  /// v with its part along planeNormal removed.
  static constexpr Vec3 projectOnPlane(const Vec3& v, const Vec3& planeNormal) {
    Vec3 p = project(v, planeNormal);
    return {v.x - p.x, v.y - p.y, v.z - p.z};
  }
  /// Reflection of a direction off a surface with the given normal.
  static constexpr Vec3 reflect(const Vec3& dir, const Vec3& normal) {
    float f = -2.0f * dot(normal, dir);
    return {f * normal.x + dir.x, f * normal.y + dir.y, f * normal.z + dir.z};
  }
  /// v shortened to at most maxLength.
  static Vec3 clampMagnitude(const Vec3& v, float maxLength) {
    float sq = v.sqrMagnitude();
    if (sq <= maxLength * maxLength) return v;
    float f = maxLength / std::sqrt(sq);
    return {v.x * f, v.y * f, v.z * f};
  }
  /// Critically damped approach of current to target; updates velocity.
  static Vec3 smoothDamp(const Vec3& current, const Vec3& target, Vec3& velocity, float smoothTime, float maxSpeed,
                         float deltaTime) {
    return {mathf::smoothDamp(current.x, target.x, velocity.x, smoothTime, maxSpeed, deltaTime),
            mathf::smoothDamp(current.y, target.y, velocity.y, smoothTime, maxSpeed, deltaTime),
            mathf::smoothDamp(current.z, target.z, velocity.z, smoothTime, maxSpeed, deltaTime)};
  }

  constexpr Vec3& operator+=(const Vec3& o) { x += o.x; y += o.y; z += o.z; return *this; }  ///< add in place
  constexpr Vec3& operator-=(const Vec3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }  ///< subtract in place
  constexpr Vec3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }              ///< scale in place
  constexpr Vec3& operator/=(float s) { x /= s; y /= s; z /= s; return *this; }              ///< divide in place
};

constexpr Vec3 operator+(const Vec3& a, const Vec3& b) { return {a.x + b.x, a.y + b.y, a.z + b.z}; }  ///< sum
constexpr Vec3 operator-(const Vec3& a, const Vec3& b) { return {a.x - b.x, a.y - b.y, a.z - b.z}; }  ///< difference
constexpr Vec3 operator-(const Vec3& a) { return {-a.x, -a.y, -a.z}; }                                ///< negation
constexpr Vec3 operator*(const Vec3& a, float s) { return {a.x * s, a.y * s, a.z * s}; }              ///< scaled
constexpr Vec3 operator*(float s, const Vec3& a) { return {a.x * s, a.y * s, a.z * s}; }              ///< scaled
constexpr Vec3 operator/(const Vec3& a, float s) { return {a.x / s, a.y / s, a.z / s}; }              ///< divided
/// Approximate equality: squared distance below 1e-5 squared.
constexpr bool operator==(const Vec3& a, const Vec3& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
/// Negation of ==.
constexpr bool operator!=(const Vec3& a, const Vec3& b) { return !(a == b); }

}  // namespace plat
