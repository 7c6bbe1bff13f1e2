// Window events reach the game: clicks become collider taps through the camera,
// keys and the wheel reach the input module, the screen follows the window's
// size, and closing the window quits through the application's quit callbacks.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

#include "DesktopFixture.h"
#include "platform/core/Application.h"
#include "platform/core/Transform.h"
#include "platform/desktop/DesktopApp.h"
#include "platform/input/ColliderPrimitives.h"
#include "platform/input/InputModule.h"
#include "platform/render/Camera.h"

namespace plat::test {
namespace {

// Feeds made-up SDL events to a real window, or runs DesktopApp as a whole, and checks what
// reaches the game. In the WindowInput tests mouse() and key() only queue events; step() pumps
// them into the runtime and then runs one frame, after which components and the input module show
// the result. The DesktopRun tests create their own runtime and let DesktopApp drive the frames.
// Where a window cannot be opened, most of those skip with the reason given instead of failing.
class TapCounter : public Behaviour {
  PLAT_COMPONENT(TapCounter, Behaviour)
 public:
  int downs = 0, taps = 0;
  void onPointerDown() override { ++downs; }
  void onPointerTap() override { ++taps; }
};

// Asks the window to close on the first frame, as the window system does when its close box is clicked.
class Closer : public Behaviour {
  PLAT_COMPONENT(Closer, Behaviour)
 public:
  // The request goes through SDL's queue and does not touch the application's quit flag, so the
  // run loop has to find and handle it itself.
  void start() override {
    SDL_Event e{};
    e.type = SDL_QUIT;
    SDL_PushEvent(&e);
  }
};

class WindowInput : public DesktopFixture {
 protected:
  // Queues a mouse button event at a screen pixel (origin bottom-left) as the window system would.
  void mouse(bool down, Vec2 screen) {
    // The braces zero the whole event, so fields not set below hold no leftover values.
    SDL_Event e{};
    e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
    e.button.windowID = SDL_GetWindowID(win.sdlWindow());
    e.button.button = SDL_BUTTON_LEFT;
    e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
    e.button.clicks = 1;
    e.button.x = static_cast<int>(screen.x);
    // SDL counts y down from the top of the window: screen y = 10 becomes 1160 in a window 1170
    // high.
    e.button.y = kHeight - static_cast<int>(screen.y);
    SDL_PushEvent(&e);
  }
  void key(bool down, SDL_Keycode k) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.windowID = SDL_GetWindowID(win.sdlWindow());
    e.key.keysym.sym = k;
    e.key.state = down ? SDL_PRESSED : SDL_RELEASED;
    SDL_PushEvent(&e);
  }
  void step() {
    // Pumping comes first so that the frame right after it already sees the queued events. In the
    // other order every check below would be one frame late.
    win.pumpEvents();
    t.frame();
  }
};

TEST_F(WindowInput, ClickInTheWindowTapsTheColliderUnderIt) {
  GameObject* camGo = t->createObject("Main Camera");
  camGo->setTag("MainCamera");
  camGo->transform().setPosition({0, 0, -10});
  auto* cam = camGo->addComponent<Camera>();
  GameObject* left = createPrimitiveWithCollider(PrimitiveType::Cube, "left");
  left->transform().setPosition({-1.5f, 0, 0});
  auto* leftTaps = left->addComponent<TapCounter>();
  GameObject* right = createPrimitiveWithCollider(PrimitiveType::Cube, "right");
  right->transform().setPosition({1.5f, 0, 0});
  auto* rightTaps = right->addComponent<TapCounter>();
  step();

  // The click makes a full circle: world point to screen pixel, to SDL's flipped y, and back
  // through the camera to a collider. An error in either flip or projection would miss the cube.
  Vec3 at = cam->worldToScreenPoint({1.5f, 0, 0});
  mouse(true, {at.x, at.y});
  step();
  EXPECT_EQ(rightTaps->downs, 1);
  mouse(false, {at.x, at.y});
  step();
  EXPECT_EQ(rightTaps->taps, 1);
  // The left cube must have counted nothing, which shows that the click was aimed and not sent to
  // every collider.
  EXPECT_EQ(leftTaps->downs + leftTaps->taps, 0);
  // The mouse also shows as a touch while held.
  mouse(true, {10, 10});
  step();
  EXPECT_EQ(t->module<InputModule>().touchCount(), 1);
  mouse(false, {10, 10});
  step();
}

TEST_F(WindowInput, KeysAndWheelReachTheInputModule) {
  InputModule& in = t->module<InputModule>();
  key(true, SDLK_SPACE);
  key(true, SDLK_a);
  step();
  EXPECT_TRUE(in.keyDown(KeyCode::Space));
  EXPECT_TRUE(in.key(KeyCode::A));
  // The key release and the wheel turn wait in the queue together, so the next step has to deliver
  // both in the same frame.
  key(false, SDLK_a);
  SDL_Event w{};
  w.type = SDL_MOUSEWHEEL;
  w.wheel.windowID = SDL_GetWindowID(win.sdlWindow());
  w.wheel.y = 2;
  // SDL reports the wheel both as whole steps and as a float; both are set to agree, whichever one
  // is read.
  w.wheel.preciseY = 2;
  w.wheel.direction = SDL_MOUSEWHEEL_NORMAL;
  SDL_PushEvent(&w);
  step();
  EXPECT_TRUE(in.keyUp(KeyCode::A));
  EXPECT_FLOAT_EQ(in.mouseScrollDelta().y, 2);
}

TEST(KeyMapping, SdlKeysMapToGameKeys) {
  struct Case {
    SDL_Keycode sdl;
    KeyCode key;
  };
  // Besides the ends of the letter and digit ranges, the table holds a key that shares its target,
  // keypad Enter as Return, and one without a game key, Caps Lock, which must give None.
  const Case cases[] = {{SDLK_a, KeyCode::A},          {SDLK_z, KeyCode::Z},          {SDLK_0, KeyCode::Alpha0},
                        {SDLK_9, KeyCode::Alpha9},     {SDLK_F12, KeyCode::F12},      {SDLK_ESCAPE, KeyCode::Escape},
                        {SDLK_LEFT, KeyCode::LeftArrow}, {SDLK_RSHIFT, KeyCode::RightShift},
                        {SDLK_KP_ENTER, KeyCode::Return}, {SDLK_CAPSLOCK, KeyCode::None}};
  for (const Case& c : cases) EXPECT_EQ(SdlInput::keyFor(c.sdl), c.key) << SDL_GetKeyName(c.sdl);
}

class ShownWindow : public DesktopFixture {
 protected:
  void SetUp() override {
    // Has to be set before the base SetUp runs, since that is where the fixture is prepared.
    offscreen = false;
    DesktopFixture::SetUp();
  }
};

TEST_F(ShownWindow, ScreenSizeFollowsTheWindow) {
  EXPECT_EQ(t->screen().width, kWidth);
  EXPECT_EQ(t->screen().height, kHeight);
  SDL_SetWindowSize(win.sdlWindow(), 400, 800);
  // The window system may report the new size only after a while, so events are pumped for up to
  // 100 * 10 ms, about a second. Running out of tries is no error here; the checks below then
  // fail.
  for (int i = 0; i < 100 && t->screen().width != 400; ++i) {
    win.pumpEvents();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  EXPECT_EQ(t->screen().width, 400);
  EXPECT_EQ(t->screen().height, 800);
  shoot(1);
  EXPECT_EQ(frame.width(), 400);
  EXPECT_EQ(frame.height(), 800);
}

TEST(DesktopRun, ClosingTheWindowQuitsThroughTheQuitCallbacks) {
  TestRuntime t;
  int quits = 0;
  t->app().quitCallbacks.push_back([&] { ++quits; });
  DesktopOptions o;
  o.offscreen = true;
  o.sound = false;
  // Only an upper limit: if the close request were lost, the run would still end after 600 frames
  // and the frame count check below would fail.
  o.frames = 600;
  t->createObject("closer")->addComponent<Closer>();
  std::string why;
  if (!DesktopApp::run(t.rt(), o, &why)) GTEST_SKIP() << why;
  EXPECT_EQ(quits, 1);
  EXPECT_TRUE(t->app().quitRequested);
  EXPECT_LT(t->time().frameCount, 5);
}

TEST(DesktopRun, RunsTheAskedFramesAndReportsNoWindowInOneLine) {
  TestRuntime t;
  DesktopOptions o;
  o.offscreen = true;
  o.sound = false;
  o.frames = 3;
  o.vsync = false;
  std::string why;
  if (!DesktopApp::run(t.rt(), o, &why)) GTEST_SKIP() << why;
  EXPECT_EQ(t->time().frameCount, 3);
  EXPECT_FALSE(t->app().quitRequested);

  // A width of 0 makes the run fail on purpose. The reason must come back as one line that names
  // the headless fallback.
  o.width = 0;
  EXPECT_FALSE(DesktopApp::run(t.rt(), o, &why));
  EXPECT_NE(why.find("running headless"), std::string::npos) << why;
  EXPECT_EQ(why.find('\n'), std::string::npos);
}

TEST(DesktopRun, ScreenshotWritesTheDrawnFrameAsAPng) {
  TestRuntime t;
  GameObject* cam = t->createObject("Main Camera");
  auto* c = cam->addComponent<Camera>();
  c->setClearFlags(CameraClearFlags::SolidColor);
  c->setBackgroundColor(Color(0, 0.5f, 1, 1));
  DesktopOptions o;
  o.width = 60;
  o.height = 130;
  std::string path = ::testing::TempDir() + "/shot.png";
  std::string why;
  if (!DesktopApp::screenshot(t.rt(), path, 4, o, &why)) GTEST_SKIP() << why;
  EXPECT_EQ(t->time().frameCount, 4);
  FILE* f = std::fopen(path.c_str(), "rb");
  ASSERT_NE(f, nullptr);
  unsigned char head[24] = {};
  EXPECT_EQ(std::fread(head, 1, sizeof head, f), sizeof head);
  std::fclose(f);
  std::remove(path.c_str());
  EXPECT_EQ(head[1], 'P');
  // The width follows the 8-byte signature, the 4-byte chunk length and the 4-byte type, so it
  // starts at byte 16 and the height at 20. Both are big-endian: 60 is stored as 0, 0, 0, 60.
  EXPECT_EQ((head[16] << 24 | head[17] << 16 | head[18] << 8 | head[19]), 60);   // width in the header
  EXPECT_EQ((head[20] << 24 | head[21] << 16 | head[22] << 8 | head[23]), 130);  // height

  EXPECT_FALSE(DesktopApp::screenshot(t.rt(), "/nonexistent-folder/shot.png", 1, o, &why));
  EXPECT_NE(why.find("could not be written"), std::string::npos) << why;
}

TEST(DesktopRun, WithoutADisplayTheWindowedRunSaysSoInOneLine) {
  const char* old = std::getenv("DISPLAY");
  // Copied because the pointer from getenv may no longer be valid once the variable is removed.
  std::string keep = old ? old : "";
  unsetenv("DISPLAY");
  TestRuntime t;
  DesktopOptions o;
  o.frames = 1;
  std::string why, availWhy;
  bool ran = DesktopApp::run(t.rt(), o, &why);
  bool avail = DesktopApp::available(availWhy);
  // Restored before the skip and the checks, so that later tests find the display again however
  // this one ends.
  if (old) setenv("DISPLAY", keep.c_str(), 1);
  // With Wayland a window can open without DISPLAY, so the expected failure would not hold.
  if (std::getenv("WAYLAND_DISPLAY")) GTEST_SKIP() << "a Wayland display is there";
  EXPECT_FALSE(ran);
  EXPECT_EQ(why, "no display (DISPLAY is not set); running headless");
  EXPECT_FALSE(avail);
  EXPECT_EQ(t->time().frameCount, 0);
}

}  // namespace
}  // namespace plat::test
