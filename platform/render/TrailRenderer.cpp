#include "platform/render/TrailRenderer.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"

namespace plat {

TrailRenderer::TrailRenderer(const TrailRenderer& o)
    : Renderer(o),
      time_(o.time_),
      startWidth_(o.startWidth_),
      endWidth_(o.endWidth_),
      widthMul_(o.widthMul_),
      startColor_(o.startColor_),
      endColor_(o.endColor_),
      gradient_(o.gradient_),
      emitting_(o.emitting_),
      minDist_(o.minDist_) {}

Vec3 TrailRenderer::getPosition(int i) const {
  if (i < 0 || i >= positionCount()) {
    Log::error("TrailRenderer on '", name(), "': position index ", i, " out of range (", positionCount(), ")");
    return {};
  }
  return points_[static_cast<size_t>(i)].pos;
}

void TrailRenderer::onEnable() {
  Renderer::onEnable();
  // A trail switched back on starts from where the object is now.
  clear();
}

void TrailRenderer::lateUpdate() {
  double now = gameObject().runtime().time().time;
  size_t drop = 0;
  while (drop < points_.size() && now - points_[drop].born > static_cast<double>(time_)) ++drop;
  if (drop) points_.erase(points_.begin(), points_.begin() + static_cast<std::ptrdiff_t>(drop));
  if (!emitting_) return;
  Vec3 p = transform().position();
  // Points are added when the object moved far enough from the last one recorded, even if that one expired.
  if (!hasLast_ || Vec3::distance(last_, p) >= minDist_) {
    points_.push_back({p, now});
    last_ = p;
    hasLast_ = true;
  }
}

Bounds TrailRenderer::bounds() const {
  Bounds b(transform().position(), Vec3());
  for (const Point& p : points_) b.encapsulate(p.pos);
  b.expand(mathf::max(startWidth_, endWidth_) * widthMul_);
  return b;
}

}  // namespace plat
