/*
 * Repairs unusable dimensions at construction and converts the pixel rectangle into a world-unit
 * box relative to the pivot.
 */
#include "platform/render/Sprite.h"

#include "platform/base/Log.h"
#include "platform/core/TypeInfo.h"

namespace plat {

Sprite::Sprite(std::string name, Vec2 sizePixels, Vec2 pivot, float pixelsPerUnit)
    : name_(std::move(name)), size_(sizePixels), pivot_(pivot), ppu_(pixelsPerUnit) {
  // The negated test also catches NaN; bounds() divides by this value.
  if (!(ppu_ > 0)) {
    Log::error("Sprite '", name_, "': pixels per unit must be positive, using 100");
    ppu_ = 100;
  }
  if (size_.x < 0 || size_.y < 0) {
    Log::error("Sprite '", name_, "': negative size ", size_.toString(), ", using zero");
    size_ = Vec2::max(size_, Vec2::zero());
  }
}

TypeInfo& Sprite::staticType() {
  static TypeInfo t("Sprite", nullptr, 0);
  return t;
}

Bounds Sprite::bounds() const {
  Vec2 s = size_ / ppu_;
  // With pivot (0, 0), a box of 2 by 1 units is centred at (1, 0.5).
  Vec2 c((0.5f - pivot_.x) * s.x, (0.5f - pivot_.y) * s.y);
  return Bounds(Vec3(c.x, c.y, 0), Vec3(s.x, s.y, 0));
}

}  // namespace plat
