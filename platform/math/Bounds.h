#pragma once
// Axis-aligned 3D box stored as a centre and half-size (extents).

#include "platform/math/Ray.h"
#include "platform/math/Vec3.h"

namespace plat {

struct Bounds {
  Vec3 center;   ///< middle point
  Vec3 extents;  ///< half of the size along each axis

  /// Empty box at the origin.
  constexpr Bounds() = default;
  /// Box from its centre and its full size (edge lengths).
  constexpr Bounds(const Vec3& c, const Vec3& size) : center(c), extents(size * 0.5f) {}
  /// Box from its min and max corners.
  static constexpr Bounds fromMinMax(const Vec3& mn, const Vec3& mx) { return Bounds((mn + mx) * 0.5f, mx - mn); }

  constexpr Vec3 size() const { return extents * 2.0f; }       ///< full edge lengths
  constexpr Vec3 min() const { return center - extents; }      ///< lowest corner
  constexpr Vec3 max() const { return center + extents; }      ///< highest corner
  /// Sets the full size keeping the centre.
  constexpr void setSize(const Vec3& s) { extents = s * 0.5f; }
  /// Sets the corners.
  constexpr void setMinMax(const Vec3& mn, const Vec3& mx) { extents = (mx - mn) * 0.5f; center = mn + extents; }
  /// Grows to include a point.
  void encapsulate(const Vec3& p);
  /// Grows to include another box.
  void encapsulate(const Bounds& b);
  /// Grows the size by amount along every axis.
  constexpr void expand(float amount) { extents += Vec3(amount, amount, amount) * 0.5f; }
  /// Grows the size by amount per axis.
  constexpr void expand(const Vec3& amount) { extents += amount * 0.5f; }
  /// True when p is inside or on the surface.
  bool contains(const Vec3& p) const;
  /// True when the boxes touch or overlap.
  bool intersects(const Bounds& o) const;
  /// True when the ray hits the box; dist is the entry distance (0 when the ray starts inside).
  bool intersectRay(const Ray& ray, float& dist) const;
  /// True when the ray hits the box.
  bool intersectRay(const Ray& ray) const { float d; return intersectRay(ray, d); }
  /// Point of the box nearest to p (p itself when inside).
  Vec3 closestPoint(const Vec3& p) const;
  /// Squared distance from p to the box (0 inside).
  float sqrDistance(const Vec3& p) const;
};

/// Equality of centre and extents (approximate, as for vectors).
constexpr bool operator==(const Bounds& a, const Bounds& b) { return a.center == b.center && a.extents == b.extents; }
/// Negation of ==.
constexpr bool operator!=(const Bounds& a, const Bounds& b) { return !(a == b); }

}  // namespace plat
