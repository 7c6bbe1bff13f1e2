#pragma once
// Half-line from an origin along a unit direction.

#include "platform/math/Vec3.h"

namespace plat {

struct Ray {
  Vec3 origin;     ///< start point
  Vec3 direction;  ///< unit direction (zero if built from a near-zero vector)

  /// Ray at the origin with no direction.
  constexpr Ray() = default;
  /// Ray from origin along dir; dir is normalised.
  Ray(const Vec3& o, const Vec3& dir) : origin(o), direction(dir.normalized()) {}

  /// Point at distance d along the ray.
  constexpr Vec3 getPoint(float d) const { return origin + direction * d; }
};

}  // namespace plat
