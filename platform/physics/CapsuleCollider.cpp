/*
 * Builds a Bullet capsule along a chosen local axis and intersects rays with it analytically. Both
 * paths use scaled() to reduce radius, height and world scale to a radius and a half segment
 * between the cap centres. The ray test rejects origins inside, tries the cylindrical side, then
 * falls back to the end spheres.
 */
#include "platform/physics/CapsuleCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

#include "platform/base/Log.h"

namespace plat {

void CapsuleCollider::setRadius(float r) {
  radius_ = r;
  shapeChanged();
}

void CapsuleCollider::setHeight(float h) {
  height_ = h;
  shapeChanged();
}

void CapsuleCollider::setDirection(int axis) {
  if (axis < 0 || axis > 2) {
    Log::error("CapsuleCollider.setDirection on '", name(), "': axis ", axis, " is not 0, 1 or 2");
    return;
  }
  direction_ = axis;
  shapeChanged();
}

// The larger cross-axis scale sets the radius, keeping the section round. Height includes both
// caps: radius 0.5 and height 2 at unit scale give a half segment of 0.5, while height 1 or less
// leaves a sphere.
void CapsuleCollider::scaled(const Vec3& s, float& r, float& halfSegment) const {
  const int a = direction_;
  const float radial = std::max(std::fabs(s[(a + 1) % 3]), std::fabs(s[(a + 2) % 3]));
  r = std::max(std::fabs(radius_) * radial, 1e-5f);
  halfSegment = std::max(0.0f, std::fabs(height_ * s[a]) * 0.5f - r);
}

btConvexShape* CapsuleCollider::createShape(const Vec3& worldScale) {
  float r = 0, hs = 0;
  scaled(worldScale, r, hs);
  switch (direction_) {
    // Bullet expects the distance between cap centres here, not the full height.
    case 0: return new btCapsuleShapeX(r, 2 * hs);
    case 2: return new btCapsuleShapeZ(r, 2 * hs);
    default: return new btCapsuleShape(r, 2 * hs);
  }
}

bool CapsuleCollider::intersectRay(const Vec3& origin, const Vec3& dir, float maxDistance, float& distance,
                                   Vec3& normal) const {
  float r = 0, hs = 0;
  scaled(worldScale(), r, hs);
  Vec3 axis;
  axis[direction_] = 1;
  axis = worldRotation() * axis;
  const Vec3 pa = worldCenter() - axis * hs;
  const Vec3 pb = worldCenter() + axis * hs;
  const Vec3 ba = pb - pa;
  const Vec3 oa = origin - pa;
  const float baba = Vec3::dot(ba, ba);
  const float bard = Vec3::dot(ba, dir);
  const float baoa = Vec3::dot(ba, oa);
  // Inside test: distance from the origin to the segment.
  const float s = baba > 0 ? std::clamp(baoa / baba, 0.0f, 1.0f) : 0.0f;
  if ((oa - ba * s).sqrMagnitude() <= r * r) return false;
  float t = -1;
  // Assumes a unit dir. The value nears zero when the ray runs parallel to the axis, where only
  // the caps can be hit.
  const float a = baba - bard * bard;
  if (baba > 0 && a > 1e-12f) {
    const float rdoa = Vec3::dot(dir, oa);
    const float oaoa = Vec3::dot(oa, oa);
    const float b = baba * rdoa - baoa * bard;
    const float c = baba * oaoa - baoa * baoa - r * r * baba;
    const float h = b * b - a * c;
    if (h >= 0) {
      const float tb = (-b - std::sqrt(h)) / a;
      const float y = baoa + tb * bard;
      // y is the position along the axis times the segment length, so values outside 0..baba lie
      // beyond the side and are left to the caps.
      if (y > 0 && y < baba) t = tb;
    }
  }
  if (t < 0) {
    // The end spheres.
    for (const Vec3& cpt : {pa, pb}) {
      const Vec3 oc = origin - cpt;
      const float b = Vec3::dot(oc, dir);
      const float c = oc.sqrMagnitude() - r * r;
      const float h = b * b - c;
      if (h < 0) continue;
      const float tc = -b - std::sqrt(h);
      if (tc >= 0 && (t < 0 || tc < t)) t = tc;
    }
  }
  if (t < 0 || t > maxDistance) return false;
  const Vec3 p = origin + dir * t;
  // The nearest segment point serves side and cap hits alike; the normal points from it to the
  // hit.
  const float sp = baba > 0 ? std::clamp(Vec3::dot(p - pa, ba) / baba, 0.0f, 1.0f) : 0.0f;
  distance = t;
  normal = (p - (pa + ba * sp)).normalized();
  return true;
}

}  // namespace plat
