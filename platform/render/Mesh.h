#pragma once
// Mesh: triangle geometry an object draws and colliders can be built from.
// Meshes are shared assets (std::shared_ptr); the unit primitives are made once
// per process and shared by every primitive object.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/Object.h"
#include "platform/math/Bounds.h"
#include "platform/math/Vec2.h"
#include "platform/math/Vec3.h"

namespace plat {

/// Built-in shapes; sizes follow the usual unit primitives.
enum class PrimitiveType {
  Sphere,    ///< diameter 1
  Capsule,   ///< radius 0.5, height 2, along y
  Cylinder,  ///< radius 0.5, height 2, along y
  Cube,      ///< edge 1
  Plane,     ///< 10 x 10 in the xz plane, facing up
  Quad,      ///< 1 x 1 in the xy plane, facing -z (toward a camera looking along +z)
};

class Mesh final : public Object {
 public:
  Mesh() = default;
  explicit Mesh(std::string name) : name_(std::move(name)) {}
  Mesh(const Mesh& o) = default;                          ///< deep copy with a fresh id

  static TypeInfo& staticType();
  const TypeInfo& type() const override { return staticType(); }
  const std::string& name() const override { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  /// The shared unit mesh of a primitive shape (one per process; copy it before editing).
  static std::shared_ptr<Mesh> primitive(PrimitiveType t);
  /// Lower-case name of a primitive ("cube", "sphere" ...).
  static const char* primitiveName(PrimitiveType t);

  const std::vector<Vec3>& vertices() const { return vertices_; }
  /// Replaces the vertices; drops normals/uvs of another length; recomputes the bounds.
  void setVertices(std::vector<Vec3> v);
  const std::vector<Vec3>& normals() const { return normals_; }
  /// Replaces the normals; refused with a log unless one per vertex (or empty).
  void setNormals(std::vector<Vec3> n);
  const std::vector<Vec2>& uvs() const { return uvs_; }
  /// Replaces the texture coordinates; refused with a log unless one per vertex (or empty).
  void setUvs(std::vector<Vec2> uv);
  const std::vector<int>& triangles() const { return triangles_; }
  /// Replaces the index list; refused with a log unless a multiple of 3 with every index in range.
  bool setTriangles(std::vector<int> t);
  size_t vertexCount() const { return vertices_.size(); }
  /// Local axis-aligned box of the vertices (empty box at the origin for no vertices).
  const Bounds& bounds() const { return bounds_; }
  void recalculateBounds();
  /// Smooth per-vertex normals from the triangles (area weighted).
  void recalculateNormals();
  /// Removes all geometry.
  void clear();

 private:
  std::string name_;
  std::vector<Vec3> vertices_;
  std::vector<Vec3> normals_;
  std::vector<Vec2> uvs_;
  std::vector<int> triangles_;
  Bounds bounds_;
};

}  // namespace plat
