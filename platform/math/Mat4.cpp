/*
 * Builds transform and projection matrices, combines and inverts them, and takes poses apart
 * again. Most builders start from the default identity and overwrite only what they need, which
 * leaves the bottom row at 0 0 0 1; perspective() starts from zero instead. trs() builds on
 * rotate() and lookAt() on trs(), while rotation() and lossyScale() read back the columns trs()
 * filled. Results are new values, so operands stay unchanged.
 */
#include "platform/math/Mat4.h"

#include <cmath>

namespace plat {

// Gives the same transform as translate * rotate * scale without two full products: scaling from
// the right multiplies each rotation column by one factor. The translation is written afterwards
// into the last column, so it is not scaled.
Mat4 Mat4::trs(const Vec3& pos, const Quat& rot, const Vec3& s) {
  Mat4 r = rotate(rot);
  for (int row = 0; row < 3; ++row) {
    r.at(row, 0) *= s.x;
    r.at(row, 1) *= s.y;
    r.at(row, 2) *= s.z;
  }
  r.at(0, 3) = pos.x;
  r.at(1, 3) = pos.y;
  r.at(2, 3) = pos.z;
  return r;
}

Mat4 Mat4::translate(const Vec3& v) {
  Mat4 r;
  r.at(0, 3) = v.x;
  r.at(1, 3) = v.y;
  r.at(2, 3) = v.z;
  return r;
}

// Expects a unit quaternion, since nothing here normalises it. For a quarter turn about Z, q = (0,
// 0, 0.7071, 0.7071), zz and wz are both about 1, so the first column becomes (0, 1, 0) and X
// turns into Y. Every term is a product of two components, so q and -q give the same matrix.
Mat4 Mat4::rotate(const Quat& q) {
  float x2 = q.x * 2.0f, y2 = q.y * 2.0f, z2 = q.z * 2.0f;
  float xx = q.x * x2, yy = q.y * y2, zz = q.z * z2, xy = q.x * y2, xz = q.x * z2, yz = q.y * z2;
  float wx = q.w * x2, wy = q.w * y2, wz = q.w * z2;
  Mat4 r;
  r.at(0, 0) = 1.0f - (yy + zz); r.at(0, 1) = xy - wz;          r.at(0, 2) = xz + wy;
  r.at(1, 0) = xy + wz;          r.at(1, 1) = 1.0f - (xx + zz); r.at(1, 2) = yz - wx;
  r.at(2, 0) = xz - wy;          r.at(2, 1) = yz + wx;          r.at(2, 2) = 1.0f - (xx + yy);
  return r;
}

Mat4 Mat4::scale(const Vec3& v) {
  Mat4 r;
  r.at(0, 0) = v.x;
  r.at(1, 1) = v.y;
  r.at(2, 2) = v.z;
  return r;
}

Mat4 Mat4::perspective(float fovYDeg, float aspect, float zNear, float zFar) {
  float f = 1.0f / std::tan(fovYDeg * mathf::kDeg2Rad * 0.5f);
  // Starting from zero matters: an identity would leave 1 at (3, 3) and add it to w.
  Mat4 r = zero();
  r.at(0, 0) = f / aspect;
  r.at(1, 1) = f;
  // These two terms give depth -1 at zNear and 1 at zFar after the divide by w. With near 1 and
  // far 3 they are 2 and -3: z = 1 gives -1 / 1 = -1, z = 3 gives 3 / 3 = 1. Equal planes would
  // divide by zero.
  r.at(2, 2) = (zFar + zNear) / (zFar - zNear);
  r.at(2, 3) = -2.0f * zFar * zNear / (zFar - zNear);
  r.at(3, 2) = 1.0f;  // w = view-space z: points in front of the camera have w > 0
  return r;
}

// Each axis is scaled to a length of 2 and then shifted to centre on 0. With left 0 and right 800
// the x factor is 0.0025 and the offset -1, so 0 maps to -1 and 800 to 1.
Mat4 Mat4::ortho(float left, float right, float bottom, float top, float zNear, float zFar) {
  Mat4 r;
  r.at(0, 0) = 2.0f / (right - left);
  r.at(1, 1) = 2.0f / (top - bottom);
  r.at(2, 2) = 2.0f / (zFar - zNear);
  r.at(0, 3) = -(right + left) / (right - left);
  r.at(1, 3) = -(top + bottom) / (top - bottom);
  r.at(2, 3) = -(zFar + zNear) / (zFar - zNear);
  return r;
}

// When eye equals target, lookRotation() gets a zero forward and returns identity, so the pose is
// a plain translation.
Mat4 Mat4::lookAt(const Vec3& eye, const Vec3& target, const Vec3& up) {
  return trs(eye, Quat::lookRotation(target - eye, up), Vec3::one());
}

Mat4 Mat4::inverse() const {
  // Cofactor expansion in double precision (column-major indices).
  double a[16], inv[16];
  for (int i = 0; i < 16; ++i) a[i] = m[i];
  inv[0] = a[5] * a[10] * a[15] - a[5] * a[11] * a[14] - a[9] * a[6] * a[15] + a[9] * a[7] * a[14] +
           a[13] * a[6] * a[11] - a[13] * a[7] * a[10];
  inv[4] = -a[4] * a[10] * a[15] + a[4] * a[11] * a[14] + a[8] * a[6] * a[15] - a[8] * a[7] * a[14] -
           a[12] * a[6] * a[11] + a[12] * a[7] * a[10];
  inv[8] = a[4] * a[9] * a[15] - a[4] * a[11] * a[13] - a[8] * a[5] * a[15] + a[8] * a[7] * a[13] +
           a[12] * a[5] * a[11] - a[12] * a[7] * a[9];
  inv[12] = -a[4] * a[9] * a[14] + a[4] * a[10] * a[13] + a[8] * a[5] * a[14] - a[8] * a[6] * a[13] -
            a[12] * a[5] * a[10] + a[12] * a[6] * a[9];
  inv[1] = -a[1] * a[10] * a[15] + a[1] * a[11] * a[14] + a[9] * a[2] * a[15] - a[9] * a[3] * a[14] -
           a[13] * a[2] * a[11] + a[13] * a[3] * a[10];
  inv[5] = a[0] * a[10] * a[15] - a[0] * a[11] * a[14] - a[8] * a[2] * a[15] + a[8] * a[3] * a[14] +
           a[12] * a[2] * a[11] - a[12] * a[3] * a[10];
  inv[9] = -a[0] * a[9] * a[15] + a[0] * a[11] * a[13] + a[8] * a[1] * a[15] - a[8] * a[3] * a[13] -
           a[12] * a[1] * a[11] + a[12] * a[3] * a[9];
  inv[13] = a[0] * a[9] * a[14] - a[0] * a[10] * a[13] - a[8] * a[1] * a[14] + a[8] * a[2] * a[13] +
            a[12] * a[1] * a[10] - a[12] * a[2] * a[9];
  inv[2] = a[1] * a[6] * a[15] - a[1] * a[7] * a[14] - a[5] * a[2] * a[15] + a[5] * a[3] * a[14] +
           a[13] * a[2] * a[7] - a[13] * a[3] * a[6];
  inv[6] = -a[0] * a[6] * a[15] + a[0] * a[7] * a[14] + a[4] * a[2] * a[15] - a[4] * a[3] * a[14] -
           a[12] * a[2] * a[7] + a[12] * a[3] * a[6];
  inv[10] = a[0] * a[5] * a[15] - a[0] * a[7] * a[13] - a[4] * a[1] * a[15] + a[4] * a[3] * a[13] +
            a[12] * a[1] * a[7] - a[12] * a[3] * a[5];
  inv[14] = -a[0] * a[5] * a[14] + a[0] * a[6] * a[13] + a[4] * a[1] * a[14] - a[4] * a[2] * a[13] -
            a[12] * a[1] * a[6] + a[12] * a[2] * a[5];
  inv[3] = -a[1] * a[6] * a[11] + a[1] * a[7] * a[10] + a[5] * a[2] * a[11] - a[5] * a[3] * a[10] -
           a[9] * a[2] * a[7] + a[9] * a[3] * a[6];
  inv[7] = a[0] * a[6] * a[11] - a[0] * a[7] * a[10] - a[4] * a[2] * a[11] + a[4] * a[3] * a[10] +
           a[8] * a[2] * a[7] - a[8] * a[3] * a[6];
  inv[11] = -a[0] * a[5] * a[11] + a[0] * a[7] * a[9] + a[4] * a[1] * a[11] - a[4] * a[3] * a[9] -
            a[8] * a[1] * a[7] + a[8] * a[3] * a[5];
  inv[15] = a[0] * a[5] * a[10] - a[0] * a[6] * a[9] - a[4] * a[1] * a[10] + a[4] * a[2] * a[9] +
            a[8] * a[1] * a[6] - a[8] * a[2] * a[5];
  // The sixteen values above are cofactors, already transposed into place. Multiplying the first
  // column of a by the first row of inv gives the determinant without computing new minors.
  double det = a[0] * inv[0] + a[1] * inv[4] + a[2] * inv[8] + a[3] * inv[12];
  // A zero scale on one axis makes a whole column zero and lands here. Callers can recognise
  // failure by the zero matrix.
  if (det == 0.0 || !std::isfinite(det)) return zero();
  Mat4 r;
  for (int i = 0; i < 16; ++i) r.m[i] = static_cast<float>(inv[i] / det);
  return r;
}

Mat4 Mat4::transpose() const {
  Mat4 r;
  for (int row = 0; row < 4; ++row)
    for (int col = 0; col < 4; ++col) r.at(row, col) = at(col, row);
  return r;
}

// Expands along row 0 with alternating signs. It works in float while inverse() uses double, so
// the two can disagree about a nearly singular matrix.
float Mat4::determinant() const {
  auto minor3 = [this](int c0, int c1, int c2) {  // 3x3 determinant of rows 1..3 and the given columns
    return at(1, c0) * (at(2, c1) * at(3, c2) - at(2, c2) * at(3, c1)) -
           at(1, c1) * (at(2, c0) * at(3, c2) - at(2, c2) * at(3, c0)) +
           at(1, c2) * (at(2, c0) * at(3, c1) - at(2, c1) * at(3, c0));
  };
  return at(0, 0) * minor3(1, 2, 3) - at(0, 1) * minor3(0, 2, 3) + at(0, 2) * minor3(0, 1, 3) -
         at(0, 3) * minor3(0, 1, 2);
}

bool Mat4::isIdentity() const { return *this == identity(); }

// Reads only the Z and Y columns, as forward and up. lookRotation() normalises them, which drops
// the scale, and derives X itself, so a mirrored X axis does not show in the result.
Quat Mat4::rotation() const {
  Vec3 f(at(0, 2), at(1, 2), at(2, 2));
  Vec3 u(at(0, 1), at(1, 1), at(2, 1));
  return Quat::lookRotation(f, u);
}

// Lengths carry no sign: a scale of -2 comes back as 2.
Vec3 Mat4::lossyScale() const {
  return {Vec3(at(0, 0), at(1, 0), at(2, 0)).magnitude(), Vec3(at(0, 1), at(1, 1), at(2, 1)).magnitude(),
          Vec3(at(0, 2), at(1, 2), at(2, 2)).magnitude()};
}

Vec3 Mat4::multiplyPoint(const Vec3& p) const {
  Vec4 r = *this * Vec4(p, 1.0f);
  // For affine matrices w is 1 and the divide changes nothing; after perspective() w is the
  // view-space z, which is 0 in the camera plane.
  if (r.w == 0.0f) return r.xyz();
  return r.xyz() / r.w;
}

Mat4 operator*(const Mat4& a, const Mat4& b) {
  Mat4 r = Mat4::zero();
  for (int col = 0; col < 4; ++col)
    for (int row = 0; row < 4; ++row) {
      float s = 0.0f;
      for (int k = 0; k < 4; ++k) s += a.at(row, k) * b.at(k, col);
      r.at(row, col) = s;
    }
  return r;
}

// There is no tolerance, so rounding noise makes matrices differ, and a NaN element makes a matrix
// unequal even to itself.
bool operator==(const Mat4& a, const Mat4& b) {
  for (int i = 0; i < 16; ++i)
    if (a.m[i] != b.m[i]) return false;
  return true;
}

}  // namespace plat
