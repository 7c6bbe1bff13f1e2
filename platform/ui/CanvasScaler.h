#pragma once
// CanvasScaler: sets the scale factor of the canvas on its object so a layout
// made for a reference resolution fits the screen.
#include "platform/core/Behaviour.h"
#include "platform/math/Vec2.h"

namespace plat {

class CanvasScaler final : public Behaviour {
  PLAT_COMPONENT(CanvasScaler, Behaviour)

 public:
  enum class ScaleMode { ConstantPixelSize, ScaleWithScreenSize, ConstantPhysicalSize };
  enum class ScreenMatchMode { MatchWidthOrHeight, Expand, Shrink };

  CanvasScaler() = default;

  ScaleMode scaleMode() const { return scaleMode_; }
  void setScaleMode(ScaleMode m) { scaleMode_ = m; }
  Vec2 referenceResolution() const { return referenceResolution_; }  ///< layout size in canvas units
  void setReferenceResolution(const Vec2& r);                        ///< non-positive sides are refused
  ScreenMatchMode screenMatchMode() const { return matchMode_; }
  void setScreenMatchMode(ScreenMatchMode m) { matchMode_ = m; }
  float matchWidthOrHeight() const { return match_; }                ///< 0 matches width, 1 height
  void setMatchWidthOrHeight(float m);                               ///< clamped to 0..1
  float constantScaleFactor() const { return constantScale_; }       ///< factor of ConstantPixelSize
  void setConstantScaleFactor(float f);

  float scaleFactorFor(const Vec2& screen, float dpi) const;         ///< factor for a screen size in pixels
  float scaleFactor() const;                                         ///< factor for the current screen

 private:
  ScaleMode scaleMode_ = ScaleMode::ScaleWithScreenSize;
  Vec2 referenceResolution_{1080, 2340};
  ScreenMatchMode matchMode_ = ScreenMatchMode::MatchWidthOrHeight;
  float match_ = 0;
  float constantScale_ = 1;
};

}  // namespace plat
