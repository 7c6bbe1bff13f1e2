#pragma once
// MeshCollider: the convex hull of a point set: the given points, else the
// vertices of its mesh, else those of the object's MeshFilter mesh. The
// hull is always used, convex or not (concave meshes collide as their hull).
#include <memory>
#include <vector>

#include "platform/math/Vec4.h"
#include "platform/physics/Collider.h"

namespace plat {

class Mesh;

class MeshCollider : public Collider {
  PLAT_COMPONENT(MeshCollider, Collider)

 public:
  MeshCollider() = default;
  MeshCollider(const MeshCollider& o);  ///< copies points, mesh and flags, not the built hull

  const std::vector<Vec3>& points() const { return points_; }  ///< explicit hull points (local space)
  void setPoints(std::vector<Vec3> pts);                       ///< replaces the hull points
  std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }   ///< mesh whose vertices make the hull, or null
  void setSharedMesh(std::shared_ptr<Mesh> m);                 ///< uses a mesh's vertices (when no points are set)
  bool convex() const { return convex_; }                      ///< flag kept for content; the hull is always convex
  void setConvex(bool on) { convex_ = on; }                    ///< sets the flag

  btConvexShape* createShape(const Vec3& worldScale) override;
  bool intersectRay(const Vec3& origin, const Vec3& dir, float maxDistance, float& distance,
                    Vec3& normal) const override;

 private:
  std::vector<Vec3> sourcePoints() const;
  std::vector<Vec3> points_;
  std::shared_ptr<Mesh> mesh_;
  bool convex_ = false;
  std::vector<Vec4> planes_;  // hull faces of the last build: outward normal and offset, scaled local space
};

}  // namespace plat
