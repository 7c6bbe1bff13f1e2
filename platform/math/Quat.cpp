#include "platform/math/Quat.h"

#include <cmath>

namespace plat {

namespace {

constexpr double kR2D = 180.0 / 3.14159265358979323846;
constexpr double kHalfRad = 3.14159265358979323846 / 360.0;  // degrees to half an angle in radians
constexpr float kR2Df = 180.0f / 3.14159265358979323846f;

// Angle in degrees wrapped into [0, 360); float rounding of values just below 0 would give 360.
float wrap360(double deg) {
  double r = std::fmod(deg, 360.0);
  if (r < 0.0) r += 360.0;
  float f = static_cast<float>(r);
  return f >= 360.0f ? 0.0f : f;
}

// Rotation from an orthonormal basis given as the images of right, up and forward (matrix columns).
Quat fromBasis(const Vec3& r, const Vec3& u, const Vec3& f) {
  // Elements mRC of the rotation matrix whose columns are r, u, f.
  float m00 = r.x, m01 = u.x, m02 = f.x;
  float m10 = r.y, m11 = u.y, m12 = f.y;
  float m20 = r.z, m21 = u.z, m22 = f.z;
  float trace = m00 + m11 + m22;
  Quat q;
  if (trace > 0.0f) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(m21 - m12) / s, (m02 - m20) / s, (m10 - m01) / s, 0.25f * s};
  } else if (m00 > m11 && m00 > m22) {
    float s = std::sqrt(1.0f + m00 - m11 - m22) * 2.0f;
    q = {0.25f * s, (m01 + m10) / s, (m02 + m20) / s, (m21 - m12) / s};
  } else if (m11 > m22) {
    float s = std::sqrt(1.0f + m11 - m00 - m22) * 2.0f;
    q = {(m01 + m10) / s, 0.25f * s, (m12 + m21) / s, (m02 - m20) / s};
  } else {
    float s = std::sqrt(1.0f + m22 - m00 - m11) * 2.0f;
    q = {(m02 + m20) / s, (m12 + m21) / s, 0.25f * s, (m10 - m01) / s};
  }
  return q.normalized();
}

}  // namespace

Quat Quat::euler(const Vec3& d) {
  // Sines and cosines in single precision (rotation tweens build one of these every frame);
  // the half angles are rounded once and the products summed in double, which costs next to
  // nothing, so each component is within about a float step of the exact rotation.
  const float hx = static_cast<float>(d.x * kHalfRad), hy = static_cast<float>(d.y * kHalfRad),
              hz = static_cast<float>(d.z * kHalfRad);
  const double sx = std::sin(hx), cx = std::cos(hx), sy = std::sin(hy), cy = std::cos(hy);
  const double sz = std::sin(hz), cz = std::cos(hz);
  // qY * qX * qZ expanded: the vector is turned about Z first, then X, then Y.
  return {static_cast<float>(cy * sx * cz + sy * cx * sz), static_cast<float>(sy * cx * cz - cy * sx * sz),
          static_cast<float>(cy * cx * sz - sy * sx * cz), static_cast<float>(cy * cx * cz + sy * sx * sz)};
}

Vec3 Quat::eulerAngles() const {
  Quat q = normalized();
  double x = q.x, y = q.y, z = q.z, w = q.w;
  // Elements of R = Ry * Rx * Rz: m02 = sy cx, m22 = cy cx, m12 = -sx; rows 0 and 2 carry Y.
  const double m00 = 1.0 - 2.0 * (y * y + z * z), m01 = 2.0 * (x * y - w * z), m02 = 2.0 * (x * z + w * y);
  const double m12 = 2.0 * (y * z - w * x);
  const double m20 = 2.0 * (x * z - w * y), m21 = 2.0 * (y * z + w * x), m22 = 1.0 - 2.0 * (x * x + y * y);
  const double cosX = std::hypot(m02, m22);
  // Y first; then X and Z from Ry^-1 * R = Rx * Rz, whose first row (cz, -sz, 0) holds Z at
  // every pitch: no arcsine, so the angles stay accurate next to the poles, and an error in
  // Y is made good by Z. Straight up or down Y and Z turn about one axis: Z folds into Y.
  const double ay = cosX > 1e-6 ? std::atan2(m02, m22) : std::atan2(-m20, m00);
  const double sy = std::sin(ay), cy = std::cos(ay);
  const double ax = std::atan2(-m12, cosX);
  const double az = std::atan2(-(cy * m01 - sy * m21), cy * m00 - sy * m20);
  return {wrap360(ax * kR2D), wrap360(ay * kR2D), wrap360(az * kR2D)};
}

Quat Quat::angleAxis(float deg, const Vec3& axis) {
  Vec3 n = axis.normalized();
  if (n.sqrMagnitude() == 0.0f) return identity();
  const float h = static_cast<float>(deg * kHalfRad);
  const float s = std::sin(h);
  return {n.x * s, n.y * s, n.z * s, std::cos(h)};
}

