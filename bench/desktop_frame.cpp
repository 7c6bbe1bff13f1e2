// Cost of a drawn frame at the window size (540 x 1170), offscreen, with the
// software renderer: the game's "Flat_Levels" scene on its first level, and a
// made-up board of growing size seen from above (plates, screws, containers),
// lit, with a heads-up display over it. The time is a whole frame (game code
// included) and waits for the drawing to finish, not only for it to be issued.
#include <benchmark/benchmark.h>

#include <string>

#include "LevelStart.h"
#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/services/DeviceServices.h"
#include "platform/core/Runtime.h"
#include "platform/core/Transform.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/Primitives.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasScaler.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

namespace {

using namespace plat;

// The object must already have a MeshRenderer, as the primitives coloured through shape do.
void colour(GameObject* go, Color c) { go->getComponent<MeshRenderer>()->material()->setColor(c); }

GameObject* shape(PrimitiveType t, Vec3 pos, Vec3 scale, Color c, Quat rot = Quat::identity()) {
  GameObject* go = Primitives::create(t);
  go->transform().setPosition(pos);
  go->transform().setRotation(rot);
  go->transform().setLocalScale(scale);
  colour(go, c);
  return go;
}

// Both anchors get the same point, so the element is pinned there and not stretched between two:
// anchor {0.5, 1} with pos {0, -120} hangs from the middle of the top edge.
void uiElement(GameObject* canvas, Vec2 anchor, Vec2 pos, Vec2 size, Color c, const std::string& label = "") {
  Runtime& rt = Runtime::current();
  GameObject* go = rt.createObject("ui", &canvas->transform());
  RectTransform* r = RectTransform::of(*go);
  r->setAnchorMin(anchor);
  r->setAnchorMax(anchor);
  r->setSizeDelta(size);
  r->setAnchoredPosition(pos);
  go->addComponent<Image>()->setColor(c);
  // An empty label leaves a plain image with no text child, as for the thin bar at the end of
  // buildBoard.
  if (label.empty()) return;
  GameObject* t = rt.createObject("label", &go->transform());
  RectTransform* tr = RectTransform::of(*t);
  // The text box is as large as its element, and the font is half its height: a 140-high button
  // gets size 70.
  tr->setSizeDelta(size);
  auto* text = t->addComponent<Text>();
  text->setText(label);
  text->setFontSize(size.y * 0.5f);
  text->setColor(Color::white());
  text->setAlignment(Text::Alignment::MiddleCenter);
}

// A board of `plates` plates, each held by four screws, six containers with their holes, and the HUD.
void buildBoard(Runtime& rt, int plates) {
  GameObject* cam = rt.createObject("Main Camera");
  cam->setTag("MainCamera");
  cam->transform().setPosition({0, 14, -6});
  cam->transform().setRotation(Quat::euler(65, 0, 0));
  cam->addComponent<Camera>()->setFieldOfView(50);
  GameObject* sun = rt.createObject("Directional Light");
  sun->transform().setRotation(Quat::euler(50, -30, 0));
  sun->addComponent<Light>();
  const Color palette[] = {{0.9f, 0.2f, 0.2f}, {0.2f, 0.5f, 0.95f}, {0.2f, 0.8f, 0.3f},
                           {0.95f, 0.8f, 0.2f}, {0.7f, 0.3f, 0.9f}, {1, 0.5f, 0.1f}};
  shape(PrimitiveType::Cube, {0, -0.6f, 0}, {9, 0.2f, 12}, Color(0.85f, 0.85f, 0.9f));
  // Each plate adds five shapes, the plate and its screws, to a fixed 25: the base, six containers
  // and 18 holes. So 12 plates make 85 shapes, and 48 make 265.
  for (int i = 0; i < plates; ++i) {
    // Plates fill rows of four. Plate 5 is second in the second row: x = -3 + 1 * 2 = -1, z = -4 +
    // 1 * 1.6 = -2.4.
    float x = -3 + static_cast<float>(i % 4) * 2.0f, z = -4 + static_cast<float>(i / 4) * 1.6f;
    // Heights cycle through 0, 0.12 and 0.24, so neighbours in a row lie at different levels.
    float y = static_cast<float>(i % 3) * 0.12f;
    Color c = palette[i % 6];
    c.a = 1;
    // The yaw stays below 30 degrees and repeats the same way on every run: plate 5 turns by 35 %
    // 30 = 5 degrees.
    shape(PrimitiveType::Cube, {x, y, z}, {1.8f, 0.1f, 1.3f}, c, Quat::euler(0, static_cast<float>(i * 7 % 30), 0));
    for (int s = 0; s < 4; ++s) {
      // The low bit of s picks the side in x and the next bit the side in z, so 0 to 3 visit the
      // four corners; s = 3 gives x + 0.7, z + 0.45.
      float sx = x + ((s & 1) ? 0.7f : -0.7f), sz = z + ((s & 2) ? 0.45f : -0.45f);
      // The first screw has its plate's colour and the others take the next three, wrapping at
      // six: plate 5 gets colours 5, 0, 1 and 2.
      shape(PrimitiveType::Cylinder, {sx, y + 0.15f, sz}, {0.22f, 0.08f, 0.22f}, palette[(i + s) % 6]);
    }
  }
  for (int k = 0; k < 6; ++k) {
    // The six containers are centred on x = 0, running from -3.75 to -3.75 + 5 * 1.5 = 3.75.
    float x = -3.75f + static_cast<float>(k) * 1.5f;
    shape(PrimitiveType::Cube, {x, 0, 5.5f}, {1.3f, 0.3f, 0.8f}, palette[k]);
    for (int h = 0; h < 3; ++h)
      shape(PrimitiveType::Sphere, {x - 0.4f + static_cast<float>(h) * 0.4f, 0.2f, 5.5f}, {0.25f, 0.1f, 0.25f},
            Color(0.2f, 0.2f, 0.2f));
  }
  GameObject* canvas = rt.createObject("Canvas");
  canvas->addComponent<Canvas>();
  // Twice the 540 x 1170 window along both sides, so the shapes agree and the factor between them
  // is one half either way.
  canvas->addComponent<CanvasScaler>()->setReferenceResolution({1080, 2340});
  uiElement(canvas, {0.5f, 1}, {0, -120}, {700, 140}, Color(0.1f, 0.1f, 0.2f, 0.8f), "Level 12");
  uiElement(canvas, {0, 1}, {120, -120}, {140, 140}, Color(0.9f, 0.3f, 0.3f), "II");
  uiElement(canvas, {1, 1}, {-120, -120}, {140, 140}, Color(0.3f, 0.7f, 0.3f), "42");
  uiElement(canvas, {0.5f, 0}, {-250, 150}, {220, 160}, Color(0.2f, 0.4f, 0.9f), "Undo");
  uiElement(canvas, {0.5f, 0}, {0, 150}, {220, 160}, Color(0.2f, 0.4f, 0.9f), "Hint");
  uiElement(canvas, {0.5f, 0}, {250, 150}, {220, 160}, Color(0.2f, 0.4f, 0.9f), "Skip");
  uiElement(canvas, {0.5f, 1}, {0, -260}, {900, 30}, Color(1, 1, 1, 0.5f));
}

void BM_DrawnFrameOffscreen(benchmark::State& st) {
  // Logging is off so that writing messages does not count towards the frame time.
  plat::Log::setEnabled(false);
  RuntimeConfig cfg;
  cfg.dataDir = "/tmp/sj-bench";
  Runtime rt(cfg);
  DesktopWindow win;
  DesktopOptions o;
  o.offscreen = true;
  o.sound = false;
  std::string why;
  // When the window cannot open, the benchmark is reported as skipped with the reason and returns
  // before any timing.
  if (!win.open(rt, o, why)) {
    st.SkipWithError(why.c_str());
    return;
  }
  buildBoard(rt, static_cast<int>(st.range(0)));
  // Five untimed frames take the work of first use out of the result. The finish after them drains
  // their drawing, so the first timed frame does not wait for it.
  for (int i = 0; i < 5; ++i) rt.step(1.0f / 60);
  win.finish();
  for (auto _ : st) {
    rt.step(1.0f / 60);
    win.finish();
  }
  // Read once after the loop, not summed over it, and before the window closes, because s may
  // refer to data the renderer owns.
  const auto& s = win.renderer().stats();
  st.counters["draw_calls"] = s.drawCalls;
  st.counters["renderers"] = s.renderers;
  st.counters["issue_ms"] = s.cpuMs;
  win.close();
}
void BM_FlatLevelsFrame(benchmark::State& st) {
  plat::Log::setEnabled(false);
  RuntimeConfig cfg;
  cfg.dataDir = "/tmp/sj-bench-flat";
  Runtime rt(cfg);
  // Switched before the level loads, so the scene meets the scripted device services from its
  // first frame.
  rt.module<DeviceServices>().useScripted();
  DesktopWindow win;
  DesktopOptions o;
  o.offscreen = true;
  o.sound = false;
  std::string why;
  if (!win.open(rt, o, why)) {
    st.SkipWithError(why.c_str());
    return;
  }
  // Mode 0 selects "Flat_Levels"; the benchmark's argument is the level index counted from zero.
  bench::startLevelScene(rt, 0, static_cast<int>(st.range(0)));
  // Sixty steps of 1/60 are one second of game time, left untimed so that the level's start does
  // not weigh on the frame cost.
  for (int i = 0; i < 60; ++i) rt.step(1.0f / 60);
  win.finish();
  for (auto _ : st) {
    rt.step(1.0f / 60);
    win.finish();
  }
  const auto& s = win.renderer().stats();
  st.counters["draw_calls"] = s.drawCalls;
  st.counters["renderers"] = s.renderers;
  st.counters["issue_ms"] = s.cpuMs;
  win.close();
}
// Wall time is what counts here: the processor time of the calling thread would leave out the time
// it spends waiting for drawing done elsewhere.
BENCHMARK(BM_FlatLevelsFrame)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The argument is the number of plates; each step doubles it, giving 3, 6 and 12 rows.
BENCHMARK(BM_DrawnFrameOffscreen)->Arg(12)->Arg(24)->Arg(48)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
