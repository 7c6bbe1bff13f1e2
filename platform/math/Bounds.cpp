/*
 * Answers containment, overlap, ray and distance queries by rebuilding the min and max corners
 * from centre and extents on each call. Growing a box goes the other way, through setMinMax.
 */
#include "platform/math/Bounds.h"

#include <cmath>
#include <limits>
#include <utility>

namespace plat {

// A default box is the point at the origin, not "nothing": adding (4, 0, 0) gives centre (2, 0, 0)
// and extents (2, 0, 0).
void Bounds::encapsulate(const Vec3& p) { setMinMax(Vec3::min(min(), p), Vec3::max(max(), p)); }

void Bounds::encapsulate(const Bounds& b) {
  encapsulate(b.center - b.extents);
  encapsulate(b.center + b.extents);
}

bool Bounds::contains(const Vec3& p) const {
  Vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.x <= hi.x && p.y >= lo.y && p.y <= hi.y && p.z >= lo.z && p.z <= hi.z;
}

bool Bounds::intersects(const Bounds& o) const {
  Vec3 a0 = min(), a1 = max(), b0 = o.min(), b1 = o.max();
  return a0.x <= b1.x && a1.x >= b0.x && a0.y <= b1.y && a1.y >= b0.y && a0.z <= b1.z && a1.z >= b0.z;
}

bool Bounds::intersectRay(const Ray& ray, float& dist) const {
  // Slab test: intersect the ray's parameter interval with each axis' slab.
  float tMin = 0.0f, tMax = std::numeric_limits<float>::infinity();
  Vec3 lo = min(), hi = max();
  for (int i = 0; i < 3; ++i) {
    float o = ray.origin[i], d = ray.direction[i];
    // Dividing by a zero component could give NaN for an origin lying on a face.
    if (std::fabs(d) < 1e-12f) {
      if (o < lo[i] || o > hi[i]) return false;  // parallel to and outside this slab
      continue;
    }
    float t0 = (lo[i] - o) / d, t1 = (hi[i] - o) / d;
    // A negative direction meets the high face first.
    if (t0 > t1) std::swap(t0, t1);
    tMin = mathf::max(tMin, t0);
    tMax = mathf::min(tMax, t1);
    if (tMin > tMax) return false;
  }
  // A multiple of ray.direction, so it is a distance only when that has unit length.
  dist = tMin;
  return true;
}

Vec3 Bounds::closestPoint(const Vec3& p) const {
  Vec3 lo = min(), hi = max();
  return {mathf::clamp(p.x, lo.x, hi.x), mathf::clamp(p.y, lo.y, hi.y), mathf::clamp(p.z, lo.z, hi.z)};
}

float Bounds::sqrDistance(const Vec3& p) const { return (p - closestPoint(p)).sqrMagnitude(); }

}  // namespace plat
