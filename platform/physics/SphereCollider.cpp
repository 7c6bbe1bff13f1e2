/*
 * Turns a local radius and a world scale into one world radius, used both to build the Bullet
 * shape and to solve ray hits directly.
 */
#include "platform/physics/SphereCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>

namespace plat {

namespace {
float scaledRadius(float r, const Vec3& s) {
  const float k = std::max({std::fabs(s.x), std::fabs(s.y), std::fabs(s.z)});
  // The floor keeps the radius above zero: 0.5 with scale (1, -3, 2) gives 1.5, while 0 gives
  // 1e-5.
  return std::max(std::fabs(r) * k, 1e-5f);
}
}  // namespace

void SphereCollider::setRadius(float r) {
  radius_ = r;
  shapeChanged();
}

float SphereCollider::worldRadius() const { return scaledRadius(radius_, worldScale()); }

btConvexShape* SphereCollider::createShape(const Vec3& worldScale) {
  return new btSphereShape(scaledRadius(radius_, worldScale));
}

bool SphereCollider::intersectRay(const Vec3& origin, const Vec3& dir, float maxDistance, float& distance,
                                  Vec3& normal) const {
  const float r = worldRadius();
  const Vec3 oc = origin - worldCenter();
  const float c = oc.sqrMagnitude() - r * r;
  if (c <= 0) return false;  // the ray starts inside
  // With a unit dir, hits solve t*t + 2*b*t + c = 0. As c > 0 here, b > 0 means the sphere lies
  // behind the origin. From 5 units away with radius 1, b = -5 and c = 24, so t = 4.
  const float b = Vec3::dot(oc, dir);
  const float disc = b * b - c;
  if (b > 0 || disc < 0) return false;
  const float t = -b - std::sqrt(disc);
  if (t < 0 || t > maxDistance) return false;
  distance = t;
  normal = (oc + dir * t).normalized();
  return true;
}

}  // namespace plat
