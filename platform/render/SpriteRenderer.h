#pragma once
// SpriteRenderer: draws a sprite in the object's xy plane, tinted and optionally mirrored.
#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Sprite.h"

namespace plat {

class SpriteRenderer final : public Renderer {
  PLAT_COMPONENT(SpriteRenderer, Renderer)

 public:
  SpriteRenderer() = default;
  SpriteRenderer(const SpriteRenderer& o) = default;

  std::shared_ptr<Sprite> sprite() const { return sprite_; }   ///< the sprite, or null
  void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Color color() const { return color_; }                       ///< tint (white by default)
  void setColor(const Color& c) { color_ = c; }
  bool flipX() const { return flipX_; }
  void setFlipX(bool f) { flipX_ = f; }
  bool flipY() const { return flipY_; }
  void setFlipY(bool f) { flipY_ = f; }

  /// The sprite's box (mirrored by the flips); zero box without a sprite.
  Bounds localBounds() const override;

 private:
  std::shared_ptr<Sprite> sprite_;
  Color color_ = Color::white();
  bool flipX_ = false;
  bool flipY_ = false;
};

}  // namespace plat
