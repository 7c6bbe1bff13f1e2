/*
 * Turns a point set into a convex hull for Bullet and keeps the hull's face planes for its own ray
 * test. createShape scales the points, computes the hull, refills planes_ and returns a slightly
 * shrunk copy whose margin restores the size. intersectRay clips the ray against those planes, so
 * it finds nothing before the first createShape and works at the scale of the latest one.
 */
#include "platform/physics/MeshCollider.h"

#include <btBulletCollisionCommon.h>
#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/physics/BulletConvert.h"
#include "platform/render/Mesh.h"
#include "platform/render/MeshFilter.h"

namespace plat {

MeshCollider::MeshCollider(const MeshCollider& o)
    : Collider(o), points_(o.points_), mesh_(o.mesh_), convex_(o.convex_) {}

void MeshCollider::setPoints(std::vector<Vec3> pts) {
  points_ = std::move(pts);
  shapeChanged();
}

void MeshCollider::setSharedMesh(std::shared_ptr<Mesh> m) {
  mesh_ = std::move(m);
  shapeChanged();
}

std::vector<Vec3> MeshCollider::sourcePoints() const {
  if (!points_.empty()) return points_;
  // A mesh that is set ends the search even if it has no vertices; the MeshFilter is then not
  // consulted.
  if (mesh_) return mesh_->vertices();
  if (auto* mf = gameObject().getComponent<MeshFilter>())
    if (auto m = mf->sharedMesh()) return m->vertices();
  return {};
}

btConvexShape* MeshCollider::createShape(const Vec3& worldScale) {
  planes_.clear();
  std::vector<float> coords;
  for (const Vec3& p : sourcePoints()) {
    coords.push_back(p.x * worldScale.x);
    coords.push_back(p.y * worldScale.y);
    coords.push_back(p.z * worldScale.z);
  }
  const int count = static_cast<int>(coords.size() / 3);
  btConvexHullComputer hull;
  if (count >= 4) hull.compute(coords.data(), 3 * sizeof(float), count, 0, 0);
  if (hull.faces.size() < 4) {
    // Too few points or all in a plane: fall back to their bounding box.
    Vec3 mn(-0.5f, -0.5f, -0.5f), mx(0.5f, 0.5f, 0.5f);
    if (count > 0) {
      mn = mx = Vec3(coords[0], coords[1], coords[2]);
      for (int i = 1; i < count; ++i) {
        const Vec3 p(coords[3 * i], coords[3 * i + 1], coords[3 * i + 2]);
        mn = Vec3::min(mn, p);
        mx = Vec3::max(mx, p);
      }
    } else {
      Log::warning("MeshCollider on '", name(), "': no points or mesh; using a unit box");
    }
    // The padding gives flat input some thickness: points all at y = 0 become a box 0.002 high,
    // which has a proper hull.
    const Vec3 pad(1e-3f, 1e-3f, 1e-3f);
    mn = mn - pad;
    mx = mx + pad;
    coords.clear();
    // Bits 0, 1 and 2 of i pick the maximum for x, y and z, so i = 5 gives (mx.x, mn.y, mx.z).
    for (int i = 0; i < 8; ++i) {
      coords.push_back(i & 1 ? mx.x : mn.x);
      coords.push_back(i & 2 ? mx.y : mn.y);
      coords.push_back(i & 4 ? mx.z : mn.z);
    }
    hull.compute(coords.data(), 3 * sizeof(float), 8, 0, 0);
  }
  // Outward face planes, for exact ray tests.
  btVector3 centroid(0, 0, 0);
  // The mean of the vertices lies inside the hull, which makes it a reference for telling outward
  // from inward.
  for (int i = 0; i < hull.vertices.size(); ++i) centroid += hull.vertices[i];
  centroid /= static_cast<btScalar>(std::max(1, hull.vertices.size()));
  float minInner = std::numeric_limits<float>::max();
  for (int f = 0; f < hull.faces.size(); ++f) {
    const btConvexHullComputer::Edge* e0 = &hull.edges[hull.faces[f]];
    const btConvexHullComputer::Edge* e1 = e0->getNextEdgeOfFace();
    const btVector3& a = hull.vertices[e0->getSourceVertex()];
    const btVector3& b = hull.vertices[e0->getTargetVertex()];
    const btVector3& c = hull.vertices[e1->getTargetVertex()];
    btVector3 n = (b - a).cross(c - a);
    if (n.length2() < 1e-20f) continue;
    n.normalize();
    // Makes the normal point away from the centroid whatever the winding; the ray test relies on
    // that sign.
    if (n.dot(centroid - a) > 0) n = -n;
    const float d = n.dot(a);
    planes_.push_back(Vec4(n.x(), n.y(), n.z(), d));
    // Smallest depth from the centroid to a face. For a unit cube it is 0.5, and a quarter of
    // that, 0.125, is capped to a margin of 0.01.
    minInner = std::min(minInner, static_cast<float>(d - n.dot(centroid)));
  }
  // Shrink by the collision margin so the rounded hull keeps the true size.
  const float margin = std::clamp(0.25f * minInner, 1e-4f, 0.01f);
  btConvexHullComputer shrunk;
  const btScalar got = shrunk.compute(hull.vertices[0].m_floats, sizeof(btVector3), hull.vertices.size(), margin, 0);
  auto* shape = new btConvexHullShape();
  // If shrinking fails or leaves fewer than 4 vertices, the full hull is used with a tiny margin
  // instead.
  const btConvexHullComputer& src = got > 0 && shrunk.vertices.size() >= 4 ? shrunk : hull;
  // Passing false puts off the bounding box update, which recalcLocalAabb then does once for all
  // points.
  for (int i = 0; i < src.vertices.size(); ++i) shape->addPoint(src.vertices[i], false);
  shape->setMargin(&src == &shrunk ? static_cast<float>(got) : 1e-4f);
  shape->recalcLocalAabb();
  return shape;
}

bool MeshCollider::intersectRay(const Vec3& origin, const Vec3& dir, float maxDistance, float& distance,
                                Vec3& normal) const {
  if (planes_.empty()) return false;
  const Quat inv = Quat::inverse(worldRotation());
  // Only rotation and centre are undone, because the planes already include the scale.
  const Vec3 o = inv * (origin - worldCenter());
  const Vec3 d = inv * dir;
  float tEnter = -std::numeric_limits<float>::infinity();
  float tExit = std::numeric_limits<float>::infinity();
  Vec3 n;
  bool inside = true;
  // Faces the ray heads into raise tEnter, faces it leaves through lower tExit, and the last face
  // entered supplies the normal. From (0,0,-2) along (0,0,1), a unit cube's face at z = -0.5 has
  // dist 1.5 and denom -1, so t = 1.5.
  for (const Vec4& p : planes_) {
    const Vec3 pn(p.x, p.y, p.z);
    const float dist = Vec3::dot(pn, o) - p.w;  // > 0 outside this face
    const float denom = Vec3::dot(pn, d);
    if (dist > 0) inside = false;
    if (std::fabs(denom) < 1e-12f) {
      // A ray parallel to a face and outside it can never get in.
      if (dist > 0) return false;
      continue;
    }
    const float t = -dist / denom;
    if (denom < 0) {
      if (t > tEnter) {
        tEnter = t;
        n = pn;
      }
    } else {
      tExit = std::min(tExit, t);
    }
    if (tEnter > tExit) return false;
  }
  // inside stays true for an origin on the surface as well, so that is no hit either. tEnter
  // counts in lengths of dir: a dir of length 2 halves it.
  if (inside || tEnter < 0 || tEnter > maxDistance) return false;
  distance = tEnter;
  normal = worldRotation() * n;
  return true;
}

}  // namespace plat
