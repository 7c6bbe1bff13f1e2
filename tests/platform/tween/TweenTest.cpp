// The typed tween engine: timing, loops, options, callbacks, kill and target lifetime.
#include <gtest/gtest.h>

#include <stdexcept>
#include <vector>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/Time.h"
#include "platform/core/Transform.h"
#include "platform/tween/TweenModule.h"
#include "platform/tween/Tweens.h"

namespace plat::test {
namespace {

constexpr float kFrame = 1.0f / 16;  // exact in binary, so elapsed times add up exactly

class Tweening : public ::testing::Test {
 protected:
  TestRuntime t{1, kFrame};
  GameObject* box = t->createObject("box");
  Transform& tr = box->transform();
};

TEST_F(Tweening, MovesAlongItsEaseAndLandsOnTheEnd) {
  Tween tw = Tweens::move(tr, {4, 0, 0}, 1).ease(Ease::Linear);
  t.frames(8);
  EXPECT_NEAR(tr.position().x, 2.0f, 1e-5f);
  EXPECT_TRUE(tw.isPlaying());
  t.frames(8);
  EXPECT_EQ(tr.position(), Vec3(4, 0, 0));
  EXPECT_FALSE(tw.isActive());
  EXPECT_TRUE(tw.isComplete());
  t.frames(4);  // nothing moves it any more
  EXPECT_EQ(tr.position(), Vec3(4, 0, 0));
}

TEST_F(Tweening, DefaultEaseIsOutQuad) {
  Tweens::moveX(tr, 1, 1);
  t.frames(4);  // a quarter of the way in time
  EXPECT_NEAR(tr.position().x, 0.4375f, 1e-5f);
}

TEST_F(Tweening, ZeroOrNegativeDurationLandsAtOnce) {
  for (float d : {0.0f, -2.0f}) {
    SCOPED_TRACE(d);
    tr.setLocalScale({1, 1, 1});
    int completions = 0;
    Tween tw = Tweens::scale(tr, 3, d).loops(-1).onComplete([&] { ++completions; });
    t.frame();
    EXPECT_EQ(tr.localScale(), Vec3(3, 3, 3));
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw.isActive());
  }
}

TEST_F(Tweening, YoyoLoopReturnsToItsStart) {
  tr.setPosition({1, 0, 0});
  int completions = 0;
  Tweens::moveX(tr, 5, 0.5f).ease(Ease::Linear).loops(2, LoopType::Yoyo).onComplete([&] { ++completions; });
  t.frames(8);  // end of the outward loop
  EXPECT_NEAR(tr.position().x, 5.0f, 1e-5f);
  t.frames(4);  // half-way back
  EXPECT_NEAR(tr.position().x, 3.0f, 1e-5f);
  t.frames(4);
  EXPECT_NEAR(tr.position().x, 1.0f, 1e-5f);
  EXPECT_EQ(completions, 1);
}

TEST_F(Tweening, RestartAndIncrementalLoops) {
  struct Case {
    LoopType type;
    float endX;
  };
  for (Case c : {Case{LoopType::Restart, 2.0f}, Case{LoopType::Incremental, 6.0f}}) {
    tr.setPosition({0, 0, 0});
    int completions = 0;
    Tween tw = Tweens::moveX(tr, 2, 0.25f).ease(Ease::Linear).loops(3, c.type).onComplete([&] { ++completions; });
    t.frames(6);  // half-way through the second loop
    EXPECT_NEAR(tr.position().x, c.type == LoopType::Restart ? 1.0f : 3.0f, 1e-5f);
    t.frames(6);
    EXPECT_NEAR(tr.position().x, c.endX, 1e-5f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tw.isActive());
  }
}

TEST_F(Tweening, EndlessLoopKeepsGoingUntilKilled) {
  int completions = 0, kills = 0;
  Tween tw = Tweens::scaleY(tr, 2, 0.25f).loops(-1, LoopType::Yoyo).onComplete([&] { ++completions; }).onKill([&] {
    ++kills;
  });
  t.seconds(10);
  EXPECT_TRUE(tw.isPlaying());
  EXPECT_EQ(completions, 0);
  tw.kill();
  EXPECT_FALSE(tw.isActive());
  EXPECT_EQ(kills, 1);
  EXPECT_EQ(completions, 0);
}

TEST_F(Tweening, DelayWaitsAndReadsTheStartWhenItBegins) {
  Tweens::localMoveY(tr, 10, 0.5f).ease(Ease::Linear).delay(0.5f);
  t.frames(4);
  EXPECT_EQ(tr.localPosition().y, 0.0f);
  tr.setLocalPosition({0, 6, 0});  // moved by someone else during the delay
  t.frames(4);                     // delay over
  EXPECT_NEAR(tr.localPosition().y, 6.0f, 1e-5f);
  t.frames(4);
  EXPECT_NEAR(tr.localPosition().y, 8.0f, 1e-5f);
}

TEST_F(Tweening, RelativeAndFrom) {
  tr.setPosition({1, 1, 1});
  Tweens::move(tr, {1, 0, 0}, 0.5f).relative();
  t.frames(8);
  EXPECT_EQ(tr.position(), Vec3(2, 1, 1));

  // from: jumps to the given value now and plays back to where it was.
  Tweens::move(tr, {0, 5, 0}, 0.5f).ease(Ease::Linear).from();
  EXPECT_EQ(tr.position(), Vec3(0, 5, 0));
  t.frames(4);
  EXPECT_EQ(tr.position(), Vec3(1, 3, 0.5f));
  t.frames(4);
  EXPECT_EQ(tr.position(), Vec3(2, 1, 1));
}

TEST_F(Tweening, KillWithCompletionLandsOnTheEndAndWithoutStaysPut) {
  std::vector<std::string> calls;
  Tween a = Tweens::localMoveX(tr, 8, 1).ease(Ease::Linear).onComplete([&] { calls.push_back("a done"); }).onKill([&] {
    calls.push_back("a killed");
  });
  t.frames(4);
  a.kill(true);
  EXPECT_EQ(tr.localPosition().x, 8.0f);
  EXPECT_EQ(calls, (std::vector<std::string>{"a done", "a killed"}));

  calls.clear();
  Tween b = Tweens::localMoveX(tr, 0, 1).ease(Ease::Linear).onComplete([&] { calls.push_back("b done"); });
  t.frames(4);
  b.kill();
  EXPECT_NEAR(tr.localPosition().x, 6.0f, 1e-5f);
  EXPECT_TRUE(calls.empty());
  t.frames(20);
  EXPECT_NEAR(tr.localPosition().x, 6.0f, 1e-5f);
  b.complete();  // ended handles ignore further calls
  EXPECT_TRUE(calls.empty());
}

TEST_F(Tweening, KillAllStopsTheTweensOfOneTargetOnly) {
  GameObject* other = t->createObject("other");
  Tweens::moveX(tr, 5, 1);
  Tweens::scale(tr, 2, 1);
  Tween keep = Tweens::moveX(other->transform(), 5, 1);
  t.frame();
  EXPECT_TRUE(Tweens::isTweening(tr));
  EXPECT_EQ(Tweens::killAll(*box, true), 2);  // an object stands for the tweens of its components
  EXPECT_EQ(tr.position().x, 5.0f);
  EXPECT_EQ(tr.localScale(), Vec3(2, 2, 2));
  EXPECT_FALSE(Tweens::isTweening(tr));
  EXPECT_TRUE(keep.isActive());
}

TEST_F(Tweening, TargetDestroyedMidwayStopsCleanly) {
  enum class When { Deferred, Immediate, BeforeTheTweenWasMade };
  for (When when : {When::Deferred, When::Immediate, When::BeforeTheTweenWasMade}) {
    SCOPED_TRACE(static_cast<int>(when));
    GameObject* doomed = t->createObject("doomed");
    // No handle to the object exists before its destruction is requested in the last case.
    if (when == When::BeforeTheTweenWasMade) t->destroy(doomed);
    int calls = 0;
    Tween tw = Tweens::move(doomed->transform(), {3, 3, 3}, 1)
                   .onUpdate([&] { ++calls; })
                   .onComplete([&] { ++calls; })
                   .onKill([&] { ++calls; });
    int before = 0;
    if (when != When::BeforeTheTweenWasMade) {
      t.frames(4);
      before = calls;
      if (when == When::Immediate) t->destroyImmediate(doomed);
      else t->destroy(doomed);
    }
    t.frames(20);  // ASan reports any touch of the freed object
    EXPECT_FALSE(tw.isActive());
    EXPECT_EQ(calls, before);
    tw.kill(true);  // harmless on a dead handle
  }
}

TEST_F(Tweening, ManyTweensEndInTheirOrderWhileTargetsAroundThemDie) {
  // More tweens than the pass looks ahead, every third target destroyed midway: the others run
  // on, and those ending in one frame call back in the order they were made.
  constexpr int kCount = 100;
  std::vector<GameObject*> objects;
  std::vector<int> completed;
  for (int i = 0; i < kCount; ++i) {
    objects.push_back(t->createObject("o"));
    Tweens::localMoveX(objects.back()->transform(), 1, i % 2 ? 0.25f : 0.5f).onComplete([&completed, i] {
      completed.push_back(i);
    });
  }
  t.frames(2);
  for (int i = 0; i < kCount; i += 3) t->destroy(objects[i]);
  t.frames(10);
  std::vector<int> expected;
  for (int odd : {1, 0})
    for (int i = 0; i < kCount; ++i)
      if (i % 3 != 0 && i % 2 == odd) expected.push_back(i);
  EXPECT_EQ(completed, expected);
  for (int i = 1; i < kCount; ++i) {
    if (i % 3 != 0) {
      EXPECT_EQ(objects[i]->transform().localPosition().x, 1.0f) << i;
    }
  }
  EXPECT_EQ(t->module<TweenModule>().activeCount(), 0u);
}

TEST_F(Tweening, InactiveTargetKeepsTweening) {
  Tween tw = Tweens::localMoveX(tr, 1, 0.5f);
  box->setActive(false);
  t.frames(8);
  EXPECT_FALSE(tw.isActive());
  EXPECT_EQ(tr.localPosition().x, 1.0f);
}

TEST_F(Tweening, TimeScaleZeroFreezesScaledTweensOnly) {
  GameObject* other = t->createObject("other");
  Tweens::moveX(tr, 1, 1).ease(Ease::Linear);
  Tweens::moveX(other->transform(), 1, 1).ease(Ease::Linear).unscaled();
  int fired = 0;
  Tweens::delayedCall(0.25f, [&] { ++fired; }, true);
  Tweens::delayedCall(0.25f, [&] { fired += 10; });
  Time::setTimeScale(0);
  t.frames(8);
  EXPECT_EQ(tr.position().x, 0.0f);
  EXPECT_NEAR(other->transform().position().x, 0.5f, 1e-5f);
  EXPECT_EQ(fired, 1);
  Time::setTimeScale(1);
  t.frames(8);
  EXPECT_NEAR(tr.position().x, 0.5f, 1e-5f);
  EXPECT_EQ(fired, 11);
}

TEST_F(Tweening, RotationsTheShortWayAndBeyondAFullTurn) {
  // Beyond 360: half-way through a turn to 360 degrees about z is 180 degrees.
  Tweens::localRotate(tr, {0, 0, 360}, 1, RotateMode::Beyond360).ease(Ease::Linear);
  t.frames(8);
  EXPECT_NEAR(tr.localEulerAngles().z, 180.0f, 1e-3f);
  t.frames(8);
  EXPECT_EQ(tr.localRotation(), Quat::identity());

  // The short way from 0 to 270 goes through 315 (-45), not 135.
  Tweens::rotate(tr, {0, 0, 270}, 1).ease(Ease::Linear);
  t.frames(8);
  EXPECT_NEAR(tr.eulerAngles().z, 315.0f, 1e-2f);
  t.frames(8);
  EXPECT_EQ(tr.rotation(), Quat::euler(0, 0, 270));

  // Relative full turn backwards ends where it began.
  Tweens::localRotate(tr, {0, 0, -360}, 0.5f, RotateMode::Beyond360).relative();
  t.frames(4);
  EXPECT_NE(tr.localRotation(), Quat::euler(0, 0, 270));
  t.frames(4);
  EXPECT_EQ(tr.localRotation(), Quat::euler(0, 0, 270));
}

class Waiter : public Behaviour {
  PLAT_COMPONENT(Waiter, Behaviour)
 public:
  std::vector<std::string> log;
  Routine run(Tween tw) {
    log.push_back("start");
    co_await tw;
    log.push_back("after " + std::to_string(Time::frameCount()));
  }
};

TEST_F(Tweening, RoutineWaitsForCompletion) {
  auto* w = box->addComponent<Waiter>();
  Tween tw = Tweens::moveX(tr, 1, 0.25f);
  w->startRoutine(w->run(tw));
  t.frames(3);
  EXPECT_EQ(w->log, (std::vector<std::string>{"start"}));
  t.frames(3);  // completes on frame 4, the routine sees it the frame after
  EXPECT_EQ(w->log, (std::vector<std::string>{"start", "after 5"}));
}

TEST_F(Tweening, BadInputIsLoggedAndHarmless) {
  LogCapture cap;
  Tween none = Tweens::move(nullptr, {1, 1, 1}, 1);
  EXPECT_FALSE(none.isActive());
  none.ease(Ease::InBack).loops(3).onComplete([] { FAIL(); }).kill(true);  // no-ops on an empty handle
  EXPECT_TRUE(cap.contains("null or destroyed"));

  // A throwing callback is logged; the tween still ends and the frame goes on.
  Tween tw = Tweens::moveX(tr, 1, 0.125f).onComplete([] { throw std::runtime_error("boom"); });
  t.frames(3);
  EXPECT_TRUE(cap.contains("boom"));
  EXPECT_FALSE(tw.isActive());
  EXPECT_EQ(tr.position().x, 1.0f);
}

TEST_F(Tweening, CallbacksMayStartAndKillTweens) {
  // Chaining from a completion callback, and killing everything from an update callback.
  Tweens::moveX(tr, 1, 0.125f).onComplete([this] { Tweens::moveY(tr, 1, 0.125f); });
  t.frames(2);
  EXPECT_EQ(tr.position().x, 1.0f);
  t.frames(2);
  EXPECT_EQ(tr.position().y, 1.0f);
  for (int i = 0; i < 5; ++i) Tweens::moveZ(tr, 9, 1).onUpdate([] { Tweens::killEverything(); });
  t.frames(2);
  EXPECT_EQ(t->module<TweenModule>().activeCount(), 0u);
}

TEST_F(Tweening, FreeValuesAndValuesBoundToATarget) {
  float free = 0;
  Color bound = Color::black();
  GameObject* owner = t->createObject("owner");
  Tweens::to<float>([&] { return free; }, [&](const float& v) { free = v; }, 10.0f, 0.5f).ease(Ease::Linear);
  Tween c = Tweens::to<Color>(owner, [&] { return bound; }, [&](const Color& v) { bound = v; }, Color::white(), 1)
                .ease(Ease::Linear);
  t.frames(4);
  EXPECT_NEAR(free, 5.0f, 1e-5f);
  EXPECT_EQ(bound, Color(0.25f, 0.25f, 0.25f, 1));
  t->destroy(owner);
  t.frames(8);
  EXPECT_EQ(free, 10.0f);
  EXPECT_FALSE(c.isActive());
  EXPECT_NEAR(bound.r, 0.25f, 1e-5f);  // no step once the destroy is asked
}

TEST_F(Tweening, CallbacksHoldingTheirOwnHandleAreReleased) {
  // The leak checker fails the run if any of these cycles survives its tween.
  Tween ends = Tweens::moveX(tr, 1, 0.125f);
  ends.onComplete([ends] { EXPECT_TRUE(ends.isComplete()); });
  Tween endless = Tweens::scaleX(tr, 2, 0.125f).loops(-1);
  endless.onUpdate([endless] { (void)endless.elapsed(); });
  Sequence s = Tweens::sequence();
  s.append(Tweens::moveY(tr, 1, 0.125f)).appendCallback([s] { (void)s.isActive(); });
  t.frames(4);
  EXPECT_TRUE(ends.isComplete());
  EXPECT_TRUE(endless.isPlaying());  // still running when the runtime goes away
}

}  // namespace
}  // namespace plat::test
