// Rectangle arithmetic of anchors, pivot, anchored position and size; canvas scaling.
#include <gtest/gtest.h>

#include <cmath>

#include "TestRuntime.h"
#include "platform/core/Transform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/RectTransform.h"

namespace plat::test {
namespace {

// Compares computed rectangles and scale factors with values worked out by hand. One table drives
// the placement arithmetic in both directions, from anchors, pivot, size and position to a
// rectangle and back from the offsets; a second table drives the canvas scale for a given screen.
// The single tests cover what a table can't: a parent or transform that changes later, insets from
// edges, and a scaled canvas whose screen is resized. This helper allows an error of 0.001 per
// axis and names the checked quantity in the failure.
void expectNear(Vec2 got, Vec2 want, const char* what) {
  EXPECT_NEAR(got.x, want.x, 1e-3f) << what;
  EXPECT_NEAR(got.y, want.y, 1e-3f) << what;
}

// One layout with its inputs first and its expected results after. The name becomes the test's
// suffix.
struct RectCase {
  const char* name;
  Vec2 anchorMin, anchorMax, pivot, anchoredPosition, sizeDelta;
  Rect rect;            // expected, local space
  Vec2 localPosition;   // expected, in the parent's space
  Vec2 offsetMin, offsetMax;
};

class RectArithmetic : public ::testing::TestWithParam<RectCase> {
 protected:
  TestRuntime t;
};

// The parent is 400 x 200 around its centre: its rectangle runs from (-200, -100) to (200, 100).
TEST_P(RectArithmetic, RectanglePlacementAndOffsets) {
  // Size is the anchor span times the parent's size plus sizeDelta, and the corner is minus pivot
  // times size. The local position is the point between the anchors picked by the pivot, plus the
  // anchored position. For the quarter-anchor case, x is -200 + 400 * (0.25 + 0.5 * 0.25) + 8 =
  // -42.
  const RectCase& c = GetParam();
  GameObject* parent = t->createObject("parent");
  RectTransform::of(*parent)->setSizeDelta({400, 200});
  GameObject* child = t->createObject("child", &parent->transform());
  auto* r = child->addComponent<RectTransform>();
  // Anchors and pivot come before size and position, which are both measured relative to them.
  r->setAnchorMin(c.anchorMin);
  r->setAnchorMax(c.anchorMax);
  r->setPivot(c.pivot);
  r->setSizeDelta(c.sizeDelta);
  r->setAnchoredPosition(c.anchoredPosition);

  Rect got = r->rect();
  expectNear(got.position(), c.rect.position(), "rect corner");
  expectNear(got.size(), c.rect.size(), "rect size");
  Vec3 lp = child->transform().localPosition();
  expectNear(Vec2(lp.x, lp.y), c.localPosition, "local position");
  // offsetMin is the anchored position minus pivot times sizeDelta, and offsetMax adds the
  // remaining share. For the top bar, y gives -5 - 30 = -35 and -5 + 0 = -5.
  expectNear(r->offsetMin(), c.offsetMin, "offsetMin");
  expectNear(r->offsetMax(), c.offsetMax, "offsetMax");

  // Writing the offsets back reproduces the same layout.
  auto* copy = t->createObject("copy", &parent->transform())->addComponent<RectTransform>();
  copy->setAnchorMin(c.anchorMin);
  copy->setAnchorMax(c.anchorMax);
  copy->setPivot(c.pivot);
  // The two offsets are written one after the other, so the second write must leave the first
  // corner where it is. For the top right corner, sizeDelta becomes -10 - (-60) = 50 and the
  // anchored position -60 + 1 * 50 = -10.
  copy->setOffsetMin(c.offsetMin);
  copy->setOffsetMax(c.offsetMax);
  expectNear(copy->sizeDelta(), c.sizeDelta, "sizeDelta from offsets");
  expectNear(copy->anchoredPosition(), c.anchoredPosition, "anchoredPosition from offsets");
}

// Expected values follow from the 400 x 200 parent. With full stretch a negative sizeDelta acts as
// a margin: 400 - 20 = 380 wide, with 10 left free on each side.
INSTANTIATE_TEST_SUITE_P(
    Ui, RectArithmetic,
    ::testing::Values(
        RectCase{"Centred", {0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {100, 50},
                 {-50, -25, 100, 50}, {0, 0}, {-50, -25}, {50, 25}},
        RectCase{"StretchedWithMargins", {0, 0}, {1, 1}, {0.5f, 0.5f}, {0, 0}, {-20, -20},
                 {-190, -90, 380, 180}, {0, 0}, {10, 10}, {-10, -10}},
        RectCase{"BottomLeftCorner", {0, 0}, {0, 0}, {0, 0}, {10, 20}, {100, 50},
                 {0, 0, 100, 50}, {-190, -80}, {10, 20}, {110, 70}},
        RectCase{"TopRightCorner", {1, 1}, {1, 1}, {1, 1}, {-10, -10}, {50, 50},
                 {-50, -50, 50, 50}, {190, 90}, {-60, -60}, {-10, -10}},
        RectCase{"TopBarStretchedAcross", {0, 1}, {1, 1}, {0.5f, 1}, {0, -5}, {0, 30},
                 {-200, -30, 400, 30}, {0, 95}, {0, -35}, {0, -5}},
        RectCase{"QuarterAnchorsOffCentrePivot", {0.25f, 0.25f}, {0.75f, 0.75f}, {0.25f, 0.75f}, {8, 4}, {0, 0},
                 {-50, -75, 200, 100}, {-42, 29}, {8, 4}, {8, 4}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(RectLayout, StretchedChildFollowsItsParentsSize) {
  TestRuntime t;
  GameObject* parent = t->createObject("parent");
  auto* p = RectTransform::of(*parent);
  p->setSizeDelta({400, 200});
  auto* r = t->createObject("child", &parent->transform())->addComponent<RectTransform>();
  // Pins the child to the parent's right edge and stretches it vertically. With a sizeDelta height
  // of 0 it is exactly as tall as the parent.
  r->setAnchorMin({1, 0});
  r->setAnchorMax({1, 1});
  r->setPivot({1, 0.5f});
  r->setSizeDelta({50, 0});
  // No frame runs after this resize, so the child has to be up to date when it is next read. The
  // right edge of an 800 wide, centred parent lies at x = 400.
  p->setSizeDelta({800, 300});
  EXPECT_FLOAT_EQ(r->rect().height, 300);
  EXPECT_FLOAT_EQ(r->transform().localPosition().x, 400);  // still on the right edge
}

TEST(RectLayout, TransformMovedByOtherCodeShowsInTheAnchoredPosition) {
  TestRuntime t;
  GameObject* parent = t->createObject("parent");
  RectTransform::of(*parent)->setSizeDelta({400, 200});
  auto* r = t->createObject("child", &parent->transform())->addComponent<RectTransform>();
  r->setAnchorMin({0, 0});
  r->setAnchorMax({0, 0});
  r->setAnchoredPosition({30, 40});
  // Writes the transform directly, behind the rectangle's back. The anchor lies at (-200, -100),
  // so a local position of (-100, 0) reads back as an anchored position of (100, 100).
  r->transform().setLocalPosition({-100, 0, 7});
  expectNear(r->anchoredPosition(), {100, 100}, "after a move");
  EXPECT_FLOAT_EQ(r->anchoredPosition3D().z, 7);
  r->setAnchoredPosition({0, 0});
  // Setting the two-dimensional position goes back to the anchor corner but keeps the depth of 7
  // set through the transform.
  EXPECT_EQ(r->transform().localPosition(), Vec3(-200, -100, 7));
}

TEST(RectLayout, InsetFromParentEdges) {
  TestRuntime t;
  GameObject* parent = t->createObject("parent");
  RectTransform::of(*parent)->setSizeDelta({400, 200});
  auto* r = t->createObject("child", &parent->transform())->addComponent<RectTransform>();
  // An inset of 10 from the right edge at 200 puts the right side at 190, and a width of 60 puts
  // the left side at 130. The top works alike: 100 - 20 = 80 and 80 - 30 = 50.
  r->setInsetAndSizeFromParentEdge(RectTransform::Edge::Right, 10, 60);
  r->setInsetAndSizeFromParentEdge(RectTransform::Edge::Top, 20, 30);
  std::array<Vec3, 4> w = r->worldCorners();  // parent at the origin, unscaled
  // Corner 2 is the top right and corner 0 the bottom left.
  EXPECT_EQ(w[2], Vec3(190, 80, 0));
  EXPECT_EQ(w[0], Vec3(130, 50, 0));
  r->setSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, 100);
  EXPECT_FLOAT_EQ(r->rect().width, 100);
}

// A screen and a matching rule with the expected scale. The match value matters in the
// width-or-height mode, where 0 follows the width and 1 the height.
struct ScalerCase {
  Vec2 screen;
  CanvasScaler::ScreenMatchMode mode;
  float match;
  float factor;
};

class ScalerFactor : public ::testing::TestWithParam<ScalerCase> {};

TEST_P(ScalerFactor, MatchesTheReferenceResolution) {
  const ScalerCase& c = GetParam();
  TestRuntime t;
  auto* s = t->createObject("Canvas")->addComponent<CanvasScaler>();
  s->setScreenMatchMode(c.mode);
  s->setMatchWidthOrHeight(c.match);
  // The screen is passed in, so the runtime's own screen size plays no part and no frame is
  // needed.
  EXPECT_NEAR(s->scaleFactorFor(c.screen, 420), c.factor, 1e-4f);
}

using M = CanvasScaler::ScreenMatchMode;
// Ratios are taken against 1080 x 2340. Matching at 0.5 is a geometric mean: sqrt(1 * 0.8205) is
// about 0.9058, where a plain average would give 0.9103 and fail the tolerance. Expand takes the
// smaller ratio and Shrink the larger, here 1 and 1.333. On a 540 x 1170 screen both ratios are
// 0.5, so the match value makes no difference.
INSTANTIATE_TEST_SUITE_P(
    Ui, ScalerFactor,
    ::testing::Values(ScalerCase{{1080, 2340}, M::MatchWidthOrHeight, 0, 1},
                      ScalerCase{{540, 1170}, M::MatchWidthOrHeight, 0.3f, 0.5f},
                      ScalerCase{{1080, 1920}, M::MatchWidthOrHeight, 0, 1},
                      ScalerCase{{1080, 1920}, M::MatchWidthOrHeight, 1, 1920.0f / 2340.0f},
                      ScalerCase{{1080, 1920}, M::MatchWidthOrHeight, 0.5f, std::sqrt(1920.0f / 2340.0f)},
                      ScalerCase{{1440, 2340}, M::MatchWidthOrHeight, 0, 1440.0f / 1080.0f},
                      ScalerCase{{1440, 2340}, M::MatchWidthOrHeight, 1, 1},
                      ScalerCase{{1440, 2340}, M::Expand, 0, 1},
                      ScalerCase{{1440, 2340}, M::Shrink, 0, 1440.0f / 1080.0f}));

TEST(CanvasLayout, ScaledOverlayCanvasCoversTheScreenInReferenceUnits) {
  TestRuntime t;
  // Set before the canvas exists, so that it is laid out for this screen from the start. Half the
  // reference size gives a scale of 0.5.
  t->screen().width = 540;
  t->screen().height = 1170;
  GameObject* cv = t->createObject("Canvas");
  cv->addComponent<CanvasScaler>();
  cv->addComponent<Canvas>();
  auto* full = t->createObject("full", &cv->transform())->addComponent<RectTransform>();
  full->setAnchorMin({0, 0});
  full->setAnchorMax({1, 1});
  full->setSizeDelta({0, 0});
  // The canvas rectangle is in reference units while world corners are in pixels: 1080 * 0.5 = 540
  // and 2340 * 0.5 = 1170.
  EXPECT_EQ(RectTransform::of(*cv)->rect().size(), Vec2(1080, 2340));
  std::array<Vec3, 4> w = full->worldCorners();
  EXPECT_EQ(w[0], Vec3(0, 0, 0));
  EXPECT_EQ(w[2], Vec3(540, 1170, 0));

  // A new screen size is picked up by the next frame.
  t->screen().width = 1080;
  t->screen().height = 2340;
  t.frame();
  EXPECT_EQ(full->worldCorners()[2], Vec3(1080, 2340, 0));
}

}  // namespace
}  // namespace plat::test