void Quat::toAngleAxis(float& deg, Vec3& axis) const {
  Quat q = normalized();
  if (q.w < 0.0f) q = {-q.x, -q.y, -q.z, -q.w};
  double w = mathf::clamp(q.w, -1.0f, 1.0f);
  deg = static_cast<float>(2.0 * std::acos(w) * kR2D);
  double s = std::sqrt(1.0 - w * w);
  if (s < 1e-6) {
    axis = Vec3::right();
    deg = 0.0f;
    return;
  }
  axis = Vec3(static_cast<float>(q.x / s), static_cast<float>(q.y / s), static_cast<float>(q.z / s)).normalized();
}

Quat Quat::lookRotation(const Vec3& forward, const Vec3& up) {
  Vec3 f = forward.normalized();
  if (f.sqrMagnitude() == 0.0f) return identity();
  Vec3 r = Vec3::cross(up, f);  // left-handed: cross(up, forward) points right
  if (r.sqrMagnitude() < 1e-12f) return fromToRotation(Vec3::forward(), f);  // up parallel to forward
  r.normalize();
  Vec3 u = Vec3::cross(f, r);
  return fromBasis(r, u, f);
}

Quat Quat::fromToRotation(const Vec3& from, const Vec3& to) {
  Vec3 a = from.normalized(), b = to.normalized();
  if (a.sqrMagnitude() == 0.0f || b.sqrMagnitude() == 0.0f) return identity();
  float d = Vec3::dot(a, b);
  if (d < -0.999999f) {
    // Opposite directions: half turn about any axis perpendicular to a.
    Vec3 axis = Vec3::cross(Vec3::right(), a);
    if (axis.sqrMagnitude() < 1e-6f) axis = Vec3::cross(Vec3::up(), a);
    return angleAxis(180.0f, axis);
  }
  Vec3 c = Vec3::cross(a, b);
  return Quat(c.x, c.y, c.z, 1.0f + d).normalized();
}

Quat Quat::inverse(const Quat& q) {
  float n = dot(q, q);
  if (n <= 0.0f) return identity();
  return {-q.x / n, -q.y / n, -q.z / n, q.w / n};
}

Quat Quat::normalized() const {
  float m = std::sqrt(dot(*this, *this));
  if (m < 1.1920929e-7f) return identity();
  return {x / m, y / m, z / m, w / m};
}

float Quat::angle(const Quat& a, const Quat& b) {
  float d = mathf::min(std::fabs(dot(a, b)), 1.0f);
  return d > 1.0f - 1e-6f ? 0.0f : std::acos(d) * (2.0f * kR2Df);
}

Quat Quat::slerp(const Quat& a, const Quat& b, float t) { return slerpUnclamped(a, b, mathf::clamp01(t)); }

Quat Quat::slerpUnclamped(const Quat& a, const Quat& b0, float t) {
  // Single precision (rotation tweens call this every frame): away from the linear-blend
  // threshold the half-angle is at least 0.03 rad, where float arc cosine and sines keep
  // the weights to a few float steps.
  Quat b = b0;
  float d = dot(a, b);
  if (d < 0.0f) {  // take the shorter arc
    b = {-b.x, -b.y, -b.z, -b.w};
    d = -d;
  }
  float wa, wb;
  if (d > 0.9995f) {  // nearly equal: linear blend avoids dividing by a tiny sine
    wa = 1.0f - t;
    wb = t;
  } else {
    const float th = std::acos(d), s = std::sin(th);
    wa = std::sin((1.0f - t) * th) / s;
    wb = std::sin(t * th) / s;
  }
  return Quat(wa * a.x + wb * b.x, wa * a.y + wb * b.y, wa * a.z + wb * b.z, wa * a.w + wb * b.w).normalized();
}

Quat Quat::lerp(const Quat& a, const Quat& b, float t) {
  t = mathf::clamp01(t);
  float sb = dot(a, b) < 0.0f ? -t : t;
  float sa = 1.0f - t;
  return Quat(a.x * sa + b.x * sb, a.y * sa + b.y * sb, a.z * sa + b.z * sb, a.w * sa + b.w * sb).normalized();
}

Quat Quat::rotateTowards(const Quat& from, const Quat& to, float maxDeg) {
  float ang = angle(from, to);
  if (ang == 0.0f) return to;
  return slerpUnclamped(from, to, mathf::min(1.0f, maxDeg / ang));
}

std::string Quat::toString() const {
  char b[128];
  std::snprintf(b, sizeof b, "(%.5f, %.5f, %.5f, %.5f)", static_cast<double>(x), static_cast<double>(y),
                static_cast<double>(z), static_cast<double>(w));
  return b;
}

}  // namespace plat
