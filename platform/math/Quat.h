#pragma once
// Unit quaternion rotation. Angles are in degrees. Euler angles apply Z first, then X, then Y
// (q = qY * qX * qZ); in this left-handed Y-up Z-forward frame a positive turn about Y takes
// forward to right, about X takes forward to down, about Z takes right to up.

#include <cstdio>
#include <string>

#include "platform/math/Vec3.h"

namespace plat {

struct Quat {
  float x = 0.0f;  ///< vector part x
  float y = 0.0f;  ///< vector part y
  float z = 0.0f;  ///< vector part z
  float w = 1.0f;  ///< scalar part (a default-built Quat is the identity)

  /// Identity rotation.
  constexpr Quat() = default;
  /// Quaternion from raw components (not normalised).
  constexpr Quat(float x_, float y_, float z_, float w_) : x(x_), y(y_), z(z_), w(w_) {}

  /// The rotation that does nothing.
  static constexpr Quat identity() { return {0, 0, 0, 1}; }
  /// Rotation from Euler angles in degrees (Z, then X, then Y).
  static Quat euler(const Vec3& degrees);
  /// Rotation from Euler angles in degrees (Z, then X, then Y).
  static Quat euler(float xDeg, float yDeg, float zDeg) { return euler(Vec3(xDeg, yDeg, zDeg)); }
  /// Euler angles in degrees that rebuild this rotation, each in [0, 360).
  Vec3 eulerAngles() const;
  /// Rotation of deg degrees about axis (identity for a zero axis).
  static Quat angleAxis(float deg, const Vec3& axis);
  /// Angle in degrees [0, 360) and unit axis of this rotation (axis right for identity).
  void toAngleAxis(float& deg, Vec3& axis) const;
  /// Rotation whose forward is `forward` and whose up is as close to `up` as possible (identity for zero forward).
  static Quat lookRotation(const Vec3& forward, const Vec3& up = Vec3::up());
  /// Shortest rotation taking direction `from` to direction `to`.
  static Quat fromToRotation(const Vec3& from, const Vec3& to);
  /// Inverse rotation.
  static Quat inverse(const Quat& q);
  /// Unit-length copy (identity when the length is near zero).
  Quat normalized() const;
  /// Normalises in place.
  void normalize() { *this = normalized(); }
  /// Four-component dot product.
  static constexpr float dot(const Quat& a, const Quat& b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  /// Angle in degrees between two rotations.
  static float angle(const Quat& a, const Quat& b);
  /// Spherical interpolation, t clamped to [0, 1].
  static Quat slerp(const Quat& a, const Quat& b, float t);
  /// Spherical interpolation, t not clamped.
  static Quat slerpUnclamped(const Quat& a, const Quat& b, float t);
  /// Normalised linear interpolation along the shorter arc, t clamped to [0, 1].
  static Quat lerp(const Quat& a, const Quat& b, float t);
  /// Turns from toward to by at most maxDeg degrees.
  static Quat rotateTowards(const Quat& from, const Quat& to, float maxDeg);
  /// Text "(x, y, z, w)" with five decimals, for logs.
  std::string toString() const;
};

/// Composition: rotates by b first, then by a.
constexpr Quat operator*(const Quat& a, const Quat& b) {
  return {a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y, a.w * b.y + a.y * b.w + a.z * b.x - a.x * b.z,
          a.w * b.z + a.z * b.w + a.x * b.y - a.y * b.x, a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z};
}
/// v rotated by q.
constexpr Vec3 operator*(const Quat& q, const Vec3& v) {
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2, xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  return {(1.0f - (yy + zz)) * v.x + (xy - wz) * v.y + (xz + wy) * v.z,
          (xy + wz) * v.x + (1.0f - (xx + zz)) * v.y + (yz - wx) * v.z,
          (xz - wy) * v.x + (yz + wx) * v.y + (1.0f - (xx + yy)) * v.z};
}
/// Same rotation: |dot| > 1 - 1e-6 (q and -q are equal).
constexpr bool operator==(const Quat& a, const Quat& b) { return mathf::abs(Quat::dot(a, b)) > 1.0f - 1e-6f; }
/// Negation of ==.
constexpr bool operator!=(const Quat& a, const Quat& b) { return !(a == b); }

}  // namespace plat
