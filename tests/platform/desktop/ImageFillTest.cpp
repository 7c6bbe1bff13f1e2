// Filled images show the part their fill amount asks for, starting from their origin.
#include <gtest/gtest.h>

#include <cmath>

#include "TestRuntime.h"
#include "platform/desktop/InterfaceDrawer.h"
#include "platform/ui/Image.h"

namespace plat::test {
namespace {

// Takes the points three at a time as separate triangles and adds up half the absolute cross
// product of two edges. Winding therefore does not matter, but triangles that overlap are counted
// twice.
float area(const std::vector<Vec2>& t) {
  float a = 0;
  for (size_t i = 0; i + 2 < t.size(); i += 3)
    a += std::fabs((t[i + 1].x - t[i].x) * (t[i + 2].y - t[i].y) - (t[i + 2].x - t[i].x) * (t[i + 1].y - t[i].y)) / 2;
  return a;
}

// A point lies inside a triangle when it is on the same side of all three edges, so mixed signs
// rule it out. A zero goes with either sign, which makes a point on an edge count as covered in
// both windings.
bool covers(const std::vector<Vec2>& t, Vec2 p) {
  auto side = [](Vec2 a, Vec2 b, Vec2 c) { return (b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y); };
  for (size_t i = 0; i + 2 < t.size(); i += 3) {
    float d1 = side(t[i], t[i + 1], p), d2 = side(t[i + 1], t[i + 2], p), d3 = side(t[i + 2], t[i], p);
    bool neg = d1 < 0 || d2 < 0 || d3 < 0, pos = d1 > 0 || d2 > 0 || d3 > 0;
    if (!(neg && pos)) return true;
  }
  return false;
}

TEST(ImageFill, ShownPartFollowsMethodAmountAndOrigin) {
  TestRuntime t;
  Image* img = t->createObject("img")->addComponent<Image>();
  img->setImageType(Image::Type::Filled);
  const Rect r(-50, -50, 100, 100);  // a square, so radial sweeps cover areas in proportion
  struct Case {
    Image::FillMethod method;
    int origin;
    bool clockwise;
    float amount;
    float areaShare;
    Vec2 inside, outside;
  };
  using M = Image::FillMethod;
  // The quarter sweep from origin 2 starts at the top and runs clockwise through the upper right,
  // so (20, 40) is covered and (-20, 40) is not.
  const Case cases[] = {
      {M::Horizontal, 0, true, 0.3f, 0.3f, {-45, 0}, {45, 0}},
      {M::Horizontal, 1, true, 0.3f, 0.3f, {45, 0}, {-45, 0}},
      {M::Vertical, 0, true, 0.5f, 0.5f, {0, -40}, {0, 40}},
      {M::Vertical, 1, true, 0.25f, 0.25f, {0, 45}, {0, -45}},
      // From the bottom, clockwise: the left half fills first.
      {M::Radial360, 0, true, 0.5f, 0.5f, {-40, 10}, {40, 10}},
      {M::Radial360, 0, false, 0.5f, 0.5f, {40, 10}, {-40, 10}},
      {M::Radial360, 2, true, 0.25f, 0.25f, {20, 40}, {-20, 40}},
      {M::Radial180, 0, true, 0.5f, 0.5f, {-40, 10}, {40, 10}},
      {M::Radial90, 0, true, 0.5f, 0.5f, {-40, 40}, {40, -40}},
      {M::Radial90, 0, true, 1.0f, 1.0f, {40, -40}, {1000, 1000}},
      {M::Radial360, 0, true, 0.0f, 0.0f, {1000, 1000}, {0, 0}},
  };
  for (const Case& c : cases) {
    img->setFillMethod(c.method);
    img->setFillOrigin(c.origin);
    img->setFillClockwise(c.clockwise);
    img->setFillAmount(c.amount);
    auto tris = InterfaceDrawer::fillTriangles(*img, r);
    SCOPED_TRACE(::testing::Message() << "method " << int(c.method) << " origin " << c.origin << " amount "
                                      << c.amount << (c.clockwise ? " cw" : " ccw"));
    // The square measures 100 x 100, so a share of 0.3 means 3000, give or take 150.
    EXPECT_NEAR(area(tris), c.areaShare * 10000, 150);
    // A coordinate of 1000 marks a point that is not to be checked: a full image has no uncovered
    // point inside the square, and an empty one has no covered point.
    if (c.inside.x < 500) {
      EXPECT_TRUE(covers(tris, c.inside));
    }
    if (c.outside.x < 500) {
      EXPECT_FALSE(covers(tris, c.outside));
    }
  }
  // A simple image shows all of itself whatever its fill amount.
  img->setImageType(Image::Type::Simple);
  // 0.1 would leave about 1000 if the amount still counted; the whole 10000 is expected.
  img->setFillAmount(0.1f);
  EXPECT_NEAR(area(InterfaceDrawer::fillTriangles(*img, r)), 10000, 1);
}

}  // namespace
}  // namespace plat::test
