#pragma once
// 4x4 float matrix, column-major storage (m[col * 4 + row]), acting on column vectors (M * v).
// View convention (left-handed): view space has X right, Y up and the camera looking down +Z.
// perspective() and ortho() map view-space depth near..far to clip depth -1..1 (w = z for perspective).

#include "platform/math/Quat.h"
#include "platform/math/Vec3.h"
#include "platform/math/Vec4.h"

namespace plat {

struct Mat4 {
  float m[16] = {1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1};  ///< column-major elements (identity by default)

  /// Element at row, col (0..3 each; indices are masked into range).
  constexpr float at(int row, int col) const { return m[(col & 3) * 4 + (row & 3)]; }
  /// Writable element at row, col (0..3 each; indices are masked into range).
  constexpr float& at(int row, int col) { return m[(col & 3) * 4 + (row & 3)]; }
  /// Column i as a vector.
  constexpr Vec4 column(int i) const { return {at(0, i), at(1, i), at(2, i), at(3, i)}; }
  /// Row i as a vector.
  constexpr Vec4 row(int i) const { return {at(i, 0), at(i, 1), at(i, 2), at(i, 3)}; }
  /// Replaces column i.
  constexpr void setColumn(int i, const Vec4& v) { at(0, i) = v.x; at(1, i) = v.y; at(2, i) = v.z; at(3, i) = v.w; }
  /// Replaces row i.
  constexpr void setRow(int i, const Vec4& v) { at(i, 0) = v.x; at(i, 1) = v.y; at(i, 2) = v.z; at(i, 3) = v.w; }

  /// The identity matrix.
  static constexpr Mat4 identity() { return Mat4(); }
  /// The all-zero matrix.
  static constexpr Mat4 zero() {
    Mat4 r;
    for (float& e : r.m) e = 0.0f;
    return r;
  }
  /// Translation, then rotation, then scale applied to a point: T * R * S.
  static Mat4 trs(const Vec3& pos, const Quat& rot, const Vec3& scale);
  /// Pure translation.
  static Mat4 translate(const Vec3& v);
  /// Pure rotation.
  static Mat4 rotate(const Quat& q);
  /// Pure scale.
  static Mat4 scale(const Vec3& v);
  /// Perspective projection; fovY in degrees, camera looks down +Z.
  static Mat4 perspective(float fovYDeg, float aspect, float zNear, float zFar);
  /// Orthographic projection of the box left..right, bottom..top, near..far (+Z forward).
  static Mat4 ortho(float left, float right, float bottom, float top, float zNear, float zFar);
  /// Pose (local-to-world) of an object at eye whose +Z faces target; its inverse is a view matrix.
  static Mat4 lookAt(const Vec3& eye, const Vec3& target, const Vec3& up = Vec3::up());

  /// General inverse; the zero matrix when singular.
  Mat4 inverse() const;
  /// Rows and columns swapped.
  Mat4 transpose() const;
  /// Determinant.
  float determinant() const;
  /// True when every element equals the identity's exactly.
  bool isIdentity() const;
  /// Translation part (last column).
  constexpr Vec3 getPosition() const { return {at(0, 3), at(1, 3), at(2, 3)}; }
  /// Rotation of the upper 3x3 with scale removed.
  Quat rotation() const;
  /// Lengths of the first three columns.
  Vec3 lossyScale() const;

  /// Full transform of a point including the perspective divide (no divide when w is 0).
  Vec3 multiplyPoint(const Vec3& p) const;
  /// Affine transform of a point (the bottom row is ignored).
  constexpr Vec3 multiplyPoint3x4(const Vec3& p) const {
    return {at(0, 0) * p.x + at(0, 1) * p.y + at(0, 2) * p.z + at(0, 3),
            at(1, 0) * p.x + at(1, 1) * p.y + at(1, 2) * p.z + at(1, 3),
            at(2, 0) * p.x + at(2, 1) * p.y + at(2, 2) * p.z + at(2, 3)};
  }
  /// Transform of a direction (upper 3x3 only).
  constexpr Vec3 multiplyVector(const Vec3& v) const {
    return {at(0, 0) * v.x + at(0, 1) * v.y + at(0, 2) * v.z, at(1, 0) * v.x + at(1, 1) * v.y + at(1, 2) * v.z,
            at(2, 0) * v.x + at(2, 1) * v.y + at(2, 2) * v.z};
  }
};

/// Matrix product a * b (b applied first).
Mat4 operator*(const Mat4& a, const Mat4& b);
/// Matrix times column vector.
constexpr Vec4 operator*(const Mat4& a, const Vec4& v) {
  return {a.at(0, 0) * v.x + a.at(0, 1) * v.y + a.at(0, 2) * v.z + a.at(0, 3) * v.w,
          a.at(1, 0) * v.x + a.at(1, 1) * v.y + a.at(1, 2) * v.z + a.at(1, 3) * v.w,
          a.at(2, 0) * v.x + a.at(2, 1) * v.y + a.at(2, 2) * v.z + a.at(2, 3) * v.w,
          a.at(3, 0) * v.x + a.at(3, 1) * v.y + a.at(3, 2) * v.z + a.at(3, 3) * v.w};
}
/// Exact element-wise equality.
bool operator==(const Mat4& a, const Mat4& b);
/// Negation of ==.
inline bool operator!=(const Mat4& a, const Mat4& b) { return !(a == b); }

}  // namespace plat
