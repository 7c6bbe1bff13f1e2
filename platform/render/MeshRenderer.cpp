/*
 * Reads the box from the object's MeshFilter on each call, so a swapped mesh counts immediately.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/core/GameObject.h"
#include "platform/render/MeshFilter.h"

namespace plat {

Bounds MeshRenderer::localBounds() const {
  auto* f = getComponent<MeshFilter>();
  if (!f || !f->sharedMesh()) return Bounds();
  return f->sharedMesh()->bounds();
}

}  // namespace plat
