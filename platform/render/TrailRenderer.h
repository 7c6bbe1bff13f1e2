#pragma once
// TrailRenderer: a ribbon left behind a moving object. Each late frame it
// records the object's position when it moved at least minVertexDistance, and
// drops points older than time() seconds (scaled time).
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Gradient.h"
#include "platform/math/Vec3.h"
#include "platform/render/Renderer.h"

namespace plat {

class TrailRenderer final : public Renderer {
  PLAT_COMPONENT(TrailRenderer, Renderer)

 public:
  TrailRenderer() = default;
  TrailRenderer(const TrailRenderer& o);          ///< copies the settings; the copy starts without points

  float time() const { return time_; }            ///< lifetime of a point, seconds
  void setTime(float t) { time_ = t; }
  float startWidth() const { return startWidth_; }
  void setStartWidth(float w) { startWidth_ = w; }
  float endWidth() const { return endWidth_; }
  void setEndWidth(float w) { endWidth_ = w; }
  float widthMultiplier() const { return widthMul_; }
  void setWidthMultiplier(float m) { widthMul_ = m; }
  Color startColor() const { return startColor_; }
  void setStartColor(const Color& c) { startColor_ = c; }
  Color endColor() const { return endColor_; }
  void setEndColor(const Color& c) { endColor_ = c; }
  const Gradient& colorGradient() const { return gradient_; }  ///< colour along the trail, newest point at 0
  /// Sets the colour along the trail; start and end colours become its ends.
  void setColorGradient(const Gradient& g) {
    gradient_ = g;
    startColor_ = g.evaluate(0);
    endColor_ = g.evaluate(1);
  }
  bool emitting() const { return emitting_; }      ///< new points are added while on
  void setEmitting(bool e) { emitting_ = e; }
  float minVertexDistance() const { return minDist_; }
  void setMinVertexDistance(float d) { minDist_ = d; }

  void clear() { points_.clear(); hasLast_ = false; }  ///< removes every recorded point
  int positionCount() const { return static_cast<int>(points_.size()); }
  Vec3 getPosition(int i) const;                   ///< world point, oldest first; zero (with a log) out of range

  void onEnable() override;
  void lateUpdate() override;
  Bounds bounds() const override;                  ///< world box of the points and the object

 private:
  struct Point {
    Vec3 pos;
    double born;
  };
  std::vector<Point> points_;
  float time_ = 5;
  float startWidth_ = 1;
  float endWidth_ = 0;
  float widthMul_ = 1;
  Color startColor_ = Color::white();
  Color endColor_ = Color(1, 1, 1, 0);
  Gradient gradient_ = Gradient::between(Color::white(), Color(1, 1, 1, 0));
  bool emitting_ = true;
  float minDist_ = 0.1f;
  Vec3 last_;
  bool hasLast_ = false;
};

}  // namespace plat
