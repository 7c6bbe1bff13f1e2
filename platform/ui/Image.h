#pragma once
// Image: a sprite drawn in an interface rectangle, optionally filled only in
// part (progress bars, radial timers).
#include <memory>

#include "platform/render/Sprite.h"
#include "platform/ui/Graphic.h"

namespace plat {

class Image final : public Graphic {
  PLAT_COMPONENT(Image, Graphic)

 public:
  enum class Type { Simple, Sliced, Tiled, Filled };
  enum class FillMethod { Horizontal, Vertical, Radial90, Radial180, Radial360 };

  Image() = default;

  std::shared_ptr<Sprite> sprite() const { return sprite_; }  ///< shown sprite (may be null)
  void setSprite(std::shared_ptr<Sprite> s) { sprite_ = std::move(s); }
  Type imageType() const { return type_; }
  void setImageType(Type t) { type_ = t; }
  FillMethod fillMethod() const { return fillMethod_; }
  void setFillMethod(FillMethod m) { fillMethod_ = m; }
  int fillOrigin() const { return fillOrigin_; }               ///< start edge or corner of the fill
  void setFillOrigin(int o) { fillOrigin_ = o; }
  bool fillClockwise() const { return fillClockwise_; }        ///< radial fill direction
  void setFillClockwise(bool on) { fillClockwise_ = on; }
  float fillAmount() const { return fillAmount_; }             ///< shown part 0..1
  void setFillAmount(float v);                                 ///< clamped to 0..1
  void setNativeSize();                                        ///< rectangle size := the sprite's pixel size
  bool preserveAspect() const { return preserveAspect_; }
  void setPreserveAspect(bool on) { preserveAspect_ = on; }

 private:
  std::shared_ptr<Sprite> sprite_;
  Type type_ = Type::Simple;
  FillMethod fillMethod_ = FillMethod::Radial360;
  int fillOrigin_ = 0;
  bool fillClockwise_ = true;
  float fillAmount_ = 1.0f;
  bool preserveAspect_ = false;
};

}  // namespace plat
