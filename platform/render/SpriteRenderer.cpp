/*
 * Mirrors the sprite's box about its pivot by negating centre coordinates; its size stays
 * unchanged.
 */
#include "platform/render/SpriteRenderer.h"

namespace plat {

Bounds SpriteRenderer::localBounds() const {
  if (!sprite_) return Bounds();
  Bounds b = sprite_->bounds();
  if (flipX_) b.center.x = -b.center.x;
  if (flipY_) b.center.y = -b.center.y;
  return b;
}

}  // namespace plat
