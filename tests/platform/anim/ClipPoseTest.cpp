// Poses of clips: keyframes and the values between them, child paths,
// activation, colour; play by name, stop, once and looping ends; copies.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/anim/Animation.h"
#include "platform/anim/AnimationModule.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Transform.h"
#include "platform/render/SpriteRenderer.h"

namespace plat::test {
namespace {

// Checks the poses an Animation writes to a root, arm and hand hierarchy, either by sampling a
// clip at a chosen time or by playing it over frames of 1/8 s. The fixture builds the chain and
// turns automatic play off, so a clip on the root moves only when a test asks. Play called between
// frames advances in the next frame, while play called from an update shows time 0 in that frame.
// Vectors are compared by distance, to allow for rounding.
bool near(const Vec3& a, const Vec3& b) { return (a - b).magnitude() < 1e-4f; }

// Plays "up" from its first update.
class Starter : public Behaviour {
  PLAT_COMPONENT(Starter, Behaviour)
 public:
  // Calls play from inside a frame, unlike the tests that call it between frames. It needs an
  // Animation on the same object, since the result of getComponent is used unchecked.
  void update() override {
    if (!done) getComponent<Animation>()->play("up");
    done = true;
  }
  // Limits the call to the first update, so later frames only advance the clip.
  bool done = false;
};

// Clip paths start at the object holding the Animation: "" is root, "arm" its child and "arm/hand"
// the grandchild.
class ClipPoses : public ::testing::Test {
 protected:
  void SetUp() override {
    root = t->createObject("root");
    arm = t->createObject("arm", &root->transform());
    hand = t->createObject("hand", &arm->transform());
    anim = root->addComponent<Animation>();
    anim->setPlayAutomatically(false);
  }
  TestRuntime t{1, 0.125f};
  GameObject* root = nullptr;
  GameObject* arm = nullptr;
  GameObject* hand = nullptr;
  Animation* anim = nullptr;
};

TEST_F(ClipPoses, SampledPoseAtKeysAndBetweenThem) {
  auto clip = AnimationClip::create("wave", 2.0f);
  clip->addPositionKey("", 0, {0, 0, 0});
  clip->addPositionKey("", 1, {2, 4, 0});
  clip->addPositionKey("", 2, {2, 4, 8});
  clip->addScaleKey("arm", 0, {1, 1, 1});
  clip->addScaleKey("arm", 2, {3, 1, 1});
  clip->addEulerKey("arm/hand", 0, {0, 0, 0});
  clip->addEulerKey("arm/hand", 2, {0, 90, 0});
  clip->addRotationKey("arm", 0, Quat::identity());
  clip->addRotationKey("arm", 2, Quat::euler(0, 0, 90));
  anim->addClip(clip, "wave");

  struct Case {
    float time;
    Vec3 pos, armScale;
    float handYaw, armRoll;
  };
  // Position has a key each second, the other curves only at 0 and 2 s, so one time gives
  // different fractions. At 0.5 s position is halfway to (2, 4, 0), giving (1, 2, 0), while scale
  // is a quarter of the way from 1 to 3, giving 1.5, and both angles are a quarter of 90, giving
  // 22.5.
  const Case cases[] = {
      {0.0f, {0, 0, 0}, {1, 1, 1}, 0, 0},      // first key
      {0.5f, {1, 2, 0}, {1.5f, 1, 1}, 22.5f, 22.5f},  // midway into the first segment
      {1.0f, {2, 4, 0}, {2, 1, 1}, 45, 45},    // inner key
      {1.5f, {2, 4, 4}, {2.5f, 1, 1}, 67.5f, 67.5f},
      {2.0f, {2, 4, 8}, {3, 1, 1}, 90, 90},    // last key
      {5.0f, {2, 4, 8}, {3, 1, 1}, 90, 90},    // past the end: clamped
      {-1.0f, {0, 0, 0}, {1, 1, 1}, 0, 0},     // before the start: clamped
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.time);
    anim->sample("wave", c.time);
    EXPECT_TRUE(near(root->transform().localPosition(), c.pos)) << root->transform().localPosition().toString();
    EXPECT_TRUE(near(arm->transform().localScale(), c.armScale));
    EXPECT_NEAR(hand->transform().localEulerAngles().y, c.handYaw, 1e-3f);
    // The arm is keyed with quaternions, so the check measures the angle between the two rotations
    // rather than comparing Euler values.
    EXPECT_NEAR(Quat::angle(arm->transform().localRotation(), Quat::euler(0, 0, c.armRoll)), 0.0f, 0.05f);
  }
  EXPECT_FALSE(anim->isPlaying());  // sampling plays nothing
}

TEST_F(ClipPoses, ActivationStepsAndColourBlends) {
  // Colour keys need a renderer on the object they name; without one, sampling logs an error.
  auto* sprite = hand->addComponent<SpriteRenderer>();
  auto clip = AnimationClip::create("blink", 1.0f);
  clip->addActiveKey("arm", 0, true);
  clip->addActiveKey("arm", 0.5f, false);
  clip->addColorKey("arm/hand", 0, Color(1, 0, 0, 1));
  clip->addColorKey("arm/hand", 1, Color(0, 0, 1, 0));
  anim->addClip(clip, "blink");
  anim->sample("blink", 0.25f);
  EXPECT_TRUE(arm->activeSelf());
  // A quarter of the way from red to transparent blue: red 1 to 0.75, blue 0 to 0.25, alpha 1 to
  // 0.75. Activation does not blend and keeps the value of the last key reached.
  EXPECT_EQ(sprite->color(), Color(0.75f, 0, 0.25f, 0.75f));
  anim->sample("blink", 0.5f);
  EXPECT_FALSE(arm->activeSelf());  // objects under an inactive parent are still reached
  anim->sample("blink", 0.75f);
  EXPECT_EQ(sprite->color(), Color(0.25f, 0, 0.75f, 0.25f));
  EXPECT_FALSE(arm->activeSelf());
}

TEST_F(ClipPoses, MissingPathAndMissingColourTargetLogOnce) {
  auto clip = AnimationClip::create("bad", 1.0f);
  clip->addPositionKey("arm/nobody", 0, {1, 1, 1});
  clip->addColorKey("arm", 0, Color::red());  // arm has no renderer
  anim->addClip(clip, "bad");
  LogCapture cap;
  for (int i = 0; i < 3; ++i) anim->sample("bad", 0.5f);
  // Three samples meet two faults each, but each fault is logged once, so the count is 2 and not
  // 6.
  EXPECT_EQ(cap.count(LogLevel::Error), 2);
  EXPECT_TRUE(cap.contains("arm/nobody"));
}

TEST_F(ClipPoses, PlayByNameStopsTheOtherAndStopHoldsThePose) {
  auto up = AnimationClip::create("up", 1.0f);
  // Both clips cover 8 units in 1 s, so a frame moves exactly 1 unit. They use different axes,
  // which shows which clip wrote the position.
  up->addPositionKey("", 0, {0, 0, 0});
  up->addPositionKey("", 1, {0, 8, 0});
  auto side = AnimationClip::create("side", 1.0f);
  side->addPositionKey("", 0, {0, 0, 0});
  side->addPositionKey("", 1, {8, 0, 0});
  anim->addClip(up, "up");
  anim->addClip(side, "side");

  EXPECT_TRUE(anim->play("up"));
  t.frames(2);
  EXPECT_TRUE(anim->isPlaying("up"));
  EXPECT_FLOAT_EQ(root->transform().localPosition().y, 2.0f);
  EXPECT_TRUE(anim->play("side"));
  // True before any frame has run: starting one clip ends the other inside the play call.
  EXPECT_FALSE(anim->isPlaying("up"));
  EXPECT_EQ(anim->currentClipName(), "side");
  t.frame();  // started between frames: this frame adds its time
  EXPECT_FLOAT_EQ(root->transform().localPosition().x, 1.0f);
  anim->stop();
  EXPECT_FALSE(anim->isPlaying());
  t.frames(2);
  EXPECT_FLOAT_EQ(root->transform().localPosition().x, 1.0f);  // the pose stays where it was
  EXPECT_FLOAT_EQ(anim->state("side")->time(), 0.0f);          // rewound
}

TEST_F(ClipPoses, PlayingAClipThatPlaysKeepsItsTime) {
  auto up = AnimationClip::create("up", 1.0f);
  up->addPositionKey("", 1, {0, 8, 0});
  anim->addClip(up, "up");
  anim->play("up");
  t.frames(2);
  anim->play("up");
  // Two frames of 0.125 s; a restart by the second play would read 0 here.
  EXPECT_FLOAT_EQ(anim->time(), 0.25f);
}

TEST_F(ClipPoses, OnceClipEndsOnItsEndPoseLoopKeepsGoing) {
  auto once = AnimationClip::create("once", 0.5f);
  once->addPositionKey("", 0, {0, 0, 0});
  once->addPositionKey("", 0.5f, {0, 4, 0});
  auto loop = AnimationClip::create("loop", 0.5f, WrapMode::Loop);
  loop->addPositionKey("", 0, {0, 0, 0});
  loop->addPositionKey("", 0.5f, {4, 0, 0});
  anim->addClip(once, "once");
  // The loop clip also uses the path "", which here means arm, because this Animation sits on arm.
  auto* armAnim = arm->addComponent<Animation>();
  armAnim->setPlayAutomatically(false);
  armAnim->addClip(loop, "loop");
  auto* handAnim = hand->addComponent<Animation>();  // plays its default clip when enabled
  // The clip arrives after the component was added and no play call follows, so this one relies on
  // automatic play being on by default.
  handAnim->setClip(AnimationClip::create("idle", 1.0f, WrapMode::Loop));
  anim->play("once");
  armAnim->play("loop");
  t.frames(5);  // 0.625 s: past the end of both
  EXPECT_FALSE(anim->isPlaying());
  EXPECT_FLOAT_EQ(root->transform().localPosition().y, 4.0f);
  EXPECT_TRUE(armAnim->isPlaying());
  // 0.625 s less one loop of 0.5 s leaves 0.125 s, a quarter of the clip, hence x = 1 out of 4
  // below.
  EXPECT_FLOAT_EQ(armAnim->time(), 0.125f);
  EXPECT_FLOAT_EQ(arm->transform().localPosition().x, 1.0f);
  EXPECT_TRUE(handAnim->isPlaying("idle"));
}

TEST_F(ClipPoses, StartedInsideAFrameTheClipShowsItsFirstPoseThatFrame) {
  auto up = AnimationClip::create("up", 1.0f);
  // The first key is at y = 1, not 0, so the check can tell an applied first pose from an object
  // that was never moved.
  up->addPositionKey("", 0, {0, 1, 0});
  up->addPositionKey("", 1, {0, 9, 0});
  anim->addClip(up, "up");
  root->addComponent<Starter>();
  t.frame();
  EXPECT_FLOAT_EQ(anim->time(), 0.0f);
  EXPECT_FLOAT_EQ(root->transform().localPosition().y, 1.0f);
  t.frame();
  EXPECT_FLOAT_EQ(anim->time(), 0.125f);
}

TEST_F(ClipPoses, BadRequestsLogAndChangeNothing) {
  anim->addClip(AnimationClip::create("up", 1.0f), "up");
  LogCapture cap;
  EXPECT_FALSE(anim->play("nope"));
  EXPECT_FALSE(anim->play());  // no default clip
  anim->stop("nope");
  anim->sample("nope", 0);
  anim->addClip(nullptr, "x");
  EXPECT_EQ(anim->state("nope"), nullptr);
  // One error each for the two play calls, stop, sample, addClip and state. The count is read
  // before the inactive case, so that case is not part of it.
  EXPECT_EQ(cap.count(LogLevel::Error), 6);
  root->setActive(false);
  EXPECT_FALSE(anim->play("up"));  // inactive objects play nothing
  EXPECT_FALSE(anim->isPlaying());
  // The null clip was not stored; only "up" remains.
  EXPECT_EQ(anim->clipCount(), 1);
}

TEST_F(ClipPoses, CopyCarriesClipsNotPlayback) {
  auto up = AnimationClip::create("up", 1.0f);
  up->addPositionKey("", 1, {0, 8, 0});
  anim->setClip(up);
  anim->play();
  t.frames(2);
  anim->setPlayAutomatically(false);
  // Copied while the original is 0.25 s into its clip and automatic play is off, so a copy that
  // plays could only have inherited the playback.
  GameObject* copy = t->instantiate(*root);
  auto* a2 = copy->getComponent<Animation>();
  ASSERT_NE(a2, nullptr);
  // Compares shared pointers: the copy refers to the same clip object, not to a duplicate of it.
  EXPECT_EQ(a2->clip(), up);
  EXPECT_FALSE(a2->isPlaying());
  EXPECT_TRUE(a2->play());
  // Starting the copy leaves the original's playback alone.
  EXPECT_TRUE(anim->isPlaying());
}

}  // namespace
}  // namespace plat::test
