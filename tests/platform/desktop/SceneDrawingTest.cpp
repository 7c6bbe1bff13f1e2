// A drawn frame shows the world through the camera and the interface over it.
#include <gtest/gtest.h>

#include "DesktopFixture.h"
#include "platform/core/Transform.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Primitives.h"
#include "platform/render/RenderSettings.h"
#include "platform/render/SpriteRenderer.h"
#include "platform/render/TrailRenderer.h"
#include "platform/desktop/TextureCache.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace plat::test {
namespace {

// Builds small scenes in the fixture's runtime t, draws them with shoot() and samples single
// pixels or areas of the resulting frame. World objects are looked up through the camera's
// worldToScreenPoint, interface elements through onScreen, which repeats the canvas scaling by
// hand. Flat colours are compared with near, while lit or blended objects are mostly judged by
// dominated, which takes the index of the expected channel. InterfaceDrawing adds a camera and a
// scaled canvas before each of its tests. The shape test needs no window and reads the generated
// pixels directly.
class SceneDrawing : public DesktopFixture {
 protected:
  // Stands at z = -10 so that objects around z = 0 are in front of it. The dark grey background is
  // the value the tests compare with to show that nothing was drawn at a pixel.
  Camera* camera() {
    GameObject* go = t->createObject("Main Camera");
    go->setTag("MainCamera");
    go->transform().setPosition({0, 0, -10});
    auto* cam = go->addComponent<Camera>();
    cam->setClearFlags(CameraClearFlags::SolidColor);
    cam->setBackgroundColor(Color(0.1f, 0.1f, 0.1f, 1));
    return cam;
  }
  GameObject* cube(const char* name, Vec3 pos, Color c) {
    GameObject* go = Primitives::create(PrimitiveType::Cube, name);
    go->transform().setPosition(pos);
    // The first test has a red and a blue cube in the same frame, so the colour set here must stay
    // with this cube's renderer.
    go->getComponent<MeshRenderer>()->material()->setColor(c);
    return go;
  }
};

TEST_F(SceneDrawing, CubesAppearInTheirColoursWhereTheCameraShowsThem) {
  Camera* cam = camera();
  GameObject* light = t->createObject("Sun");
  light->transform().setRotation(Quat::euler(50, -30, 0));
  light->addComponent<Light>();
  cube("red", {-1.5f, 2, 0}, Color::red());
  cube("blue", {1.5f, -2, 0}, Color::blue());
  shoot();
  // Sampling at the projected centre of each cube ties the camera's own projection to what was
  // really drawn. Light changes the shade, so only the leading channel is checked: 0 is red, 2 is
  // blue.
  Vec3 r = cam->worldToScreenPoint({-1.5f, 2, 0});
  Vec3 b = cam->worldToScreenPoint({1.5f, -2, 0});
  EXPECT_TRUE(dominated(frame.at(int(r.x), int(r.y)), 0)) << frame.at(int(r.x), int(r.y)).toString();
  EXPECT_TRUE(dominated(frame.at(int(b.x), int(b.y)), 2)) << frame.at(int(b.x), int(b.y)).toString();
  EXPECT_TRUE(near(frame.at(5, 5), Color(0.1f, 0.1f, 0.1f)));
}

TEST_F(SceneDrawing, SpritesLinesTrailsAndParticlesShowTheirColours) {
  Camera* cam = camera();
  struct Case {
    const char* what;
    Vec3 at;
    int channel;
  };
  // One object per quarter of the view. The same position places the object and picks the pixel,
  // and the last number is the channel that must lead there.
  const Case cases[] = {{"sprite", {-2, 3, 0}, 0}, {"line", {2, 3, 0}, 1}, {"trail", {-2, -3, 0}, 2},
                        {"particles", {2, -3, 0}, 0}};
  GameObject* s = t->createObject("sprite");
  s->transform().setPosition(cases[0].at);
  auto* sr = s->addComponent<SpriteRenderer>();
  sr->setSprite(std::make_shared<Sprite>("dot", Vec2(100, 100)));
  sr->setColor(Color::red());
  auto* line = t->createObject("line")->addComponent<LineRenderer>();
  // The line runs from x = 1 to x = 3, so the sampled point (2, 3) is its middle.
  line->setPositions({cases[1].at - Vec3(1, 0, 0), cases[1].at + Vec3(1, 0, 0)});
  line->setStartWidth(0.3f);
  line->setEndWidth(0.3f);
  line->setStartColor(Color::green());
  line->setEndColor(Color::green());
  GameObject* tg = t->createObject("trail");
  tg->transform().setPosition(cases[2].at + Vec3(-1, 0, 0));
  auto* trail = tg->addComponent<TrailRenderer>();
  trail->setStartColor(Color::blue());
  trail->setEndColor(Color::blue());
  trail->setStartWidth(0.4f);
  trail->setEndWidth(0.4f);
  // A trail needs the object to be seen at two places. This frame passes at x = -3 and the next at
  // x = -1, so the sampled point x = -2 lies between them; without it only the second place would
  // be seen.
  t.frame();
  tg->transform().setPosition(cases[2].at + Vec3(1, 0, 0));
  t.frame();
  GameObject* pg = t->createObject("particles");
  pg->transform().setPosition(cases[3].at);
  auto* ps = pg->addComponent<ParticleSystem>();
  ps->setStartColor(Color::red());
  ps->setStartSpeed(0);
  ps->setStartSize(1);
  // With no steady emission only the five particles from emit() exist, and start speed 0 gives
  // them no motion away from the emitter before the frame is drawn.
  ps->setRateOverTime(0);
  ps->emit(5);
  shoot(1);
  for (const Case& c : cases) {
    Vec3 p = cam->worldToScreenPoint(c.at);
    EXPECT_TRUE(dominated(frame.at(int(p.x), int(p.y)), c.channel))
        << c.what << ": " << frame.at(int(p.x), int(p.y)).toString();
  }
  // Stopped and cleared particles leave nothing behind.
  ps->stop(true, true);
  shoot(1);
  Vec3 p = cam->worldToScreenPoint(cases[3].at);
  EXPECT_TRUE(near(frame.at(int(p.x), int(p.y)), Color(0.1f, 0.1f, 0.1f)));
}

// An overlay canvas laid out for 1080 x 2340 and scaled to the 540 x 1170 window.
class InterfaceDrawing : public SceneDrawing {
 protected:
  void SetUp() override {
    SceneDrawing::SetUp();
    // A skip in the base SetUp returns only from that function, so this one has to stop by itself
    // before it builds anything.
    if (IsSkipped()) return;
    camera();
    canvas = t->createObject("Canvas");
    canvas->addComponent<Canvas>();
    canvas->addComponent<CanvasScaler>()->setReferenceResolution({1080, 2340});
  }
  // An element centred at a canvas point (canvas units, from the centre) with a size.
  GameObject* element(const char* name, Vec2 centre, Vec2 size, Transform* parent = nullptr) {
    // Without a parent the element hangs on the canvas. With one, the centre counts from the
    // parent, so {0, 0} puts a child in the middle of its group.
    GameObject* go = t->createObject(name, parent ? parent : &canvas->transform());
    RectTransform* rt = RectTransform::of(*go);
    rt->setSizeDelta(size);
    rt->setAnchoredPosition(centre);
    return go;
  }
  Image* image(const char* name, Vec2 centre, Vec2 size, Color c, Transform* parent = nullptr) {
    auto* img = element(name, centre, size, parent)->addComponent<Image>();
    img->setColor(c);
    return img;
  }
  // The screen rectangle of a canvas rectangle (scale 0.5, centre of the screen at 270, 585).
  static Rect onScreen(Vec2 centre, Vec2 size) {
    // For centre {0, 800} and size {800, 240} this gives x = 270 - 200 = 70, y = 585 + 680 * 0.5 =
    // 925, width 400 and height 120. It holds only for the 540 x 1170 window.
    return Rect(270 + (centre.x - size.x / 2) * 0.5f, 585 + (centre.y - size.y / 2) * 0.5f, size.x * 0.5f,
                size.y * 0.5f);
  }
  GameObject* canvas = nullptr;
};

TEST_F(InterfaceDrawing, LabelIsDrawnOverItsImage) {
  image("panel", {0, 800}, {800, 240}, Color(0, 0.6f, 0));
  // Same rectangle as the panel but created after it, so the label has to come out on top.
  auto* label = element("label", {0, 800}, {800, 240})->addComponent<Text>();
  label->setText("LEVEL 12");
  label->setFontSize(120);
  label->setColor(Color::white());
  label->setAlignment(Text::Alignment::MiddleCenter);
  shoot();
  Rect area = onScreen({0, 800}, {800, 240});
  // The threshold leaves out the green panel, whose red is 0, and the softer pixels at glyph edges
  // that mix both colours.
  int white = count(area, [](const Color& c) { return c.r > 0.9f && c.g > 0.9f && c.b > 0.9f; });
  int green = count(area, [](const Color& c) { return near(c, Color(0, 0.6f, 0)); });
  EXPECT_GT(white, 800) << "the label's glyphs";
  // The panel covers 400 x 120 = 48000 pixels, so more than 24000 must still show its plain green.
  EXPECT_GT(green, static_cast<int>(area.width * area.height) / 2) << "the panel around them";
  // Glyphs stay inside the label: nothing white above or below the panel.
  EXPECT_EQ(count(Rect(0, area.yMax() + 2, 540, 40), [](const Color& c) { return c.r > 0.9f; }), 0);
  // The strip is 40 pixels high and ends 2 pixels short of the panel: y from 883 to 923 for a
  // panel that starts at 925. The background's red is 0.1, so only glyph pixels could count.
  EXPECT_EQ(count(Rect(0, area.yMin() - 42, 540, 40), [](const Color& c) { return c.r > 0.9f; }), 0);
}

TEST_F(InterfaceDrawing, CanvasGroupAlphaAndFillAmountShape_WhatIsShown) {
  GameObject* faded = element("faded", {0, -600}, {400, 200});
  faded->addComponent<CanvasGroup>()->setAlpha(0);
  // The alpha sits on the parent's group and not on the image, so the red disappears only if a
  // group's alpha reaches its children.
  image("hidden", {0, 0}, {400, 200}, Color::red(), &faded->transform());
  GameObject* half = element("half", {0, -200}, {400, 200});
  auto* halfGroup = half->addComponent<CanvasGroup>();
  halfGroup->setAlpha(0.5f);
  image("dim", {0, 0}, {400, 200}, Color::white(), &half->transform());
  Image* bar = image("bar", {0, 200}, {400, 200}, Color(1, 1, 0));
  bar->setImageType(Image::Type::Filled);
  bar->setFillMethod(Image::FillMethod::Horizontal);
  bar->setFillAmount(0.5f);
  shoot();

  const Color bg(0.1f, 0.1f, 0.1f);
  Rect hidden = onScreen({0, -600}, {400, 200});
  EXPECT_TRUE(near(frame.at(int(hidden.center().x), int(hidden.center().y)), bg));
  Rect dim = onScreen({0, -200}, {400, 200});
  // White at half alpha over the background: 0.5 * 1 + 0.5 * 0.1 = 0.55.
  EXPECT_TRUE(near(frame.at(int(dim.center().x), int(dim.center().y)), Color(0.55f, 0.55f, 0.55f)))
      << frame.at(int(dim.center().x), int(dim.center().y)).toString();
  Rect b = onScreen({0, 200}, {400, 200});
  // The bar spans x = 170 to 370 and is filled up to 270. The samples at 190 and 350 lie well
  // inside the filled and the empty half.
  EXPECT_TRUE(near(frame.at(int(b.xMin() + 20), int(b.center().y)), Color(1, 1, 0)));
  EXPECT_TRUE(near(frame.at(int(b.xMax() - 20), int(b.center().y)), bg));
}

TEST_F(InterfaceDrawing, SpriteShapesAreTintedAndCutOut) {
  Image* icon = image("icon", {0, 0}, {400, 400}, Color::white());
  auto sprite = std::make_shared<Sprite>("dot", Vec2(128, 128));
  sprite->setTexture("shape:circle");
  icon->setSprite(sprite);
  // The colour replaces the white given at creation and must tint the shape without filling the
  // area that the shape leaves out.
  icon->setColor(Color(1, 0, 1));
  shoot();
  Rect r = onScreen({0, 0}, {400, 400});
  EXPECT_TRUE(near(frame.at(int(r.center().x), int(r.center().y)), Color(1, 0, 1)));
  // The rectangle is 200 pixels square. A point 3 pixels in from both sides is about 137 from the
  // centre, outside a circle of radius 100.
  EXPECT_TRUE(near(frame.at(int(r.xMin() + 3), int(r.yMin() + 3)), Color(0.1f, 0.1f, 0.1f)));
}

TEST(SpriteShapes, AlphaFollowsTheShape) {
  struct Case {
    const char* name;
    int centre, corner, edgeMiddle;  // alpha at the centre, a corner and the middle of an edge
  };
  const Case cases[] = {{"shape:circle", 255, 0, 255}, {"shape:ring", 0, 0, 255}, {"shape:rounded", 255, 0, 255}};
  const int n = 64;
  // Four bytes per pixel with alpha last: pixel (32, 1) of a 64-wide image has its alpha at (64 +
  // 32) * 4 + 3 = 387.
  auto alpha = [&](const std::vector<uint8_t>& px, int x, int y) { return px[size_t(y * n + x) * 4 + 3]; };
  for (const Case& c : cases) {
    std::vector<uint8_t> px = TextureCache::shapePixels(c.name, n);
    ASSERT_EQ(px.size(), size_t(n * n * 4)) << c.name;
    EXPECT_EQ(alpha(px, n / 2, n / 2), c.centre) << c.name;
    EXPECT_EQ(alpha(px, 0, 0), c.corner) << c.name;
    // The edge sample lies one row in from the border, at y = 1, where all three shapes must
    // already be fully opaque.
    EXPECT_EQ(alpha(px, n / 2, 1), c.edgeMiddle) << c.name;
  }
  EXPECT_TRUE(TextureCache::shapePixels("shape:nothing", n).empty());
}

TEST_F(SceneDrawing, ViewportsAndProjectionsDrawSideBySide) {
  // Left half: a perspective camera; right half: an orthographic one looking at the same cube.
  Camera* left = camera();
  // The rectangle is in fractions of the screen: this camera gets x from 0 to 270 and the other
  // one 270 to 540.
  left->setRect(Rect(0, 0, 0.5f, 1));
  GameObject* og = t->createObject("Ortho");
  og->transform().setPosition({0, 0, -10});
  auto* right = og->addComponent<Camera>();
  right->setOrthographic(true);
  right->setOrthographicSize(2);
  right->setRect(Rect(0.5f, 0, 0.5f, 1));
  right->setClearFlags(CameraClearFlags::SolidColor);
  right->setBackgroundColor(Color(0.3f, 0.3f, 0.3f, 1));
  right->setDepth(1);
  cube("green", {0, 0, 0}, Color::green());
  shoot();
  EXPECT_TRUE(dominated(frame.at(135, 585), 1));
  EXPECT_TRUE(dominated(frame.at(405, 585), 1));
  // Samples 10 pixels on either side of the border show that each camera cleared its own half and
  // did not paint over the other.
  EXPECT_TRUE(near(frame.at(270 + 10, 20), Color(0.3f, 0.3f, 0.3f)));
  EXPECT_TRUE(near(frame.at(270 - 10, 20), Color(0.1f, 0.1f, 0.1f)));
  // The orthographic cube (one unit of a four-unit view height) is a quarter of the viewport tall.
  int tall = 0;
  // Each green pixel in the column adds one. Orthographic size 2 is half the view height, so one
  // unit of four should cover about 1170 / 4 = 292 pixels, give or take 4.
  for (int y = 0; y < kHeight; ++y) tall += dominated(frame.at(405, y), 1);
  EXPECT_NEAR(tall, kHeight / 4, 4);
}

TEST_F(SceneDrawing, TransparentMaterialsBlendOverWhatIsBehind) {
  camera();
  cube("back", {0, 0, 2}, Color::red());
  GameObject* glass = cube("glass", {0, 0, 0}, Color(0, 0, 1, 0.5f));
  auto mat = glass->getComponent<MeshRenderer>()->material();
  // The glass can only mix with the red cube if that cube is already in the frame, so its material
  // gets a queue of its own.
  mat->setRenderQueue(3000);
  GameObject* lit = t->createObject("Sun");
  lit->addComponent<Light>()->setIntensity(0);  // ambient only: predictable colours
  RenderSettings::setAmbientLight(Color::white());
  shoot();
  // The ambient light is a global setting, so it is put back before the checks; otherwise later
  // tests in the process would draw with white ambient light.
  RenderSettings::reset();
  Color c = frame.at(270, 585);
  // Half of blue (0, 0, 1) over red (1, 0, 0) gives (0.5, 0, 0.5).
  EXPECT_NEAR(c.r, 0.5f, 0.05f);
  EXPECT_NEAR(c.b, 0.5f, 0.05f);
}

}  // namespace
}  // namespace plat::test
