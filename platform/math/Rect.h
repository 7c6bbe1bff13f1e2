#pragma once
// Axis-aligned 2D rectangle from a corner (x, y) and a size; used for viewports and interface layout.

#include "platform/math/Mathf.h"
#include "platform/math/Vec2.h"

namespace plat {

struct Rect {
  float x = 0.0f;       ///< left edge
  float y = 0.0f;       ///< bottom edge
  float width = 0.0f;   ///< extent along x
  float height = 0.0f;  ///< extent along y

  /// Empty rectangle at the origin.
  constexpr Rect() = default;
  /// Rectangle from corner and size.
  constexpr Rect(float x_, float y_, float w, float h) : x(x_), y(y_), width(w), height(h) {}
  /// Rectangle from corner and size vectors.
  constexpr Rect(const Vec2& pos, const Vec2& sz) : x(pos.x), y(pos.y), width(sz.x), height(sz.y) {}
  /// Rectangle from its edges.
  static constexpr Rect minMaxRect(float xmin, float ymin, float xmax, float ymax) {
    return {xmin, ymin, xmax - xmin, ymax - ymin};
  }

  constexpr float xMin() const { return x; }            ///< left edge
  constexpr float xMax() const { return x + width; }    ///< right edge
  constexpr float yMin() const { return y; }            ///< bottom edge
  constexpr float yMax() const { return y + height; }   ///< top edge
  constexpr Vec2 min() const { return {x, y}; }         ///< (xMin, yMin)
  constexpr Vec2 max() const { return {x + width, y + height}; }  ///< (xMax, yMax)
  constexpr Vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }  ///< middle point
  constexpr Vec2 size() const { return {width, height}; }  ///< (width, height)
  constexpr Vec2 position() const { return {x, y}; }     ///< (x, y)
  /// Moves the left edge keeping the right edge.
  constexpr void setXMin(float v) { width += x - v; x = v; }
  /// Moves the right edge keeping the left edge.
  constexpr void setXMax(float v) { width = v - x; }
  /// Moves the bottom edge keeping the top edge.
  constexpr void setYMin(float v) { height += y - v; y = v; }
  /// Moves the top edge keeping the bottom edge.
  constexpr void setYMax(float v) { height = v - y; }
  /// Moves the rectangle so its middle is c.
  constexpr void setCenter(const Vec2& c) { x = c.x - width * 0.5f; y = c.y - height * 0.5f; }

  /// True when p is inside; min edges inclusive, max edges exclusive.
  constexpr bool contains(const Vec2& p) const { return p.x >= x && p.x < x + width && p.y >= y && p.y < y + height; }
  /// True when the two rectangles share interior area.
  constexpr bool overlaps(const Rect& o) const {
    return o.xMax() > xMin() && o.xMin() < xMax() && o.yMax() > yMin() && o.yMin() < yMax();
  }
  /// Point at normalised coordinates (0..1 each, clamped) inside r.
  static constexpr Vec2 normalizedToPoint(const Rect& r, const Vec2& n) {
    return {mathf::lerp(r.xMin(), r.xMax(), n.x), mathf::lerp(r.yMin(), r.yMax(), n.y)};
  }
  /// Normalised coordinates (clamped to 0..1) of p inside r.
  static constexpr Vec2 pointToNormalized(const Rect& r, const Vec2& p) {
    return {mathf::inverseLerp(r.xMin(), r.xMax(), p.x), mathf::inverseLerp(r.yMin(), r.yMax(), p.y)};
  }
};

/// Exact equality of all four fields.
constexpr bool operator==(const Rect& a, const Rect& b) {
  return a.x == b.x && a.y == b.y && a.width == b.width && a.height == b.height;
}
/// Negation of ==.
constexpr bool operator!=(const Rect& a, const Rect& b) { return !(a == b); }

}  // namespace plat
