#include "platform/ui/CanvasScaler.h"

#include <cmath>

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/math/Mathf.h"

namespace plat {

void CanvasScaler::setReferenceResolution(const Vec2& r) {
  if (!(r.x > 0 && r.y > 0)) {
    Log::error("CanvasScaler on '", name(), "': reference resolution ", r.toString(), " refused");
    return;
  }
  referenceResolution_ = r;
}

void CanvasScaler::setMatchWidthOrHeight(float m) { match_ = mathf::clamp01(m); }

void CanvasScaler::setConstantScaleFactor(float f) {
  if (!(f > 0)) {
    Log::error("CanvasScaler on '", name(), "': scale factor ", f, " refused");
    return;
  }
  constantScale_ = f;
}

float CanvasScaler::scaleFactorFor(const Vec2& screen, float dpi) const {
  if (!(screen.x > 0 && screen.y > 0)) return 1;
  switch (scaleMode_) {
    case ScaleMode::ConstantPixelSize:
      return constantScale_;
    case ScaleMode::ConstantPhysicalSize:
      // Layout units are points of 1/96 inch on a screen of the given density.
      return dpi > 0 ? dpi / 96.0f : 1.0f;
    case ScaleMode::ScaleWithScreenSize:
      break;
  }
  float sx = screen.x / referenceResolution_.x;
  float sy = screen.y / referenceResolution_.y;
  switch (matchMode_) {
    case ScreenMatchMode::Expand:
      return std::min(sx, sy);
    case ScreenMatchMode::Shrink:
      return std::max(sx, sy);
    case ScreenMatchMode::MatchWidthOrHeight:
      break;
  }
  // Blend in log space so that width and height count alike for any aspect.
  float lw = std::log2(sx), lh = std::log2(sy);
  return std::exp2(mathf::lerp(lw, lh, match_));
}

float CanvasScaler::scaleFactor() const {
  ScreenState& s = gameObject().runtime().screen();
  return scaleFactorFor(Vec2(static_cast<float>(s.width), static_cast<float>(s.height)), s.dpi);
}

}  // namespace plat
