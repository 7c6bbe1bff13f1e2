/*
 * Opens the window before each test and gives it the means to draw frames and examine their
 * pixels. SetUp() must succeed before shoot() is of use, and count() reads the image that the last
 * shoot() left in the shared frame.
 */
#include "DesktopFixture.h"

#include <cmath>

namespace plat::test {

void DesktopFixture::SetUp() {
  DesktopOptions o;
  o.width = kWidth;
  o.height = kHeight;
  o.offscreen = offscreen;
  o.sound = false;
  std::string why;
  if (!win.open(t.rt(), o, why)) GTEST_SKIP() << "no window for drawing: " << why;
}

const PixelImage& DesktopFixture::shoot(int n) {
  for (int i = 0; i < n; ++i) {
    win.pumpEvents();
    t.frame();
  }
  win.capture(frame);
  return frame;
}

int DesktopFixture::count(const Rect& area, const std::function<bool(const Color&)>& test) const {
  int n = 0;
  for (int y = static_cast<int>(area.yMin()); y < static_cast<int>(area.yMax()); ++y)
    for (int x = static_cast<int>(area.xMin()); x < static_cast<int>(area.xMax()); ++x)
      if (x >= 0 && y >= 0 && x < frame.width() && y < frame.height() && test(frame.at(x, y))) ++n;
  return n;
}

// With red as the channel, (0.8, 0.3, 0.1) passes, while (0.8, 0.5, 0.1) fails because 0.5 is
// above half of 0.8.
bool DesktopFixture::dominated(const Color& c, int channel) {
  float v[3] = {c.r, c.g, c.b};
  float own = v[channel];
  for (int i = 0; i < 3; ++i)
    if (i != channel && v[i] > own * 0.5f) return false;
  return own > 0.2f;
}

bool DesktopFixture::near(const Color& a, const Color& b, float tol) {
  return std::fabs(a.r - b.r) <= tol && std::fabs(a.g - b.g) <= tol && std::fabs(a.b - b.b) <= tol;
}

}  // namespace plat::test
