#pragma once
// Sprite: a rectangle of a texture drawn by sprite renderers and interface
// images. Content makes them (the texture may be generated); sprites are
// shared assets (std::shared_ptr).
#include <memory>
#include <string>

#include "platform/core/Object.h"
#include "platform/math/Bounds.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/math/Vec2.h"

namespace plat {

class Sprite final : public Object {
 public:
  /// A sprite of size pixels with a normalised pivot (0.5, 0.5 = centre) and pixels per world unit.
  explicit Sprite(std::string name = "Sprite", Vec2 sizePixels = {100, 100}, Vec2 pivot = {0.5f, 0.5f},
                  float pixelsPerUnit = 100);
  Sprite(const Sprite& o) = default;

  static TypeInfo& staticType();
  const TypeInfo& type() const override { return staticType(); }
  const std::string& name() const override { return name_; }
  void setName(std::string n) { name_ = std::move(n); }

  Vec2 size() const { return size_; }                    ///< width and height in pixels
  Rect rect() const { return {0, 0, size_.x, size_.y}; } ///< the sprite's rectangle in its texture, pixels
  Vec2 pivot() const { return pivot_; }                  ///< normalised pivot inside the rectangle
  Vec2 pivotPixels() const { return {pivot_.x * size_.x, pivot_.y * size_.y}; }  ///< pivot in pixels
  float pixelsPerUnit() const { return ppu_; }
  /// Local box in world units around the pivot (z extent 0).
  Bounds bounds() const;

  const std::string& texture() const { return texture_; }  ///< texture name (empty for a generated one)
  void setTexture(std::string t) { texture_ = std::move(t); }
  Color tint() const { return tint_; }                   ///< colour of a generated plain texture
  void setTint(const Color& c) { tint_ = c; }

 private:
  std::string name_;
  Vec2 size_;
  Vec2 pivot_;
  float ppu_;
  std::string texture_;
  Color tint_ = Color::white();
};

}  // namespace plat
