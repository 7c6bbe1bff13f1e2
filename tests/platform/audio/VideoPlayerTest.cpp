// Video players: the end event fires once, loops raise it each time, a clip
// of length 0 never ends, prepare and play.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/audio/VideoPlayer.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Time.h"

namespace plat::test {
namespace {

// Steps of 0.125 s add up without rounding, so clip lengths fall on whole frames: 1.0 s is 8
// frames, 0.5 s is 4 and 0.25 s is 2. Another step size would shift the frame counts in the tests.
class Videos : public ::testing::Test {
 protected:
  void SetUp() override {
    GameObject* go = t->createObject("screen");
    vp = go->addComponent<VideoPlayer>();
    vp->setPlayOnAwake(false);
    // The count lives in the fixture, so it can still be read after a test has destroyed the
    // player.
    vp->loopPointReached.addListener([this] { ++ends; });
  }
  TestRuntime t{1, 0.125f};
  VideoPlayer* vp = nullptr;
  int ends = 0;
};

TEST_F(Videos, EndEventFiresOnceAtTheEnd) {
  vp->setClip(VideoClip::create("intro", 1.0f));
  vp->play();
  EXPECT_TRUE(vp->isPrepared());
  Time::setTimeScale(0);  // video runs on real time
  t.frames(7);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(vp->isPlaying());
  // 0.875 s have passed so far; this eighth frame reaches 1.0 s.
  t.frame();
  EXPECT_EQ(ends, 1);
  EXPECT_FALSE(vp->isPlaying());
  t.frames(20);
  EXPECT_EQ(ends, 1);
}

TEST_F(Videos, LoopingVideoRaisesTheEventEachTime) {
  vp->setClip(VideoClip::create("idle", 0.5f));
  vp->setLooping(true);
  vp->play();
  t.frames(12);  // 1.5 s: three ends
  EXPECT_EQ(ends, 3);
  EXPECT_TRUE(vp->isPlaying());
}

TEST_F(Videos, ClipOfLengthZeroNeverEnds) {
  vp->setClip(VideoClip::create("stream", 0.0f));
  vp->play();
  // A bare "position >= length" test would hold at once here, as 0 >= 0.
  t.frames(100);
  EXPECT_EQ(ends, 0);
  EXPECT_TRUE(vp->isPlaying());
}

TEST_F(Videos, ListenerMayDestroyThePlayer) {
  vp->setClip(VideoClip::create("intro", 0.25f));
  Ref<GameObject> go(vp->gameObject());
  // Runs on the second frame, while the player is still raising its event, so the player must not
  // touch its own state afterwards.
  vp->loopPointReached.addListener([&] { t->destroyImmediate(go.get()); });
  vp->play();
  t.frames(4);
  EXPECT_FALSE(go);
  EXPECT_EQ(ends, 1);
}

TEST_F(Videos, PlayOnAwakeAndBadRequests) {
  LogCapture cap;
  vp->play();     // no clip
  vp->prepare();  // no clip
  EXPECT_FALSE(vp->isPlaying());
  EXPECT_EQ(cap.count(LogLevel::Error) + cap.count(LogLevel::Warning), 2);
  GameObject* go = t->createObject("auto");
  // Inactive first, so that awake comes only after the clip is set.
  go->setActive(false);
  auto* p = go->addComponent<VideoPlayer>();
  p->setClip(VideoClip::create("intro", 1.0f));
  go->setActive(true);
  EXPECT_TRUE(p->isPlaying());
}

}  // namespace
}  // namespace plat::test
