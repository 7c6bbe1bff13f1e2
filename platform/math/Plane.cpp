/*
 * Builds planes and answers distance, side and ray queries, most of them through the signed
 * distance.
 */
#include "platform/math/Plane.h"

namespace plat {

Plane::Plane(const Vec3& n, float d) : normal(n.normalized()), distance(d) {}

// Reads the member normal, already normalised because it is declared before distance.
Plane::Plane(const Vec3& n, const Vec3& point) : normal(n.normalized()), distance(-Vec3::dot(normal, point)) {}

Plane::Plane(const Vec3& a, const Vec3& b, const Vec3& c)
    : normal(Vec3::cross(b - a, c - a).normalized()), distance(-Vec3::dot(normal, a)) {}

float Plane::getDistanceToPoint(const Vec3& p) const { return Vec3::dot(normal, p) + distance; }

bool Plane::getSide(const Vec3& p) const { return getDistanceToPoint(p) > 0.0f; }

// A point exactly on the plane counts as the negative side.
bool Plane::sameSide(const Vec3& a, const Vec3& b) const { return getSide(a) == getSide(b); }

Vec3 Plane::closestPointOnPlane(const Vec3& p) const { return p - normal * getDistanceToPoint(p); }

bool Plane::raycast(const Ray& ray, float& enter) const {
  float along = Vec3::dot(ray.direction, normal);
  float toPlane = -Vec3::dot(ray.origin, normal) - distance;
  if (mathf::approximately(along, 0.0f)) {
    enter = 0.0f;
    return false;
  }
  // From height 3 straight down onto y = 0, toPlane and along are -3 and -1, giving 3.
  enter = toPlane / along;
  return enter > 0.0f;
}

Plane Plane::flipped() const {
  Plane p;
  p.normal = -normal;
  p.distance = -distance;
  return p;
}

}  // namespace plat
