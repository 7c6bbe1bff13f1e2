/*
 * Replaces the shared mesh with a renamed private copy on first mesh() call, tracked by owned_.
 */
#include "platform/render/MeshFilter.h"

namespace plat {

std::shared_ptr<Mesh> MeshFilter::mesh() {
  if (mesh_ && !owned_) {
    auto copy = std::make_shared<Mesh>(*mesh_);
    copy->setName(mesh_->name() + " Instance");
    mesh_ = std::move(copy);
    owned_ = true;
  }
  return mesh_;
}

}  // namespace plat
