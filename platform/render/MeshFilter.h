#pragma once
// MeshFilter: which mesh an object's mesh renderer (and a mesh collider) uses.
// sharedMesh() is the asset as given; mesh() gives this object its own copy,
// made on first access, so editing it leaves other objects alone.
#include <memory>

#include "platform/core/Component.h"
#include "platform/render/Mesh.h"

namespace plat {

class MeshFilter final : public Component {
  PLAT_COMPONENT(MeshFilter, Component)

 public:
  MeshFilter() = default;
  explicit MeshFilter(std::shared_ptr<Mesh> m) : mesh_(std::move(m)) {}
  MeshFilter(const MeshFilter& o) : Component(o), mesh_(o.mesh_) {}  ///< shares the mesh; copies it later on edit

  std::shared_ptr<Mesh> sharedMesh() const { return mesh_; }        ///< the mesh, or null
  void setSharedMesh(std::shared_ptr<Mesh> m) { mesh_ = std::move(m); owned_ = false; }
  std::shared_ptr<Mesh> mesh();                                     ///< own copy (made once), or null
  void setMesh(std::shared_ptr<Mesh> m) { setSharedMesh(std::move(m)); }

 private:
  std::shared_ptr<Mesh> mesh_;
  bool owned_ = false;
};

}  // namespace plat
