/*
 * Builds a Bullet box shape and answers ray queries analytically. Both paths take their half
 * extents from one helper, so the shape and the ray test follow the same scaling rules.
 */
#include "platform/physics/BoxCollider.h"

#include <btBulletCollisionCommon.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/physics/BulletConvert.h"

namespace plat {

namespace {
// The absolute value lets negative sizes and mirrored scales work, and the 1e-5 floor keeps flat
// boxes from reaching zero thickness. Size 2 at scale -3 gives 3.
Vec3 halfExtents(const Vec3& size, const Vec3& scale) {
  const auto h = [](float s, float k) { return std::max(std::fabs(s * k) * 0.5f, 1e-5f); };
  return Vec3(h(size.x, scale.x), h(size.y, scale.y), h(size.z, scale.z));
}
}  // namespace

void BoxCollider::setSize(const Vec3& s) {
  size_ = s;
  shapeChanged();
}

btConvexShape* BoxCollider::createShape(const Vec3& worldScale) {
  const Vec3 h = halfExtents(size_, worldScale);
  auto* shape = new btBoxShape(bt::toBt(h));
  // Bullet keeps the margin inside the box; small boxes need a small margin.
  shape->setMargin(std::min(0.04f, 0.2f * std::min({h.x, h.y, h.z})));
  return shape;
}

bool BoxCollider::intersectRay(const Vec3& origin, const Vec3& dir, float maxDistance, float& distance,
                               Vec3& normal) const {
  const Quat inv = Quat::inverse(worldRotation());
  // In the box's own frame the faces are axis-aligned. Rotation keeps lengths, so t is a world
  // distance when dir has unit length.
  const Vec3 o = inv * (origin - worldCenter());
  const Vec3 d = inv * dir;
  const Vec3 h = halfExtents(size_, worldScale());
  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  int axis = -1;
  float sign = 0;
  for (int i = 0; i < 3; ++i) {
    // A ray parallel to this slab can't be divided by d[i]; it either misses or leaves the
    // interval unchanged.
    if (std::fabs(d[i]) < 1e-12f) {
      if (o[i] < -h[i] || o[i] > h[i]) return false;
      continue;
    }
    float t0 = (-h[i] - o[i]) / d[i];
    float t1 = (h[i] - o[i]) / d[i];
    float s = -1;  // entering through the low face
    if (t0 > t1) {
      std::swap(t0, t1);
      s = 1;
    }
    // The latest entry is the hit face: o.z -5, d.z 1, h.z 0.5 gives t0 4.5 and sign -1.
    if (t0 > tEnter) {
      tEnter = t0;
      axis = i;
      sign = s;
    }
    tExit = std::min(tExit, t1);
    if (tEnter > tExit) return false;
  }
  if (axis < 0 || tEnter < 0 || tEnter > maxDistance) return false;  // inside, behind or too far
  Vec3 n;
  n[axis] = sign;
  distance = tEnter;
  normal = worldRotation() * n;
  return true;
}

}  // namespace plat
