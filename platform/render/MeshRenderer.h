#pragma once
// MeshRenderer: draws the mesh of the object's MeshFilter with its material slots.
#include "platform/render/Renderer.h"

namespace plat {

class MeshRenderer final : public Renderer {
  PLAT_COMPONENT(MeshRenderer, Renderer)

 public:
  MeshRenderer() = default;
  MeshRenderer(const MeshRenderer& o) = default;

  /// The MeshFilter mesh's box; a zero box at the origin without a filter or mesh.
  Bounds localBounds() const override;
};

}  // namespace plat
