// The game's "Flat_Levels" scene drawn in a window: the frame shows the model's
// screws and the containers in their palette colours where the camera shows
// them and the interface's labels; a tap in the window unscrews a screw, and
// the next frame shows it gone from the model.
#include <SDL.h>

#include <array>
#include <cmath>
#include <set>
#include <vector>

#include "content/FlatLevelFixture.h"
#include "jam/ContainerHolesHolder.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PixelImage.h"
#include "platform/render/MeshRenderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectUtility.h"

namespace content_test {
namespace {

class FlatLevelsDrawn : public FlatLevelFixture {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 1170;

  void SetUp() override {
    FlatLevelFixture::SetUp();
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
  // A tap as the window system delivers it: button down in one frame, up in the next.
  void clickAt(plat::Vec2 screen) {
    for (bool down : {true, false}) {
      SDL_Event e{};
      e.type = down ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
      e.button.windowID = SDL_GetWindowID(win.sdlWindow());
      e.button.button = SDL_BUTTON_LEFT;
      e.button.state = down ? SDL_PRESSED : SDL_RELEASED;
      e.button.x = static_cast<int>(std::lround(screen.x));
      e.button.y = kHeight - static_cast<int>(std::lround(screen.y));
      SDL_PushEvent(&e);
      frames(1);
    }
  }
  // The colour a renderer on or below an object is drawn with.
  static plat::Color drawnColour(plat::GameObject& go) {
    auto* r = go.getComponentInChildren<plat::MeshRenderer>();
    return r && r->sharedMaterial() ? r->sharedMaterial()->color() : plat::Color::clear();
  }
  // Same hue and saturation, whatever the light does to the brightness.
  static bool sameHue(const plat::Color& seen, const plat::Color& want) {
    float hs, ss, vs, hw, sw, vw;
    plat::Color::rgbToHsv(seen, hs, ss, vs);
    plat::Color::rgbToHsv(want, hw, sw, vw);
    if (vs < 0.08f) return false;
    if (sw < 0.15f) return ss < 0.2f;  // greys and whites: only that they stay unsaturated
    float dh = std::fabs(hs - hw);
    dh = std::min(dh, 1 - dh);
    return dh < 0.05f && std::fabs(ss - sw) < 0.3f;
  }
  // Pixels of a hue within r pixels of a screen point.
  int around(plat::Vec2 p, int r, const plat::Color& want) const {
    int n = 0;
    for (int y = static_cast<int>(p.y) - r; y <= static_cast<int>(p.y) + r; ++y)
      for (int x = static_cast<int>(p.x) - r; x <= static_cast<int>(p.x) + r; ++x)
        if (x >= 0 && y >= 0 && x < shot.width() && y < shot.height() && sameHue(shot.at(x, y), want)) ++n;
    return n;
  }

  // Graphics of a canvas in the order they are drawn (hierarchy order, active ones).
  static void drawOrder(plat::Transform& t, std::vector<plat::Graphic*>& out) {
    if (!t.gameObject().activeInHierarchy()) return;
    for (plat::Graphic* g : t.gameObject().getComponents<plat::Graphic>())
      if (g->isEnabled()) out.push_back(g);
    for (plat::Transform* c : t.children()) drawOrder(*c, out);
  }

  plat::DesktopWindow win;
  plat::PixelImage shot;
};

TEST_F(FlatLevelsDrawn, FrameShowsTheModelTheContainersAndTheLabels) {
  startLevel(0, true);
  frames(150);  // the containers dock
  // Not blank: many different colours.
  std::set<uint32_t> colours;
  for (int y = 0; y < kHeight; y += 7)
    for (int x = 0; x < kWidth; x += 7) {
      plat::Color c = shot.at(x, y);
      colours.insert(uint32_t(c.r * 15) << 8 | uint32_t(c.g * 15) << 4 | uint32_t(c.b * 15));
    }
  EXPECT_GT(colours.size(), 12u);

  ASSERT_FALSE(LevelManagerUnvuvudUze::instance->CurrentScrews().empty());
  for (ScrewForJam* s : LevelManagerUnvuvudUze::instance->CurrentScrews()) {
    plat::Vec2 p = screenOf(s->getComponent<RayCastDetection>()->headCenter());
    EXPECT_GT(around(p, 4, s->thisColor()), 10) << s->name() << " at " << p.x << ", " << p.y << " shows "
                                                 << shot.at(int(p.x), int(p.y)).toString();
  }
  int docked = 0;
  for (auto& c : queued) {
    if (!c || !ContainersManager::instance->IsDocked(c.get())) continue;
    plat::Vec2 p = screenOf(c->transform().position());
    EXPECT_GT(around(p, 12, drawnColour(c->gameObject())), 20) << c->name();
    ++docked;
  }
  EXPECT_GT(docked, 0);
  // Every label shows in its colour, unless an element drawn after it lies over its middle.
  int labels = 0;
  for (plat::Canvas* cv : t->findObjectsOfType<plat::Canvas>()) {
    if (!cv->isRootCanvas()) continue;
    std::vector<plat::Graphic*> order;
    drawOrder(cv->transform(), order);
    // Corners in screen pixels, through the canvas's camera when it has one.
    plat::Camera* cam = cv->eventCamera();
    auto corners = [cam](plat::GameObject& g) {
      const auto w = plat::RectTransform::of(g)->worldCorners();
      std::array<plat::Vec2, 4> out;
      for (size_t k = 0; k < 4; ++k) out[k] = plat::RectUtility::worldToScreenPoint(cam, w[k]);
      return out;
    };
    for (size_t i = 0; i < order.size(); ++i) {
      auto* txt = dynamic_cast<plat::Text*>(order[i]);
      if (!txt || txt->plainText().empty() || txt->shownColor().a < 0.5f) continue;
      const plat::Color want = txt->shownColor();
      auto c = corners(txt->gameObject());
      plat::Vec2 mid((c[0].x + c[2].x) / 2, (c[0].y + c[2].y) / 2);
      if (mid.x < 0 || mid.y < 0 || mid.x >= kWidth || mid.y >= kHeight) continue;
      bool covered = false;
      for (size_t j = i + 1; j < order.size() && !covered; ++j) {
        auto cj = corners(order[j]->gameObject());
        covered = order[j]->shownColor().a > 0.5f && mid.x >= cj[0].x && mid.x <= cj[2].x && mid.y >= cj[0].y &&
                  mid.y <= cj[2].y;
      }
      if (covered) continue;
      int n = 0;
      for (int y = std::max(0, int(c[0].y)); y < std::min(kHeight, int(c[2].y)); ++y)
        for (int x = std::max(0, int(c[0].x)); x < std::min(kWidth, int(c[2].x)); ++x) {
          plat::Color p = shot.at(x, y);
          n += std::fabs(p.r - want.r) < 0.1f && std::fabs(p.g - want.g) < 0.1f && std::fabs(p.b - want.b) < 0.1f;
        }
      EXPECT_GT(n, 10) << "label '" << txt->plainText() << "' on " << txt->name();
      ++labels;
    }
  }
  EXPECT_GT(labels, 0);
}

TEST_F(FlatLevelsDrawn, ClickInTheWindowUnscrewsAScrewAndTheNextFrameShowsItGone) {
  startLevel(0, true);
  frames(150);  // the containers dock
  ScrewForJam* s = winningMove();
  ASSERT_TRUE(s) << "no screw to take";
  plat::Ref<ScrewForJam> screw(s);
  const plat::Color colour = s->thisColor();
  const plat::Vec2 head = screenOf(s->getComponent<RayCastDetection>()->headCenter());
  const size_t before = LevelManagerUnvuvudUze::instance->CurrentScrews().size();
  ASSERT_GT(around(head, 4, colour), 10);

  clickAt(head);
  frames(90);  // the screw turns out and flies to its container
  EXPECT_EQ(LevelManagerUnvuvudUze::instance->CurrentScrews().size(), before - 1);
  EXPECT_EQ(around(head, 4, colour), 0) << "still drawn at " << head.x << ", " << head.y << ": "
                                        << shot.at(int(head.x), int(head.y)).toString();
}

}  // namespace
}  // namespace content_test
