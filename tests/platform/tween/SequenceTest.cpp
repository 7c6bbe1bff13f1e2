// Sequences: appended parts run one after another, joined parts together, callbacks once.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"
#include "platform/tween/Tweens.h"

namespace plat::test {
namespace {

// Builds sequences from tweens, intervals and callbacks, steps them by whole frames and checks the
// positions, the callback counts and whether the sequence is still active. A sequence must be put
// together before its first frame, after which it takes no more parts. The frame of 1/16 s is
// exact in binary, so a part lasting 0.25 s takes four frames and part boundaries fall on frame
// ends.
constexpr float kFrame = 1.0f / 16;

class Sequences : public ::testing::Test {
 protected:
  TestRuntime t{1, kFrame};
  GameObject* a = t->createObject("a");
  GameObject* b = t->createObject("b");
};

// The joined move shares the first one's time, so the length is 0.5 + 0.25 = 0.75 s, not 1.25 s.
TEST_F(Sequences, JoinedStepsRunTogetherAndTheCallbackFiresOnce) {
  int calls = 0, done = 0;
  Sequence s = Tweens::sequence();
  s.append(Tweens::moveX(a->transform(), 4, 0.5f).ease(Ease::Linear))
      .join(Tweens::moveX(b->transform(), 2, 0.5f).ease(Ease::Linear))
      .appendCallback([&] { ++calls; })
      .append(Tweens::moveY(a->transform(), 1, 0.25f).ease(Ease::Linear));
  s.onComplete([&] { ++done; });
  EXPECT_FLOAT_EQ(s.duration(), 0.75f);

  t.frames(4);  // 0.25 s: both joined moves half-way, the later step not begun
  EXPECT_NEAR(a->transform().position().x, 2.0f, 1e-5f);
  EXPECT_NEAR(b->transform().position().x, 1.0f, 1e-5f);
  EXPECT_EQ(a->transform().position().y, 0.0f);
  EXPECT_EQ(calls, 0);
  t.frames(4);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(a->transform().position().x, 4.0f);
  // Ten frames are 0.625 s, which is 0.125 s into the last 0.25 s move, hence y at 0.5.
  t.frames(2);
  EXPECT_NEAR(a->transform().position().y, 0.5f, 1e-5f);
  t.frames(10);
  EXPECT_EQ(a->transform().position().y, 1.0f);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(done, 1);
  EXPECT_FALSE(s.isActive());
}

// Prepending shifts what is already there by 0.25 s: b then moves from 0.25 to 0.5 s and a from
// 0.5 to 0.75 s. The callback is inserted afterwards and so stays at 0.5 s.
TEST_F(Sequences, IntervalsInsertAndOneEaseOverTheWhole) {
  std::vector<float> at;
  Sequence s = Tweens::sequence();
  s.appendInterval(0.25f)
      .append(Tweens::moveX(a->transform(), 1, 0.25f).ease(Ease::Linear))
      .insert(0, Tweens::moveX(b->transform(), 1, 0.25f).ease(Ease::Linear))
      .prependInterval(0.25f)
      .insertCallback(0.5f, [&] { at.push_back(static_cast<float>(t->time().time)); });
  s.ease(Ease::InQuad);  // over the whole 0.75 s
  EXPECT_FLOAT_EQ(s.duration(), 0.75f);
  // A third of the real time gives 0.75 * (1/3)^2, about 0.083 s of sequence time, so b has not
  // begun.
  t.frames(4);
  EXPECT_EQ(b->transform().position().x, 0.0f);  // prepended interval
  t.frames(6);  // 0.625 s in real time; InQuad over 0.75 puts the sequence at 0.52 s
  EXPECT_EQ(b->transform().position().x, 1.0f);
  EXPECT_NEAR(a->transform().position().x, (0.75f * (0.625f / 0.75f) * (0.625f / 0.75f) - 0.5f) / 0.25f, 1e-4f);
  EXPECT_EQ(at.size(), 1u);
  t.frames(4);
  EXPECT_EQ(a->transform().position().x, 1.0f);
}

// The second scale has to start from the 2 left by the first, not from the 1 found when it was
// built: half-way from 2 to 0 is 1, whereas from 1 it would be 0.5.
TEST_F(Sequences, LaterPartsOnTheSameValueReadTheirStartWhenReached) {
  Transform& tr = a->transform();
  Sequence s = Tweens::sequence();
  s.append(Tweens::scale(tr, 2, 0.25f)).append(Tweens::scale(tr, 0, 0.25f).ease(Ease::Linear));
  s.loops(2);
  t.frames(6);  // half-way down from 2
  EXPECT_NEAR(tr.localScale().x, 1.0f, 1e-5f);
  t.frames(3);  // second loop: the first part plays again from its own start (1), not from 2
  // The ninth frame is a quarter into the first part, where the default ease gives 0.4375: 1 +
  // 0.4375 * (2 - 1) = 1.4375.
  EXPECT_NEAR(tr.localScale().x, 1.4375f, 1e-5f);
  t.frames(7);
  EXPECT_EQ(tr.localScale(), Vec3(0, 0, 0));
  EXPECT_FALSE(s.isActive());
}

TEST_F(Sequences, KillCompletingLandsEveryPartOnItsEnd) {
  int calls = 0;
  Sequence s = Tweens::sequence();
  s.append(Tweens::moveX(a->transform(), 3, 1)).appendCallback([&] { ++calls; }).append(Tween());  // an empty part is refused (logged)
  s.append(Tweens::moveX(b->transform(), -3, 1));
  t.frames(2);
  // Just 0.125 s have passed, so the callback and b's move are still ahead. Completing has to run
  // through them in order, firing the callback once.
  Tweens::killAll(*b, true);  // a sequence with a part on b counts as one of b's tweens
  EXPECT_FALSE(s.isActive());
  EXPECT_EQ(a->transform().position().x, 3.0f);
  EXPECT_EQ(b->transform().position().x, -3.0f);
  EXPECT_EQ(calls, 1);
}

// The refused parts leave no trace: s1 keeps the 1 s of its first move, with nothing added by
// itself or by the late append.
TEST_F(Sequences, PartsAreTakenOnlyBeforePlayAndOnlyOnce) {
  LogCapture cap;
  Tween m = Tweens::moveX(a->transform(), 1, 1);
  Sequence s1 = Tweens::sequence();
  Sequence s2 = Tweens::sequence();
  s1.append(m);
  s2.append(m);
  EXPECT_TRUE(cap.contains("another sequence"));
  s1.append(s1);
  EXPECT_TRUE(cap.contains("cannot contain itself"));
  t.frame();
  s1.append(Tweens::moveX(b->transform(), 1, 1));
  EXPECT_TRUE(cap.contains("before it starts"));
  EXPECT_FLOAT_EQ(s1.duration(), 1.0f);
}

TEST_F(Sequences, PartWhoseTargetDiesIsSkipped) {
  Sequence s = Tweens::sequence();
  s.append(Tweens::moveX(b->transform(), 1, 0.25f)).append(Tweens::moveX(a->transform(), 1, 0.25f));
  t.frames(2);
  // b dies half-way through its own move. The sequence must neither touch it again nor stop there,
  // and ten frames in all cover both parts.
  t->destroy(b);
  t.frames(8);
  EXPECT_EQ(a->transform().position().x, 1.0f);
  EXPECT_FALSE(s.isActive());
}

}  // namespace
}  // namespace plat::test
