#pragma once
// A hidden window drawing a test runtime offscreen at 540 x 1170, with helpers
// to find colours in the drawn frame. Tests skip when no display is there.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "TestRuntime.h"
#include "platform/desktop/DesktopWindow.h"
#include "platform/desktop/PixelImage.h"
#include "platform/math/Color.h"
#include "platform/math/Rect.h"

namespace plat::test {

class DesktopFixture : public ::testing::Test {
 protected:
  static constexpr int kWidth = 540;
  static constexpr int kHeight = 1170;

  void SetUp() override;
  void TearDown() override { win.close(); }
  /// Steps n frames and reads the last one back.
  const PixelImage& shoot(int n = 2);
  /// Pixels inside area (screen pixels) whose colour passes the test.
  int count(const Rect& area, const std::function<bool(const Color&)>& test) const;

  /// True when c is mostly the given channel (0 red, 1 green, 2 blue).
  static bool dominated(const Color& c, int channel);
  static bool near(const Color& a, const Color& b, float tol = 0.06f);

  TestRuntime t{1234, 1.0f / 60.0f};
  DesktopWindow win;
  PixelImage frame;
  bool offscreen = true;
};

}  // namespace plat::test
