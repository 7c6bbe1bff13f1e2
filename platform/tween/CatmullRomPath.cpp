/*
 * Samples the spline once at construction into a table of running lengths, then uses that table to
 * turn a fraction of the length into a segment and a local parameter.
 */
#include "platform/tween/CatmullRomPath.h"

#include <algorithm>

namespace plat {

CatmullRomPath::CatmullRomPath(std::vector<Vec3> points, int resolution)
    : pts_(std::move(points)), res_(std::max(resolution, 1)) {
  if (pts_.size() < 2) return;
  const size_t segs = pts_.size() - 1;
  cum_.reserve(segs * res_ + 1);
  cum_.push_back(0);
  Vec3 prev = pts_[0];
  for (size_t s = 0; s < segs; ++s) {
    for (int k = 1; k <= res_; ++k) {
      Vec3 p = segmentPoint(s, static_cast<float>(k) / res_);
      cum_.push_back(cum_.back() + Vec3::distance(prev, p));
      prev = p;
    }
  }
}

Vec3 CatmullRomPath::segmentPoint(size_t seg, float u) const {
  const size_t n = pts_.size();
  const Vec3& p1 = pts_[seg];
  const Vec3& p2 = pts_[seg + 1];
  // At either end the missing neighbour is replaced by the end point itself.
  const Vec3& p0 = seg > 0 ? pts_[seg - 1] : p1;
  const Vec3& p3 = seg + 2 < n ? pts_[seg + 2] : p2;
  const float u2 = u * u, u3 = u2 * u;
  return 0.5f * (2.0f * p1 + (p2 - p0) * u + (2.0f * p0 - 5.0f * p1 + 4.0f * p2 - p3) * u2 +
                 (3.0f * p1 - p0 - 3.0f * p2 + p3) * u3);
}

Vec3 CatmullRomPath::pointAt(float t) const {
  if (pts_.empty()) return {};
  // Covers fewer than two points and points that all coincide, where dividing by the length is
  // impossible.
  if (cum_.size() < 2 || cum_.back() <= 0) return t >= 1 ? pts_.back() : pts_.front();
  if (t <= 0) return pts_.front();
  if (t >= 1) return pts_.back();
  const float d = t * cum_.back();
  // Finds the sample interval containing d. With cum_ {0, 2, 6}, res_ 2 and t 0.5, d is 3, k
  // becomes 1 and f is 0.25, giving segment 0 at u 0.625.
  size_t k = static_cast<size_t>(std::upper_bound(cum_.begin(), cum_.end(), d) - cum_.begin());
  k = std::clamp<size_t>(k, 1, cum_.size() - 1) - 1;  // sample interval [k, k + 1]
  const float span = cum_[k + 1] - cum_[k];
  const float f = span > 0 ? (d - cum_[k]) / span : 0.0f;
  const size_t seg = k / res_;
  const float u = (static_cast<float>(k % res_) + f) / res_;
  return segmentPoint(seg, u);
}

float CatmullRomPath::fractionAtPoint(size_t i) const {
  if (pts_.size() < 2 || cum_.back() <= 0) return i + 1 >= pts_.size() ? 1.0f : 0.0f;
  i = std::min(i, pts_.size() - 1);
  // Each segment adds res_ samples, so point i sits at sample i * res_.
  return cum_[i * res_] / cum_.back();
}

}  // namespace plat
