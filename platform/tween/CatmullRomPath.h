#pragma once
// CatmullRomPath: a smooth curve through a list of points (a Catmull-Rom
// spline, end tangents taken from the end segments), measured so that a
// parameter in 0..1 is the fraction of its length.
#include <cstddef>
#include <vector>

#include "platform/math/Vec3.h"

namespace plat {

class CatmullRomPath {
 public:
  CatmullRomPath() = default;
  /// Curve through points; resolution = samples per segment used to measure it (at least 1).
  CatmullRomPath(std::vector<Vec3> points, int resolution);
  size_t pointCount() const { return pts_.size(); }   ///< points it passes through
  float length() const { return cum_.empty() ? 0.0f : cum_.back(); }  ///< measured length
  /// Point at fraction t (0..1, clamped) of the length; the first point for an empty length.
  Vec3 pointAt(float t) const;
  /// Fraction of the length at which the curve passes point i (0 for the first, 1 for the last).
  float fractionAtPoint(size_t i) const;

 private:
  Vec3 segmentPoint(size_t seg, float u) const;
  std::vector<Vec3> pts_;
  std::vector<float> cum_;  // length up to each sample; segments * res_ + 1 entries
  int res_ = 1;
};

}  // namespace plat
