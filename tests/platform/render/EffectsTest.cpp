// Particle systems, trails and lines: state that game code observes.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/TrailRenderer.h"

namespace plat::test {
namespace {

// Drives particle, trail and line components through a test runtime and checks the state that game
// code can read back. The particle and trail tests step 0.1 s a frame, so their expected counts
// follow from frame numbers. The line test needs no frames, because its results are computed from
// the current points, widths and colours.
TEST(Particles, OneShotEmitsForItsDurationThenStopsWhenTheLastParticleDies) {
  TestRuntime t(1, 0.1f);
  GameObject* go = t->createObject("fx");
  // Kept inactive while it is configured, because activation starts playback and the settings must
  // be in place by then.
  go->setActive(false);
  auto* ps = go->addComponent<ParticleSystem>();
  ps->setLoop(false);
  ps->setDuration(1);
  ps->setRateOverTime(10);
  ps->setStartLifetime(0.5f);
  ps->setBurstCount(3);
  EXPECT_TRUE(ps->isStopped());
  go->setActive(true);  // plays on awake
  EXPECT_TRUE(ps->isPlaying());
  t.frames(5);
  EXPECT_TRUE(ps->isEmitting());
  EXPECT_GT(ps->particleCount(), 3);
  t.frames(6);  // past the duration: emission ends, particles remain a while
  EXPECT_FALSE(ps->isEmitting());
  EXPECT_TRUE(ps->isPlaying());
  // Now 17 frames or 1.7 s in. Emission ended at 1 s and particles live 0.5 s, so the last one is
  // gone by about 1.5 s.
  t.frames(6);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->isStopped());
}

TEST(Particles, StopPauseAndChildrenFollowTheParent) {
  TestRuntime t(1, 0.1f);
  GameObject* root = t->createObject("fx");
  auto* ps = root->addComponent<ParticleSystem>();
  auto* child = t->createObject("spark", &root->transform())->addComponent<ParticleSystem>();
  ps->setPlayOnAwake(false);
  // The object was active when the component was added, so this brings parent and child to a known
  // stopped state.
  ps->stop();
  EXPECT_FALSE(child->isPlaying());
  ps->play();
  EXPECT_TRUE(child->isPlaying());
  ps->pause();
  int n = ps->particleCount();
  t.frames(3);
  EXPECT_TRUE(ps->isPaused());
  EXPECT_EQ(ps->particleCount(), n);
  ps->play();
  t.frames(3);
  EXPECT_GT(ps->particleCount(), n);
  // This form also discards live particles at once, in the child too, with no frame in between.
  ps->stop(true, true);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_FALSE(child->isAlive());
  t.rt().time().timeScale = 0;  // scaled time frozen: nothing is emitted
  ps->play();
  t.frames(3);
  EXPECT_EQ(ps->particleCount(), 0);
}

TEST(Trails, RecordMovementAndForgetOldPoints) {
  TestRuntime t(1, 0.1f);
  GameObject* go = t->createObject("trail");
  auto* tr = go->addComponent<TrailRenderer>();
  tr->setTime(0.35f);
  for (int i = 0; i < 3; ++i) {
    go->transform().setPosition({static_cast<float>(i), 0, 0});
    t.frame();
  }
  // The oldest point is 0.2 s old here, and 0.3 s after the next frame, still under the 0.35 s
  // limit.
  ASSERT_EQ(tr->positionCount(), 3);
  EXPECT_EQ(tr->getPosition(2), Vec3(2, 0, 0));
  t.frame();  // standing still adds nothing
  EXPECT_EQ(tr->positionCount(), 3);
  // Now even the newest point is 0.4 s old, so the trail is empty.
  t.frames(3);
  EXPECT_EQ(tr->positionCount(), 0);
  go->transform().setPosition({5, 0, 0});
  t.frame();
  tr->clear();
  EXPECT_EQ(tr->positionCount(), 0);
}

TEST(Lines, IndicesAreCheckedAndWidthsAndColoursRunStartToEnd) {
  TestRuntime t;
  LogCapture cap;
  auto* lr = t->createObject("line")->addComponent<LineRenderer>();
  lr->setPositionCount(2);
  lr->setPosition(1, {4, 0, 0});
  lr->setPosition(2, {9, 9, 9});
  // With two positions the valid indices are 0 and 1. The write to 2 is dropped, this read gives a
  // zero vector, and each logs one error.
  EXPECT_EQ(lr->getPosition(5), Vec3());
  EXPECT_EQ(cap.count(LogLevel::Error), 2);
  lr->setStartWidth(1);
  lr->setEndWidth(0);
  lr->setStartColor(Color::red());
  lr->setEndColor(Color::blue());
  // Linear from start to end: 1 + (0 - 1) * 0.25 = 0.75.
  EXPECT_FLOAT_EQ(lr->widthAt(0.25f), 0.75f);
  EXPECT_EQ(lr->colorAt(0.5f), Color(0.5f, 0, 0.5f, 1));
  lr->transform().setPosition({0, 10, 0});
  EXPECT_EQ(lr->bounds().center, Vec3(2, 0, 0));  // world-space points ignore the object
  lr->setUseWorldSpace(false);
  // The points are now offsets from the object, so its height of 10 moves the centre from (2, 0,
  // 0) to (2, 10, 0).
  EXPECT_EQ(lr->bounds().center, Vec3(2, 10, 0));
}

}  // namespace
}  // namespace plat::test
