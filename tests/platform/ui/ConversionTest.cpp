// Screen, world and rectangle points on overlay, camera and world canvases.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/RectUtility.h"

namespace plat::test {
namespace {

// Converts points between the screen, a rectangle's own plane and the world, once for each way a
// canvas can be shown. SetUp builds a camera, a canvas of the given kind and one element on it,
// and the round trip then leads from the screen to the rectangle and back to the same pixel.
// Canvases drawn through a camera are also checked to fill its view exactly.
enum class Kind { Overlay, CameraPerspective, CameraOrthographic, WorldRotated };

class Conversions : public ::testing::TestWithParam<Kind> {
 protected:
  void SetUp() override {
    t->screen().width = 1080;
    t->screen().height = 2340;
    GameObject* camGo = t->createObject("Main Camera");
    camGo->transform().setPosition({1, 2, -10});
    // Moved and tilted, so a conversion that assumed a camera at the origin looking along an axis
    // would miss.
    camGo->transform().setEulerAngles({10, 20, 0});
    cam = camGo->addComponent<Camera>();
    cam->setOrthographic(GetParam() == Kind::CameraOrthographic);
    GameObject* cv = t->createObject("Canvas");
    canvas = cv->addComponent<Canvas>();
    switch (GetParam()) {
      case Kind::Overlay:
        // An overlay canvas is converted with a null camera, even though the scene does contain
        // one.
        cam = nullptr;
        break;
      case Kind::CameraPerspective:
      case Kind::CameraOrthographic:
        canvas->setPlaneDistance(20);
        canvas->setWorldCamera(cam);
        canvas->setRenderMode(Canvas::RenderMode::ScreenSpaceCamera);
        break;
      case Kind::WorldRotated:
        canvas->setRenderMode(Canvas::RenderMode::WorldSpace);
        canvas->setWorldCamera(cam);
        // At a scale of 0.01 this is 4 by 3 world units.
        RectTransform::of(*cv)->setSizeDelta({400, 300});
        cv->transform().setPosition({2, 3, 15});
        cv->transform().setEulerAngles({0, 30, 5});
        cv->transform().setLocalScale({0.01f, 0.01f, 0.01f});
        break;
    }
    GameObject* e = t->createObject("element", &cv->transform());
    rect = e->addComponent<RectTransform>();
    rect->setSizeDelta({120, 80});
    // An off-centre pivot separates the local origin from the middle: the centre lies at (0.3 *
    // 120, -0.2 * 80) = (36, -16), so mixing up the two shows.
    rect->setPivot({0.2f, 0.7f});
    rect->setAnchoredPosition({-30, 25});
    camForCanvas = canvas->eventCamera();
  }
  TestRuntime t;
  Camera* cam = nullptr;
  Camera* camForCanvas = nullptr;
  Canvas* canvas = nullptr;
  RectTransform* rect = nullptr;
};

TEST_P(Conversions, ScreenToRectangleAndBackRoundTrip) {
  EXPECT_EQ(camForCanvas, cam);
  EXPECT_EQ(RectUtility::eventCameraOf(*rect), camForCanvas) << "an element is seen through its root canvas's camera";
  std::array<Vec3, 4> corners = rect->worldCorners();
  // Opposite corners are averaged in the world before projecting; under perspective, the average
  // of their projected points would be a different pixel.
  Vec2 inside = RectUtility::worldToScreenPoint(cam, (corners[0] + corners[2]) * 0.5f);
  const Vec2 centre = RectUtility::screenCentre(*rect);  // the canvas finds its own camera
  EXPECT_NEAR(centre.x, inside.x, 0.05f);
  EXPECT_NEAR(centre.y, inside.y, 0.05f);
  Vec2 local;
  ASSERT_TRUE(RectUtility::screenPointToLocalPointInRectangle(*rect, inside, cam, local));
  EXPECT_NEAR(local.x, rect->rect().center().x, 0.05f);
  EXPECT_NEAR(local.y, rect->rect().center().y, 0.05f);

  Vec3 world;
  ASSERT_TRUE(RectUtility::screenPointToWorldPointInRectangle(*rect, inside, cam, world));
  Vec2 back = RectUtility::worldToScreenPoint(cam, world);
  EXPECT_NEAR(back.x, inside.x, 0.05f);
  EXPECT_NEAR(back.y, inside.y, 0.05f);
  // The local and the world result come from separate calls and must name the same point.
  Vec3 viaLocal = rect->transform().transformPoint(Vec3(local.x, local.y, 0));
  EXPECT_NEAR(Vec3::distance(viaLocal, world), 0, 1e-3f);

  EXPECT_TRUE(RectUtility::rectangleContainsScreenPoint(*rect, inside, cam));
  // Just outside the left edge, half way up.
  Vec2 leftMid = RectUtility::worldToScreenPoint(cam, (corners[0] + corners[1]) * 0.5f);
  // From the centre to the left edge, so 0.05 of it steps just past the edge or just inside,
  // whatever the element's size on screen.
  Vec2 outward = leftMid - inside;
  EXPECT_FALSE(RectUtility::rectangleContainsScreenPoint(*rect, leftMid + outward * 0.05f, cam));
  EXPECT_TRUE(RectUtility::rectangleContainsScreenPoint(*rect, leftMid - outward * 0.05f, cam));
}

// A suite of its own, sharing the set-up, so that it can be run with fewer kinds than the round
// trip.
class CameraCanvas : public Conversions {};

TEST_P(CameraCanvas, FillsTheView) {
  // Corners 0 and 2 are the bottom left and top right, which must fall on pixels (0, 0) and (1080,
  // 2340).
  std::array<Vec3, 4> c = RectTransform::of(canvas->gameObject())->worldCorners();
  Vec2 bl = RectUtility::worldToScreenPoint(cam, c[0]);
  Vec2 tr = RectUtility::worldToScreenPoint(cam, c[2]);
  EXPECT_NEAR(bl.x, 0, 0.05f);
  EXPECT_NEAR(bl.y, 0, 0.05f);
  EXPECT_NEAR(tr.x, 1080, 0.05f);
  EXPECT_NEAR(tr.y, 2340, 0.05f);
}

INSTANTIATE_TEST_SUITE_P(Ui, Conversions,
                         ::testing::Values(Kind::Overlay, Kind::CameraPerspective, Kind::CameraOrthographic,
                                           Kind::WorldRotated));
// The world canvas is left out because its size is set by hand, not fitted to the view.
INSTANTIATE_TEST_SUITE_P(Ui, CameraCanvas, ::testing::Values(Kind::CameraPerspective, Kind::CameraOrthographic));

}  // namespace
}  // namespace plat::test
