// Clip events: called by name on the animated object at their time, once per
// crossing, frozen with time scale 0, again on each loop; missing operations.
#include <gtest/gtest.h>

#include "EventRecorder.h"
#include "TestRuntime.h"
#include "platform/anim/Animation.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Time.h"

namespace plat::test {
namespace {

// Destroys its own object when called.
class Destroyer : public Behaviour {
  PLAT_COMPONENT(Destroyer, Behaviour)
 public:
  // The component is destroyed along with its object while this call is still running, so nothing
  // may touch a member after it.
  void Kill() { gameObject().runtime().destroyImmediate(&gameObject()); }
  // Clip events find an operation by this string, so it must match the name given to addEvent.
  static void registerOps(OpTable<Destroyer>& t) { t.add("Kill", &Destroyer::Kill); }
};

// Fixture for one animated object per test. go and rec stay null until makePlayer has run, so a
// test must call it before reading either of them.
class ClipEvents : public ::testing::Test {
 protected:
  // Frames of 1/8 s so times add up exactly.
  TestRuntime t{1, 0.125f};

  // Registers the clip under the fixed name "main", whatever its own name is, so tests play it by
  // that key. The caller keeps its own shared pointer; only the parameter is moved from.
  Animation* makePlayer(std::shared_ptr<AnimationClip> clip) {
    go = t->createObject("box");
    rec = go->addComponent<EventRecorder>();
    auto* a = go->addComponent<Animation>();
    // With automatic play off, clip time starts at the test's own call to play, which keeps the
    // frame counts below exact.
    a->setPlayAutomatically(false);
    a->addClip(std::move(clip), "main");
    return a;
  }
  GameObject* go = nullptr;
  EventRecorder* rec = nullptr;
};

TEST_F(ClipEvents, EventCallsItsOperationOnceAtItsTime) {
  auto clip = AnimationClip::create("drop", 1.0f);
  clip->addEvent(0.5f, "Hit");
  Animation* a = makePlayer(clip);
  a->play("main");
  t.frames(3);  // 0.375 s into the clip
  EXPECT_EQ(rec->count("Hit"), 0);
  t.frame();  // 0.5 s: the event's time
  // An ASSERT, because the next line indexes calls and must not run on an empty list.
  ASSERT_EQ(rec->count("Hit"), 1);
  EXPECT_DOUBLE_EQ(rec->calls[0].at, 0.5);
  t.frames(10);  // past the end: the clip stopped, nothing more
  EXPECT_EQ(rec->count("Hit"), 1);
  EXPECT_FALSE(a->isPlaying());
}

TEST_F(ClipEvents, TimeScaleZeroFreezesClipAndEvents) {
  auto clip = AnimationClip::create("drop", 1.0f);
  clip->addEvent(0.5f, "Hit");
  clip->addPositionKey("", 0, {0, 0, 0});
  clip->addPositionKey("", 1, {0, 8, 0});
  Animation* a = makePlayer(clip);
  a->play("main");
  t.frames(2);  // 0.25 s
  Time::setTimeScale(0);
  // At normal speed these 20 frames would be 2.5 s, well past both the event and the end of the
  // clip.
  t.frames(20);
  EXPECT_EQ(rec->count("Hit"), 0);
  EXPECT_FLOAT_EQ(a->time(), 0.25f);
  EXPECT_FLOAT_EQ(go->transform().localPosition().y, 2.0f);
  Time::setTimeScale(1);
  // 0.25 s plus two frames of 0.125 s reaches the event at 0.5 s, so the clip resumed from where
  // it froze.
  t.frames(2);
  EXPECT_EQ(rec->count("Hit"), 1);
}

TEST_F(ClipEvents, LoopingClipFiresEachLoopAndEventsKeepTimeOrder) {
  auto clip = AnimationClip::create("spin", 0.5f, WrapMode::Loop);
  // The later event is added first on purpose: calls must follow event time, not the order of
  // adding.
  clip->addEvent(0.25f, "Named", std::string("late"));
  clip->addEvent(0.0f, "Named", std::string("start"));
  Animation* a = makePlayer(clip);
  a->play("main");
  t.frames(8);  // 1 s: two whole loops
  std::vector<std::string> ops;
  for (auto& c : rec->calls) ops.push_back(c.op);
  // Calls fall at 0, 0.25, 0.5, 0.75 and 1 s. The fifth comes from the eighth frame, which lands
  // exactly on the start of the third loop.
  const std::vector<std::string> want = {"Named:start", "Named:late", "Named:start", "Named:late", "Named:start"};
  EXPECT_EQ(ops, want);
  EXPECT_TRUE(a->isPlaying());
}

TEST_F(ClipEvents, EveryComponentWithTheOperationReceivesIt) {
  auto clip = AnimationClip::create("drop", 0.25f);
  clip->addEvent(0.125f, "Hit");
  makePlayer(clip)->play("main");
  // Added after play, so the receivers cannot be a list fixed when the clip was started.
  auto* second = go->addComponent<EventRecorder>();
  t.frames(2);
  EXPECT_EQ(rec->count("Hit"), 1);
  EXPECT_EQ(second->count("Hit"), 1);
}

TEST_F(ClipEvents, MissingOperationLogsOnceAndOtherEventsStillRun) {
  auto clip = AnimationClip::create("spin", 0.25f, WrapMode::Loop);
  // 0.0625 s lies between two frames, so this event is reached by crossing its time, never by
  // landing on it.
  clip->addEvent(0.0625f, "NoSuchOperation");
  clip->addEvent(0.125f, "Hit");
  Animation* a = makePlayer(clip);
  LogCapture cap;
  a->play("main");
  t.frames(8);  // four loops
  // The bad event is crossed in each of the four loops, yet only the first crossing logs.
  EXPECT_EQ(cap.count(LogLevel::Error), 1);
  EXPECT_TRUE(cap.contains("NoSuchOperation"));
  EXPECT_EQ(rec->count("Hit"), 4);
}

TEST_F(ClipEvents, EventThatDestroysItsObjectEndsTheFrameCleanly) {
  auto clip = AnimationClip::create("boom", 1.0f);
  clip->addEvent(0.125f, "Kill");
  // Same time as Kill but added after it, so the frame still has an event pending when the object
  // goes away.
  clip->addEvent(0.125f, "Hit");
  Animation* a = makePlayer(clip);
  go->addComponent<Destroyer>();
  Ref<GameObject> ref(go);
  a->play("main");
  t.frames(3);
  // Only the Ref may be consulted here: go, rec and a point to things that no longer exist.
  EXPECT_FALSE(ref);
}

TEST_F(ClipEvents, SamplingFiresNoEvents) {
  auto clip = AnimationClip::create("drop", 1.0f);
  clip->addEvent(0.0f, "Hit");
  clip->addEvent(0.5f, "Hit");
  Animation* a = makePlayer(clip);
  a->sample("main", 0.0f);
  a->sample("main", 0.75f);
  // Nothing was played, so these frames check that sampling left no event waiting to fire later.
  t.frames(4);
  EXPECT_EQ(rec->count("Hit"), 0);
}

}  // namespace
}  // namespace plat::test
