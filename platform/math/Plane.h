#pragma once
// Infinite plane: points p with dot(normal, p) + distance == 0.

#include "platform/math/Ray.h"
#include "platform/math/Vec3.h"

namespace plat {

struct Plane {
  Vec3 normal;           ///< unit normal; the positive side is the one it points to
  float distance = 0.0f; ///< signed distance term: dot(normal, p) + distance is the point's distance

  /// Degenerate plane (zero normal).
  constexpr Plane() = default;
  /// Plane with a normal (normalised) and a distance term.
  Plane(const Vec3& n, float d);
  /// Plane with a normal (normalised) through a point.
  Plane(const Vec3& n, const Vec3& point);
  /// Plane through three points; the normal is cross(b - a, c - a) normalised.
  Plane(const Vec3& a, const Vec3& b, const Vec3& c);

  /// Signed distance from p (positive on the normal's side).
  float getDistanceToPoint(const Vec3& p) const;
  /// True when p is on the positive side.
  bool getSide(const Vec3& p) const;
  /// True when both points are on the same side.
  bool sameSide(const Vec3& a, const Vec3& b) const;
  /// Nearest point of the plane to p.
  Vec3 closestPointOnPlane(const Vec3& p) const;
  /// Distance along the ray to the plane in enter; true only for hits in front of the origin.
  /// A parallel ray gives false with enter 0; a plane behind gives false with a negative enter.
  bool raycast(const Ray& ray, float& enter) const;
  /// The same plane facing the other way.
  Plane flipped() const;
};

}  // namespace plat
