// Boxes, planes, rays and rectangles.

#include <gtest/gtest.h>

#include "MathPrinters.h"

namespace plat {
namespace {

// Pins down the edge rules of the geometric types with small hand-checked shapes: which borders
// count as inside, what a ray query reports on a miss, and where results are clamped. Rays
// normalise their direction on construction, so the distances returned for boxes and planes are in
// world units whatever length the caller passed. Boxes include their surface, while rectangles
// include only their minimum edges.
struct BoxRayCase {
  const char* name;
  Vec3 origin, dir;
  bool hit;
  float dist;
};

TEST(Bounds, IntersectRay) {
  const Bounds box(Vec3(0, 0, 0), Vec3(2, 2, 2));  // centre and full size: spans -1..1
  const BoxRayCase cases[] = {
      {"straight on", {0, 0, -5}, {0, 0, 1}, true, 4},
      {"unnormalised direction", {0, 0, -5}, {0, 0, 10}, true, 4},
      {"pointing away", {0, 0, -5}, {0, 0, -1}, false, 0},
      {"from inside", {0.5f, 0, 0}, {1, 0, 0}, true, 0},
      {"parallel outside a slab", {0, 2, -5}, {0, 0, 1}, false, 0},
      {"grazing a face", {1, 0, -5}, {0, 0, 1}, true, 4},
      {"diagonal to the corner", {-3, -3, -3}, {1, 1, 1}, true, Vec3(2, 2, 2).magnitude()},
      {"diagonal miss", {-3, 0, 2}, {1, 0, 1}, false, 0},
  };
  for (const BoxRayCase& c : cases) {
    // Distance is compared only on a hit. A start inside the box reports 0, and the corner case
    // travels from -3 to -1 on three axes, giving the length of (2, 2, 2).
    float d = -1;
    EXPECT_EQ(box.intersectRay(Ray(c.origin, c.dir), d), c.hit) << c.name;
    if (c.hit) {
      EXPECT_NEAR(d, c.dist, 1e-4f) << c.name;
    }
  }
}

TEST(Bounds, EncapsulateContainsAndDistance) {
  // Starts as a single point. Adding (-1, 3, 1) and then the box spanning (-1, -1, 3) to (1, 1, 5)
  // gives the corners below.
  Bounds b(Vec3(1, 1, 1), Vec3::zero());
  b.encapsulate(Vec3(-1, 3, 1));
  b.encapsulate(Bounds(Vec3(0, 0, 4), Vec3(2, 2, 2)));
  EXPECT_EQ(b.min(), Vec3(-1, -1, 1));
  EXPECT_EQ(b.max(), Vec3(1, 3, 5));
  EXPECT_EQ(b.size(), Vec3(2, 4, 4));
  EXPECT_TRUE(b.contains(Vec3(1, 3, 5)));  // surface counts
  EXPECT_FALSE(b.contains(Vec3(1.01f, 3, 5)));
  EXPECT_EQ(b.closestPoint(Vec3(5, 0, 0)), Vec3(1, 0, 1));
  // From (5, 0, 0) to the closest point (1, 0, 1): 4 * 4 + 1 * 1 = 17.
  EXPECT_FLOAT_EQ(b.sqrDistance(Vec3(5, 0, 0)), 17.0f);
  EXPECT_EQ(b.sqrDistance(Vec3(0, 0, 2)), 0.0f);
  EXPECT_TRUE(b.intersects(Bounds(Vec3(2, 0, 0), Vec3(2, 2, 2))));   // touching faces
  EXPECT_FALSE(b.intersects(Bounds(Vec3(3, 0, 0), Vec3(2, 2, 2))));
  b.expand(2);
  // expand() adds to the full size, so each face moves out by half of the amount.
  EXPECT_EQ(b.size(), Vec3(4, 6, 6));
}

TEST(Plane, DistanceSideAndRaycast) {
  Plane ground(Vec3(0, 2, 0), Vec3(0, 1, 0));  // normal is normalised; passes through y = 1
  EXPECT_EQ(ground.normal, Vec3::up());
  EXPECT_FLOAT_EQ(ground.getDistanceToPoint(Vec3(3, 4, 5)), 3.0f);
  EXPECT_TRUE(ground.getSide(Vec3(0, 2, 0)));
  EXPECT_FALSE(ground.getSide(Vec3(0, 0, 0)));
  EXPECT_EQ(ground.closestPointOnPlane(Vec3(3, 4, 5)), Vec3(3, 1, 5));

  struct Case { Vec3 origin, dir; bool hit; float enter; };
  // The out value is written on a miss too: -5 when the plane lies behind the ray, 0 when the ray
  // is parallel. The last ray hits from below the plane and climbs 1 along a 45-degree path, hence
  // the square root of 2.
  const Case cases[] = {{{0, 6, 0}, {0, -1, 0}, true, 5},  {{0, 6, 0}, {0, 1, 0}, false, -5},
                        {{0, 6, 0}, {1, 0, 0}, false, 0},  {{0, 0, 0}, {0, 1, 1}, true, 1.41421356f}};
  for (const Case& c : cases) {
    float enter = 99;
    EXPECT_EQ(ground.raycast(Ray(c.origin, c.dir), enter), c.hit);
    EXPECT_NEAR(enter, c.enter, 1e-5f);
  }

  // Three points: normal is cross(b - a, c - a); with this left-handed cross, x then z gives -y.
  Plane tri(Vec3(0, 0, 0), Vec3(1, 0, 0), Vec3(0, 0, 1));
  EXPECT_EQ(tri.normal, Vec3::down());
  EXPECT_EQ(tri.flipped().normal, Vec3::up());
}

TEST(Rect, EdgesContainmentAndNormalisedPoints) {
  Rect r(10, 20, 100, 50);
  EXPECT_EQ(r.xMax(), 110.0f);
  EXPECT_EQ(r.yMax(), 70.0f);
  EXPECT_EQ(r.center(), Vec2(60, 45));
  EXPECT_TRUE(r.contains(Vec2(10, 20)));      // min edges inclusive
  EXPECT_FALSE(r.contains(Vec2(110, 45)));    // max edges exclusive
  EXPECT_FALSE(r.contains(Vec2(60, 70)));
  // Overlaps by one unit on both axes: 109 < 110 and 69 < 70.
  EXPECT_TRUE(r.overlaps(Rect(109, 69, 5, 5)));
  EXPECT_FALSE(r.overlaps(Rect(110, 20, 5, 5)));  // only touching
  EXPECT_EQ(Rect::minMaxRect(1, 2, 4, 6), Rect(1, 2, 3, 4));
  EXPECT_EQ(Rect::normalizedToPoint(r, Vec2(0.5f, 1)), Vec2(60, 70));
  EXPECT_EQ(Rect::normalizedToPoint(r, Vec2(2, -1)), Vec2(110, 20));  // clamped
  // x is (35 - 10) / 100 = 0.25; y would be (95 - 20) / 50 = 1.5 and is clamped to 1.
  EXPECT_EQ(Rect::pointToNormalized(r, Vec2(35, 95)), Vec2(0.25f, 1));
  Rect s = r;
  // Moves the left edge and keeps xMax at 110, so the width grows from 100 to 110.
  s.setXMin(0);
  EXPECT_EQ(s, Rect(0, 20, 110, 50));
}

TEST(Ray, DirectionIsNormalised) {
  Ray ray(Vec3(1, 1, 1), Vec3(0, 0, 3));
  EXPECT_EQ(ray.direction, Vec3::forward());
  // Two units along the normalised direction gives z = 3; with the raw direction it would be 7.
  EXPECT_EQ(ray.getPoint(2), Vec3(1, 1, 3));
  // A direction this short becomes zero instead of being scaled up to unit length.
  EXPECT_EQ(Ray(Vec3::zero(), Vec3(1e-6f, 0, 0)).direction, Vec3::zero());
}

}  // namespace
}  // namespace plat
