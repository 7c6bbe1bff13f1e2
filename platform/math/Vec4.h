#pragma once
// Four-component float vector (homogeneous points, matrix columns, packed parameters).

#include <cmath>

#include "platform/math/Mathf.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

struct Vec4 {
  float x = 0.0f;  ///< first component
  float y = 0.0f;  ///< second component
  float z = 0.0f;  ///< third component
  float w = 0.0f;  ///< fourth component

  /// Zero vector.
  constexpr Vec4() = default;
  /// Vector from components.
  constexpr Vec4(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}
  /// (v.x, v.y, v.z, w).
  constexpr Vec4(const Vec3& v, float w_) : x(v.x), y(v.y), z(v.z), w(w_) {}

  /// (x, y, z), dropping w.
  constexpr Vec3 xyz() const { return {x, y, z}; }
  /// (x, y).
  constexpr Vec2 xy() const { return {x, y}; }

  /// Component by index 0..3 (out-of-range indices clamp to the nearest component).
  constexpr float operator[](int i) const { return i <= 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }
  /// Writable component by index 0..3 (out-of-range indices clamp).
  constexpr float& operator[](int i) { return i <= 0 ? x : (i == 1 ? y : (i == 2 ? z : w)); }

  /// Squared length.
  constexpr float sqrMagnitude() const { return x * x + y * y + z * z + w * w; }
  /// Length.
  float magnitude() const { return std::sqrt(sqrMagnitude()); }
  /// Unit vector in the same direction, or zero when the length is <= 1e-5.
  Vec4 normalized() const {
    float m = magnitude();
    return m > 1e-5f ? Vec4(x / m, y / m, z / m, w / m) : Vec4();
  }
  /// Normalises in place (zero when the length is <= 1e-5).
  void normalize() { *this = normalized(); }

  static constexpr Vec4 zero() { return {0, 0, 0, 0}; }  ///< (0, 0, 0, 0)
  static constexpr Vec4 one() { return {1, 1, 1, 1}; }   ///< (1, 1, 1, 1)

  /// Dot product.
  static constexpr float dot(const Vec4& a, const Vec4& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// Component-wise product.
  static constexpr Vec4 scale(const Vec4& a, const Vec4& b) { return {a.x * b.x, a.y * b.y, a.z * b.z, a.w * b.w}; }
  /// Component-wise minimum.
  static constexpr Vec4 min(const Vec4& a, const Vec4& b) {
    return {mathf::min(a.x, b.x), mathf::min(a.y, b.y), mathf::min(a.z, b.z), mathf::min(a.w, b.w)};
  }
  /// Component-wise maximum.
  static constexpr Vec4 max(const Vec4& a, const Vec4& b) {
    return {mathf::max(a.x, b.x), mathf::max(a.y, b.y), mathf::max(a.z, b.z), mathf::max(a.w, b.w)};
  }
  /// Interpolation with t clamped to [0, 1].
  static constexpr Vec4 lerp(const Vec4& a, const Vec4& b, float t) { return lerpUnclamped(a, b, mathf::clamp01(t)); }
  /// Interpolation, t not clamped.
  static constexpr Vec4 lerpUnclamped(const Vec4& a, const Vec4& b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t, a.w + (b.w - a.w) * t};
  }
  /// Distance between points.
  static float distance(const Vec4& a, const Vec4& b) {
    return Vec4(a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w).magnitude();
  }
  /// Moves current toward target by at most maxDelta, never overshooting.
  static Vec4 moveTowards(const Vec4& current, const Vec4& target, float maxDelta) {
    Vec4 d(target.x - current.x, target.y - current.y, target.z - current.z, target.w - current.w);
    float sq = d.sqrMagnitude();
    if (sq == 0.0f || (maxDelta >= 0.0f && sq <= maxDelta * maxDelta)) return target;
    float f = maxDelta / std::sqrt(sq);
    return {current.x + d.x * f, current.y + d.y * f, current.z + d.z * f, current.w + d.w * f};
  }
  /// Part of v along onNormal (zero when onNormal is near zero).
  static constexpr Vec4 project(const Vec4& v, const Vec4& onNormal) {
    float sq = dot(onNormal, onNormal);
    if (sq < 1.1920929e-7f) return {};
    float f = dot(v, onNormal) / sq;
    return {onNormal.x * f, onNormal.y * f, onNormal.z * f, onNormal.w * f};
  }

  constexpr Vec4& operator+=(const Vec4& o) { x += o.x; y += o.y; z += o.z; w += o.w; return *this; }  ///< add
  constexpr Vec4& operator-=(const Vec4& o) { x -= o.x; y -= o.y; z -= o.z; w -= o.w; return *this; }  ///< subtract
  constexpr Vec4& operator*=(float s) { x *= s; y *= s; z *= s; w *= s; return *this; }                ///< scale
  constexpr Vec4& operator/=(float s) { x /= s; y /= s; z /= s; w /= s; return *this; }                ///< divide
};

constexpr Vec4 operator+(const Vec4& a, const Vec4& b) { return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w}; }  ///< sum
constexpr Vec4 operator-(const Vec4& a, const Vec4& b) { return {a.x - b.x, a.y - b.y, a.z - b.z, a.w - b.w}; }  ///< difference
constexpr Vec4 operator-(const Vec4& a) { return {-a.x, -a.y, -a.z, -a.w}; }                      ///< negation
constexpr Vec4 operator*(const Vec4& a, float s) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }  ///< scaled
constexpr Vec4 operator*(float s, const Vec4& a) { return {a.x * s, a.y * s, a.z * s, a.w * s}; }  ///< scaled
constexpr Vec4 operator/(const Vec4& a, float s) { return {a.x / s, a.y / s, a.z / s, a.w / s}; }  ///< divided
/// Approximate equality: squared distance below 1e-5 squared.
constexpr bool operator==(const Vec4& a, const Vec4& b) { return (a - b).sqrMagnitude() < 9.99999944e-11f; }
/// Negation of ==.
constexpr bool operator!=(const Vec4& a, const Vec4& b) { return !(a == b); }

}  // namespace plat
