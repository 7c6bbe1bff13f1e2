/*
 * Samples a Catmull-Rom curve that is built once, when the tween starts, from the object's
 * position at that moment. setup() must run before apply(), which reads both the curve and start_;
 * local_ selects the same space for reading and writing.
 */
#include "platform/tween/PathTween.h"

#include <algorithm>

#include "platform/core/Transform.h"

namespace plat {

PathTween::PathTween(Transform& t, std::vector<Vec3> points, float duration, const PathOptions& opts, bool local)
    : TweenCore(&t, duration), points_(std::move(points)), opts_(opts), local_(local) {}

void PathTween::setup() {
  auto* t = static_cast<Transform*>(target());
  start_ = local_ ? t->localPosition() : t->position();
  std::vector<Vec3> pts;
  pts.reserve(points_.size() + 1);
  // The curve starts where the object is, unless the first point is already there.
  if (points_.empty() || (points_.front() - start_).sqrMagnitude() > 1e-10f) pts.push_back(start_);
  for (const Vec3& p : points_) pts.push_back(relative() ? start_ + p : p);
  path_ = CatmullRomPath(std::move(pts), opts_.resolution);
}

Vec3 PathTween::locked(Vec3 p) const {
  // Locked axes are replaced after sampling, so the curve itself still bends through the given
  // points.
  if (opts_.lockX) p.x = start_.x;
  if (opts_.lockY) p.y = start_.y;
  if (opts_.lockZ) p.z = start_.z;
  return p;
}

void PathTween::apply(float progress, int) {
  auto* t = static_cast<Transform*>(target());
  const Vec3 p = locked(path_.pointAt(progress));
  if (local_) t->setLocalPosition(p);
  else t->setPosition(p);
  if (!opts_.orient) return;
  const float la = std::max(opts_.lookAhead, 1e-4f);
  Vec3 dir;
  // Near the end there is no point ahead, so it looks back: at 0.995 with lookAhead 0.01 it uses
  // 0.985.
  if (progress + la <= 1) dir = locked(path_.pointAt(progress + la)) - p;
  else dir = p - locked(path_.pointAt(std::max(progress - la, 0.0f)));
  if (opts_.mode == PathMode::TopDown2D) dir = Vec3::projectOnPlane(dir, opts_.up);
  // Without a usable direction the last rotation stays.
  if (dir.sqrMagnitude() < 1e-12f) return;
  const Quat q = Quat::lookRotation(dir, opts_.up);
  if (local_) t->setLocalRotation(q);
  else t->setRotation(q);
}

}  // namespace plat
