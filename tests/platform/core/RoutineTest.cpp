// Timed routines and delayed calls.
#include <gtest/gtest.h>

#include "Tracer.h"
#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Time.h"

namespace plat::test {
namespace {

// Runs timed routines and delayed calls on one host object and checks in which frame and order
// they go on. Each fixture frame lasts 0.1 s and frames count from 1, so a wait of 0.25 s begun
// before the first frame ends in frame 3, at 0.3 s. Routines and the named operations write to the
// shared trace() log, often with the frame number, and the tests compare that log. Starting a
// routine already logs whatever comes before its first wait.
class Host : public Behaviour {
  PLAT_COMPONENT(Host, Behaviour)
 public:
  void Ping() { trace().push_back("Ping@" + std::to_string(Time::frameCount())); }
  void Pong() { trace().push_back("Pong"); }
  // Delayed calls find their operation by these names; a name that is not added here cannot be
  // scheduled.
  static void registerOps(OpTable<Host>& t) {
    t.add("Ping", &Host::Ping);
    t.add("Pong", &Host::Pong);
  }
};

class Routines : public ::testing::Test {
 protected:
  void SetUp() override {
    trace().clear();
    // The host is made anew for each test. The runtime owns it, so the raw pointer must not be
    // used once the object has been destroyed and a frame has passed.
    host = t->createObject("host")->addComponent<Host>();
  }
  TestRuntime t{1, 0.1f};
  Host* host = nullptr;
};

// The tag is taken by value because a coroutine outlives the call that made it: a reference to the
// caller's temporary string would dangle after the first wait.
Routine steps(std::string tag, WaitAwaiter w) {
  trace().push_back(tag + ":before");
  co_await std::move(w);
  trace().push_back(tag + ":after@" + std::to_string(Time::frameCount()));
}

TEST_F(Routines, RunSynchronouslyToTheFirstWaitAndAZeroWaitYieldsAFrame) {
  t.frame();  // frame 1
  host->startRoutine(steps("z", wait(0)));
  // The first part ran inside startRoutine itself, before any further frame.
  EXPECT_EQ(trace(), (std::vector<std::string>{"z:before"}));
  t.frame();
  EXPECT_EQ(trace().back(), "z:after@2");
}

TEST_F(Routines, SecondsWaitsCountScaledTimeAndFreezeAtScaleZero) {
  host->startRoutine(steps("s", wait(0.25f)));
  host->startRoutine(steps("u", waitUnscaled(0.25f)));
  t->time().timeScale = 0;
  t.frames(5);
  EXPECT_EQ(countOf("s:after@3"), 0);
  // The three entries are the two before lines and the unscaled routine's after line. Its 0.25 s
  // pass by frame 3 even with the time scale at zero.
  ASSERT_EQ(trace().size(), 3u);  // the unscaled one went on
  EXPECT_EQ(trace()[2], "u:after@3");
  t->time().timeScale = 1;
  t.frames(3);
  // Scaled time only starts to count in frame 6, so 0.25 s are reached in the third such frame,
  // frame 8.
  EXPECT_EQ(trace().back(), "s:after@8");
}

TEST_F(Routines, StopOnDeactivationAndOnDestructionButNotOnDisable) {
  auto h = host->startRoutine(steps("a", wait(0.15f)));
  host->setEnabled(false);
  t.frames(3);
  EXPECT_FALSE(h.running());
  // The log tells a routine that finished from one that was stopped: running() is false in both
  // cases.
  EXPECT_EQ(trace().back(), "a:after@2");

  host->setEnabled(true);
  h = host->startRoutine(steps("b", wait(0.1f)));
  host->gameObject().setActive(false);
  // Deactivation ends the routine at once, with no frame in between.
  EXPECT_FALSE(h.running());
  t.frames(3);
  host->gameObject().setActive(true);
  h = host->startRoutine(steps("c", wait(0.1f)));
  // The wait falls due in the very next frame, at whose end the object is destroyed, so the
  // routine must not resume even while destruction is pending.
  t->destroy(&host->gameObject());
  t.frames(3);
  EXPECT_EQ(countOf("b:after@5"), 0);
  for (auto& e : trace()) EXPECT_EQ(e.find("c:after"), std::string::npos) << e;
  EXPECT_FALSE(h.running());
}

TEST_F(Routines, StartOnInactiveObjectFailsWithALog) {
  LogCapture cap;
  host->gameObject().setActive(false);
  // A refused start gives back a handle that tests false.
  EXPECT_FALSE(host->startRoutine(steps("x", nextFrame())));
  EXPECT_TRUE(cap.contains("inactive"));
}

TEST_F(Routines, ConditionsNestedRoutinesAndStop) {
  bool go = false;
  // The captures live in the lambda object and not in the coroutine, so the lambda needs a name
  // that lasts until the routine has ended. A temporary lambda would leave them dangling.
  auto parent = [&]() -> Routine {
    co_await waitUntil([&] { return go; });
    trace().push_back("cond");
    co_await steps("child", wait(0.2f));
    trace().push_back("parent-done");
  };
  auto h = host->startRoutine(parent());
  t.frames(3);
  EXPECT_TRUE(trace().empty());
  go = true;
  t.frame();
  // The nested routine runs to its own first wait in the same frame in which the condition is seen
  // to hold.
  EXPECT_EQ(trace(), (std::vector<std::string>{"cond", "child:before"}));
  // The child's 0.2 s take about two frames; the third is slack.
  t.frames(3);
  EXPECT_EQ(trace().back(), "parent-done");
  EXPECT_FALSE(h.running());

  auto endless = []() -> Routine {
    for (;;) co_await nextFrame();
  };
  auto e = host->startRoutine(endless());
  t.frame();
  EXPECT_TRUE(e.running());
  host->stopRoutine(e);
  EXPECT_FALSE(e.running());
}

// Every routine waiting on another goes on in the routine phase that sees it end, in the order they
// began waiting; a waiter stopped before then stays stopped.
TEST_F(Routines, AllWaitersOfARoutineGoOnWhenItEnds) {
  RoutineHandle target = host->startRoutine(steps("a", wait(0.25f)));
  // The handle comes in as a parameter and is copied into the coroutine, so this lambda needs no
  // captures.
  auto waiter = [](std::string tag, RoutineHandle h) -> Routine {
    co_await h;
    trace().push_back(tag + "@" + std::to_string(Time::frameCount()));
  };
  RoutineHandle w1 = host->startRoutine(waiter("w1", target));
  RoutineHandle w2 = host->startRoutine(waiter("w2", target));
  RoutineHandle w3 = host->startRoutine(waiter("w3", target));
  host->stopRoutine(w2);
  t.frames(5);
  ASSERT_EQ(trace().size(), 4u);
  // The frame is read from the target's own entry, so the comparison demands that both waiters go
  // on in that same frame, whichever it is.
  const std::string frame = trace()[1].substr(trace()[1].find('@'));
  EXPECT_EQ(trace(), (std::vector<std::string>{"a:before", "a:after" + frame, "w1" + frame, "w3" + frame}));
  EXPECT_FALSE(w1.running());
  EXPECT_FALSE(w3.running());
}

TEST_F(Routines, AThrowingRoutineIsLoggedAndEnds) {
  LogCapture cap;
  auto bad = []() -> Routine {
    // Waiting first makes the exception surface during a frame and not inside startRoutine.
    co_await nextFrame();
    throw std::runtime_error("kaput");
  };
  auto h = host->startRoutine(bad());
  t.frames(2);
  EXPECT_FALSE(h.running());
  EXPECT_TRUE(cap.contains("kaput"));
  EXPECT_TRUE(cap.contains("'host'"));
}

TEST_F(Routines, DelayedCallsPileUpCancelByNameSurviveDeactivationEndWithDestruction) {
  host->invoke("Ping", 0.15f);
  // A second call under the same name is added and does not replace the first, hence two entries
  // for frame 2.
  host->invoke("Ping", 0.15f);
  host->invoke("Pong", 0.15f);
  EXPECT_TRUE(host->isInvoking("Ping"));
  host->cancelInvoke("Pong");
  EXPECT_FALSE(host->isInvoking("Pong"));
  // Unlike routines, delayed calls carry on while the object is inactive.
  host->gameObject().setActive(false);
  t.frames(3);
  EXPECT_EQ(trace(), (std::vector<std::string>{"Ping@2", "Ping@2"}));
  // Without a name this asks whether anything at all is still pending.
  EXPECT_FALSE(host->isInvoking());

  host->invokeRepeating("Pong", 0.1f, 0.1f);
  t.frames(3);
  // First due after 0.1 s and then every 0.1 s, which makes one call in each of the three frames.
  EXPECT_EQ(countOf("Pong"), 3);
  host->invoke("Ping", 0.1f);
  t->destroy(&host->gameObject());
  // Both the repeating Pong and the new Ping are still pending here, and neither may run once the
  // object is marked for destruction.
  trace().clear();
  t.frames(3);
  EXPECT_TRUE(trace().empty());
}

TEST_F(Routines, DueOrderIsDueTimeThenSchedulingOrder) {
  host->invoke("Pong", 0.2f);
  host->invoke("Ping", 0.1f);
  host->startRoutine(steps("r", wait(0.1f)));
  t.frames(3);
  ASSERT_EQ(trace().size(), 4u);
  // Entry 0 is r:before. Ping and the routine share the due time 0.1 and keep the order they were
  // scheduled in; Pong was scheduled first but is due later.
  EXPECT_EQ(trace()[1], "Ping@1");
  EXPECT_EQ(trace()[2], "r:after@1");
  EXPECT_EQ(trace()[3], "Pong");
}

// Timed waits resume earliest first and, at one due time, in the order they began waiting, among
// the waits checked every frame; a stopped one never resumes, and finished ones stop counting.
TEST_F(Routines, ManyWaitsResumeByDueTimeThenStartOrder) {
  auto tagged = [](std::string tag, WaitAwaiter w) -> Routine {
    co_await std::move(w);
    trace().push_back(tag);
  };
  bool open = false;
  const std::vector<std::pair<std::string, float>> waits = {
      {"d", 0.45f}, {"x", 0.05f}, {"c", 0.25f}, {"a", 0.05f}, {"b1", 0.15f}, {"b2", 0.15f}};
  std::vector<RoutineHandle> hs;
  for (const auto& [tag, s] : waits) hs.push_back(host->startRoutine(tagged(tag, wait(s))));
  host->startRoutine(tagged("until", waitUntil([&] { return open; })));
  host->startRoutine(tagged("next", nextFrame()));
  // This stops x, which shares its due time with a, so a stopped wait must not disturb its
  // neighbour.
  host->stopRoutine(hs[1]);
  // Six timed waits and two others were started, and one was stopped: 8 - 1 = 7.
  EXPECT_EQ(t->routines().count(), 7u);
  t.frames(3);
  open = true;
  t.frames(4);
  // With 0.1 s frames, a and next resume in frame 1, b1 and b2 in frame 2, c in frame 3, until in
  // frame 4 after open is set, and d in frame 5.
  EXPECT_EQ(trace(), (std::vector<std::string>{"a", "next", "b1", "b2", "c", "until", "d"}));
  EXPECT_EQ(t->routines().count(), 0u);
  EXPECT_FALSE(hs[0].running());
}

// A routine waits on its own runtime's clock and frames, even when another runtime is current.
TEST_F(Routines, WaitsBelongToTheOwnersRuntime) {
  TestRuntime other{2, 1.0f};
  // The other clock is moved 3 s ahead, so a wait measured against it would not fit the two short
  // frames expected below.
  other.frames(3);
  auto mine = []() -> Routine {
    co_await wait(0.15f);
    trace().push_back("mine");
  };
  host->startRoutine(mine());
  t.frame();
  // One frame of the owner's runtime is 0.1 s, short of 0.15 s; the second reaches 0.2 s.
  EXPECT_TRUE(trace().empty());
  t.frame();
  EXPECT_EQ(trace(), (std::vector<std::string>{"mine"}));
}

TEST_F(Routines, UnknownOperationLogsAndSchedulesNothing) {
  LogCapture cap;
  host->invoke("Nope", 0.1f);
  // The name is looked up when the call is scheduled, so the failure shows at once and not when
  // the delay runs out.
  EXPECT_FALSE(host->isInvoking());
  EXPECT_TRUE(cap.contains("Nope"));
}

}  // namespace
}  // namespace plat::test
