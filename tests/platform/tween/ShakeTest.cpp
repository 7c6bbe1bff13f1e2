// Shakes and punches vibrate around the start value and end on it.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace plat::test {
namespace {

// Runs two shakes and a punch through one loop, each on a new object in its own runtime, and
// compares the value after each frame with the one read before the tween began. The offset has to
// stay within a limit per axis, exceed a small minimum at some point, and be exactly zero at the
// end. A second test cuts a shake short and expects the same return.
TEST(Shakes, StayWithinTheirStrengthAndEndOnTheStart) {
  struct Case {
    const char* name;
    Tween (*start)(Transform&);
    Vec3 (*read)(const Transform&);
    // Checked axis by axis: the zero z of shakePosition means that z may not move beyond the
    // rounding tolerance.
    Vec3 limit;
  };
  const Case cases[] = {
      {"shakePosition", [](Transform& t) { return Tweens::shakePosition(t, 0.5f, {0.5f, 0.25f, 0}); },
       [](const Transform& t) { return t.localPosition(); }, {0.5f, 0.25f, 0}},
      {"shakeScale", [](Transform& t) { return Tweens::shakeScale(t, 0.3f, Vec3(0.15f, 0.15f, 0.15f), 10, 90, true).ease(Ease::OutBounce); },
       [](const Transform& t) { return t.localScale(); }, {0.15f, 0.15f, 0.15f}},
      {"punchScale", [](Transform& t) { return Tweens::punchScale(t, {0.3f, 0.3f, 0.3f}, 0.5f, 8, 0.5f); },
       [](const Transform& t) { return t.localScale(); }, {0.3f, 0.3f, 0.3f}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestRuntime t{7, 1.0f / 60};
    Transform& tr = t->createObject("car")->transform();
    tr.setLocalPosition({1, 2, 3});
    tr.setLocalScale({0.5f, 0.5f, 0.5f});
    const Vec3 start = c.read(tr);
    Tween tw = c.start(tr);
    float moved = 0;
    // The longest tween, 0.5 s, takes about 30 frames of 1/60 s, so 40 are enough; the cap keeps a
    // tween that never ends from hanging the test.
    for (int i = 0; i < 40 && tw.isActive(); ++i) {
      t.frame();
      const Vec3 d = c.read(tr) - start;
      moved = std::max(moved, d.magnitude());
      for (int k = 0; k < 3; ++k) EXPECT_LE(std::abs(d[k]), c.limit[k] + 1e-4f) << "axis " << k;
    }
    EXPECT_GT(moved, 0.02f);  // it did vibrate
    EXPECT_FALSE(tw.isActive());
    EXPECT_EQ(c.read(tr), start);
  }
}

TEST(Shakes, KillWithCompletionPutsItBack) {
  TestRuntime t{7, 1.0f / 60};
  Transform& tr = t->createObject("car")->transform();
  tr.setLocalScale({0.5f, 0.5f, 0.5f});
  Tween tw = Tweens::shakeScale(tr, 1, Vec3(0.2f, 0.2f, 0.2f));
  // About 0.08 s into a shake of 1 s, so the kill arrives well before its natural end.
  t.frames(5);
  tw.kill(true);
  EXPECT_EQ(tr.localScale(), Vec3(0.5f, 0.5f, 0.5f));
}

}  // namespace
}  // namespace plat::test
