#pragma once
// LineRenderer: a polyline through a list of points, with a width and a colour
// running from its start to its end. Points are in world space or, with
// useWorldSpace off, in the object's space.
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Vec3.h"
#include "platform/render/Renderer.h"

namespace plat {

class LineRenderer final : public Renderer {
  PLAT_COMPONENT(LineRenderer, Renderer)

 public:
  LineRenderer() = default;
  LineRenderer(const LineRenderer& o) = default;

  int positionCount() const { return static_cast<int>(points_.size()); }
  void setPositionCount(int n);                         ///< grows with zero points or cuts; negative is refused
  Vec3 getPosition(int i) const;                        ///< zero (with a log) when out of range
  void setPosition(int i, const Vec3& p);               ///< refused with a log when out of range
  const std::vector<Vec3>& positions() const { return points_; }
  void setPositions(std::vector<Vec3> ps) { points_ = std::move(ps); }

  float startWidth() const { return startWidth_; }
  void setStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void setEndWidth(float w) { endWidth_ = w; }
  float widthMultiplier() const { return widthMul_; }
  void setWidthMultiplier(float m) { widthMul_ = m; }
  /// Width at t in [0, 1] along the line (linear between start and end, times the multiplier).
  float widthAt(float t) const;
  Color startColor() const { return startColor_; }
  void setStartColor(const Color& c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void setEndColor(const Color& c) { endColor_ = c; }
  /// Colour at t in [0, 1] along the line.
  Color colorAt(float t) const { return Color::lerp(startColor_, endColor_, t); }
  bool useWorldSpace() const { return worldSpace_; }
  void setUseWorldSpace(bool w) { worldSpace_ = w; }
  bool loop() const { return loop_; }                   ///< last point joins the first
  void setLoop(bool l) { loop_ = l; }

  Bounds localBounds() const override;                  ///< box of the points (object space)
  Bounds bounds() const override;                       ///< world box of the points, widened by the width

 private:
  std::vector<Vec3> points_;
  float startWidth_ = 1;
  float endWidth_ = 1;
  float widthMul_ = 1;
  Color startColor_ = Color::white();
  Color endColor_ = Color::white();
  bool worldSpace_ = true;
  bool loop_ = false;
};

}  // namespace plat
