// The menu and level selection drawn in a window: each frame is far from
// blank, and a click in the window on a button where it is drawn does what
// the button is for (play opens level selection, the classic mode opens the
// theme panel, the flat theme its grid).
#include <SDL.h>

#include <cmath>
#include <set>

#include "ShellFixture.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PixelImage.h"

namespace shell_test {
namespace {

class ShellDrawn : public ShellFixture {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 1170;

  void SetUp() override {
    ShellFixture::SetUp();
    plat::DesktopOptions o;
    o.width = kWidth;
    o.height = kHeight;
    o.offscreen = true;
    o.sound = false;
    std::string why;
    if (!win.open(t.rt(), o, why)) GTEST_SKIP() << "no window for drawing: " << why;
  }
  void TearDown() override { win.close(); }

  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      win.pumpEvents();
      t.frame();
    }
    win.capture(shot);
  }
  // A click as the window system delivers it, on the middle of a named element.
  void clickOn(const std::string& name) {
    plat::GameObject* go = find(name);
    ASSERT_TRUE(go) << "no active " << name;
    const plat::Vec2 p = middleOf(*go);
    ASSERT_TRUE(p.x > 0 && p.y > 0 && p.x < kWidth && p.y < kHeight) << name << " is off the window";
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = SDL_GetWindowID(win.sdlWindow());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<int>(std::lround(p.x));
      e.button.y = kHeight - static_cast<int>(std::lround(p.y));
      SDL_PushEvent(&e);
      frames(1);
    }
  }
  // Distinct colours in a coarse sample of the frame.
  size_t colours() const {
    std::set<uint32_t> seen;
    for (int y = 0; y < kHeight; y += 9)
      for (int x = 0; x < kWidth; x += 9) {
        plat::Color c = shot.at(x, y);
        seen.insert(uint32_t(c.r * 15) << 8 | uint32_t(c.g * 15) << 4 | uint32_t(c.b * 15));
      }
    return seen.size();
  }
  // Whether the middle of an element is drawn in its own colour (nothing covers it).
  bool drawnAt(const std::string& name, const plat::Color& want) {
    const plat::Vec2 p = middleOf(*find(name));
    const plat::Color c = shot.at(int(p.x) - 60, int(p.y));  // beside the caption
    return std::fabs(c.r - want.r) < 0.1f && std::fabs(c.g - want.g) < 0.1f && std::fabs(c.b - want.b) < 0.1f;
  }

  plat::DesktopWindow win;
  plat::PixelImage shot;
};

TEST_F(ShellDrawn, TheMenuAndTheSelectionAreDrawnAndTheirButtonsTakeClicks) {
  startAt("Main_Menu");
  frames(150);  // the menu's entrance has ended
  EXPECT_GT(colours(), 8u);
  EXPECT_TRUE(drawnAt("Menu_Play", plat::Color(0.3f, 0.8f, 0.35f, 1))) << "the play button is drawn where it is";
  clickOn("Menu_Play");
  for (int i = 0; i < 120 && scene() != "Lvl_Selection"; ++i) frames(1);
  ASSERT_EQ(scene(), "Lvl_Selection");
  frames(60);  // the overlay has gone
  EXPECT_GT(colours(), 5u);
  EXPECT_TRUE(drawnAt("Mode_Classic", plat::Color(0.95f, 0.6f, 0.2f, 1)));
  clickOn("Mode_Classic");
  EXPECT_TRUE(shown("ThemePanel"));
  clickOn("Theme_Flat");
  frames(2);
  EXPECT_TRUE(shown("FlatLevel_0"));
  EXPECT_TRUE(drawnAt("FlatLevel_0", plat::Color(0.3f, 0.8f, 0.35f, 1)));
}

}  // namespace
}  // namespace shell_test
