// The screen area inside which dragging turns the model, on a screen overlay
// canvas and on a canvas drawn by a camera.
#include <gtest/gtest.h>

#include <string>

#include "TestRuntime.h"
#include "platform/base/Log.h"
#include "platform/base/LogCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Transform.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "shell/PauseManager.h"

namespace {

using plat::Vec2;

// Feeds screen pixels to PauseManager's area check and compares the answers with a rectangle of
// known size on a 1080 x 2340 screen. SetUp builds the same area on either kind of canvas, so both
// cases must give the same answers for the same pixels. One test passes points in, one lets the
// check read the mouse from the input module, and the last leaves the area unset.
struct AreaCase {
  const char* name;
  bool cameraCanvas;
};

std::ostream& operator<<(std::ostream& os, const AreaCase& c) { return os << c.name; }

class PointerArea : public ::testing::TestWithParam<AreaCase> {
 protected:
  void SetUp() override {
    t->screen().width = 1080;
    t->screen().height = 2340;
    plat::GameObject* camObj = t->createObject("Main Camera");
    // Away from the origin, so on the camera canvas world coordinates cannot be mistaken for
    // screen pixels.
    camObj->transform().setPosition(plat::Vec3(3, 1, -10));
    auto* cam = camObj->addComponent<plat::Camera>();
    plat::GameObject* canvasObj = t->createObject("Canvas");
    auto* canvas = canvasObj->addComponent<plat::Canvas>();
    // The overlay case leaves the canvas in the render mode it was created with.
    if (GetParam().cameraCanvas) {
      canvas->setWorldCamera(cam);
      canvas->setPlaneDistance(5);
      canvas->setRenderMode(plat::Canvas::RenderMode::ScreenSpaceCamera);
    }
    hud = canvasObj->addComponent<PauseManager>();
    // 1080 x 800 pixels from 400 to 1200 above the bottom edge.
    plat::GameObject* area = t->createObject("ActiveUIArea", &canvasObj->transform());
    auto* rect = area->addComponent<plat::RectTransform>();
    // The anchors span the bottom edge, so a size delta of 0 in x means the full 1080 wide. With
    // the pivot at the bottom, the lower edge lies at the anchored 400 and the upper at 400 + 800
    // = 1200.
    rect->setAnchorMin(Vec2(0, 0));
    rect->setAnchorMax(Vec2(1, 0));
    rect->setPivot(Vec2(0.5f, 0));
    rect->setSizeDelta(Vec2(0, 800));
    rect->setAnchoredPosition(Vec2(0, 400));
    hud->activeUIArea = rect;
    // One frame lets the canvas and the area take up their layout before a point is tested.
    t.frame();
  }
  plat::test::TestRuntime t;
  PauseManager* hud = nullptr;
};

TEST_P(PointerArea, OnlyPointsInsideTheAreaTurnTheModel) {
  // Two inside points lie 5 pixels from opposite corners, to catch a shifted or wrongly scaled
  // area; the nearest outside points are 100 pixels below and above it.
  const struct {
    Vec2 point;
    bool inside;
  } points[] = {
      {{540, 800}, true},  {{5, 405}, true},     {{1075, 1195}, true},
      {{540, 300}, false}, {{540, 1300}, false}, {{540, 2200}, false},
  };
  for (const auto& p : points) {
    // The same check runs for every point, so the trace tells which one failed.
    SCOPED_TRACE(testing::Message() << p.point.x << ", " << p.point.y);
    EXPECT_EQ(hud->IsPointerInsideArea(p.point), p.inside);
  }
}

TEST_P(PointerArea, TheCurrentPointerIsWhatCountsWithoutAPoint) {
  auto& in = t->module<plat::InputModule>();
  in.moveMouse(Vec2(540, 800));
  // The moved mouse is read after a frame, as in the game, where input is taken in once per frame.
  t.frame();
  EXPECT_TRUE(hud->IsPointerInsideArea());
  in.moveMouse(Vec2(540, 200));
  t.frame();
  EXPECT_FALSE(hud->IsPointerInsideArea());
}

INSTANTIATE_TEST_SUITE_P(Canvases, PointerArea,
                         ::testing::Values(AreaCase{"overlay", false}, AreaCase{"camera", true}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PointerAreaMissing, WithoutAnAreaTheWholeScreenTurnsTheModelAndItIsReportedOnce) {
  plat::test::TestRuntime t;
  auto* hud = t->createObject("HUD")->addComponent<PauseManager>();
  // Capturing starts once the HUD exists, so the single warning must come from the two checks
  // below: the first reports, the second stays silent.
  plat::LogCapture cap;
  EXPECT_TRUE(hud->IsPointerInsideArea(Vec2(10, 10)));
  EXPECT_TRUE(hud->IsPointerInsideArea(Vec2(900, 2000)));
  EXPECT_EQ(cap.count(plat::LogLevel::Warning), 1);
}

}  // namespace
