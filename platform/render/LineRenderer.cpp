/*
 * Stores the line's points and derives widths and bounding boxes from them. Both boxes are
 * recomputed from the points on each call, so edits need no invalidation.
 */
#include "platform/render/LineRenderer.h"

#include "platform/base/Log.h"
#include "platform/core/Transform.h"

namespace plat {

namespace {
Bounds boxOf(const std::vector<Vec3>& ps) {
  if (ps.empty()) return Bounds();
  // Starting from the first point keeps the origin out of the box unless the line reaches it.
  Vec3 mn = ps[0], mx = ps[0];
  for (const Vec3& p : ps) {
    mn = Vec3::min(mn, p);
    mx = Vec3::max(mx, p);
  }
  return Bounds::fromMinMax(mn, mx);
}
}  // namespace

void LineRenderer::setPositionCount(int n) {
  if (n < 0) {
    Log::error("LineRenderer on '", name(), "': negative position count ", n);
    return;
  }
  // Going from 3 to 5 keeps the first three points.
  points_.resize(static_cast<size_t>(n));
}

Vec3 LineRenderer::getPosition(int i) const {
  if (i < 0 || i >= positionCount()) {
    Log::error("LineRenderer on '", name(), "': position index ", i, " out of range (", positionCount(), ")");
    return {};
  }
  return points_[static_cast<size_t>(i)];
}

void LineRenderer::setPosition(int i, const Vec3& p) {
  if (i < 0 || i >= positionCount()) {
    Log::error("LineRenderer on '", name(), "': position index ", i, " out of range (", positionCount(), ")");
    return;
  }
  points_[static_cast<size_t>(i)] = p;
}

float LineRenderer::widthAt(float t) const { return mathf::lerp(startWidth_, endWidth_, t) * widthMul_; }

Bounds LineRenderer::localBounds() const { return boxOf(points_); }

Bounds LineRenderer::bounds() const {
  // Without points the world box has zero size and sits at the object's position.
  if (points_.empty()) return Bounds(transform().position(), Vec3());
  Bounds b = worldSpace_ ? boxOf(points_) : transformBounds(boxOf(points_), transform().localToWorldMatrix());
  // Applied after the transform, so object scale does not stretch the width: widths 1 and 3 with
  // multiplier 2 pass 6.
  b.expand(mathf::max(startWidth_, endWidth_) * widthMul_);
  return b;
}

}  // namespace plat
