// The main-thread queue: order, next-frame rule, timed actions, threads, and
// its place at the start of the frame.
#include <gtest/gtest.h>

#include <thread>
#include <vector>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/services/DeviceServices.h"

namespace plat {
namespace {

TEST(MainThreadDispatcher, RunsInOrderAndDefersWhatIsQueuedWhileDraining) {
  MainThreadDispatcher d;
  std::vector<std::string> ran;
  d.enqueue([&] { ran.push_back("a"); });
  d.enqueue([&] {
    ran.push_back("b");
    d.enqueue([&] { ran.push_back("c"); });  // queued while draining: next drain
  });
  // drain() returns how many actions it ran. Here that is a and b; c was added during the drain
  // and stays for the next, so an action that requeues itself cannot hold up a frame for ever.
  EXPECT_EQ(d.drain(0), 2);
  EXPECT_EQ(ran, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(d.drain(0), 1);
  EXPECT_EQ(ran.back(), "c");
  EXPECT_EQ(d.drain(0), 0);
}

TEST(MainThreadDispatcher, TimedActionsRunOnceDueInDueOrder) {
  MainThreadDispatcher d;
  std::vector<int> ran;
  d.drain(10.0);  // the clock of the queue is the last drain's time
  // Counted from 10.0, the three actions fall due at 10.5, 10.2 and 10.5. The drain at 10.1 runs
  // none; the one at 10.6 runs them by due time, and the two equal times keep the order in which
  // they were queued.
  d.enqueueAfter(0.5, [&] { ran.push_back(2); });
  d.enqueueAfter(0.2, [&] { ran.push_back(1); });
  d.enqueueAfter(0.5, [&] { ran.push_back(3); });
  d.drain(10.1);
  EXPECT_TRUE(ran.empty());
  d.drain(10.6);
  EXPECT_EQ(ran, (std::vector<int>{1, 2, 3}));
  EXPECT_EQ(d.pending(), 0u);
}

TEST(MainThreadDispatcher, ActionsFromManyThreadsAllRunOnTheMainThreadInPerThreadOrder) {
  MainThreadDispatcher d;
  constexpr int kThreads = 4, kEach = 200;
  // The vectors and the flag need no lock, since the actions that change them run inside the
  // single drain below, not on the threads that queue them.
  std::vector<std::vector<int>> seen(kThreads);
  bool allOnMain = true;
  std::vector<std::thread> threads;
  for (int t = 0; t < kThreads; ++t)
    threads.emplace_back([&, t] {
      for (int i = 0; i < kEach; ++i)
        d.enqueue([&, t, i] {
          allOnMain = allOnMain && d.onMainThread();
          seen[t].push_back(i);
        });
    });
  // After the joins all 800 actions are queued, so one drain has to run them all.
  for (auto& th : threads) th.join();
  d.drain(0);
  EXPECT_TRUE(allOnMain);
  for (const auto& s : seen) {
    ASSERT_EQ(s.size(), static_cast<size_t>(kEach));
    for (int i = 0; i < kEach; ++i) EXPECT_EQ(s[i], i);
  }
}

TEST(MainThreadDispatcher, AThrowingActionIsLoggedAndTheRestStillRun) {
  LogCapture cap;
  MainThreadDispatcher d;
  bool after = false;
  // The throwing action is queued first, so the flag set by the second shows that the drain went
  // on past it.
  d.enqueue([] { throw std::runtime_error("boom"); });
  d.enqueue([&] { after = true; });
  d.drain(0);
  EXPECT_TRUE(after);
  EXPECT_TRUE(cap.contains("boom"));
}

// Records in update() what the queue had delivered by then.
class QueueWatcher : public Behaviour {
  PLAT_COMPONENT(QueueWatcher, Behaviour)
 public:
  // Must be set before the first frame, because update() dereferences it without a check.
  int* counter = nullptr;
  std::vector<int> seenInUpdate;
  void update() override { seenInUpdate.push_back(*counter); }
};

TEST(DeviceServicesDispatch, ActionsQueuedDuringAFrameRunAtTheStartOfTheNextOne) {
  test::TestRuntime t;
  auto& services = t->module<DeviceServices>();
  int counter = 0;
  auto* w = t->createObject("watcher")->addComponent<QueueWatcher>();
  w->counter = &counter;
  t.frame();
  services.dispatcher().enqueue([&] { ++counter; });
  EXPECT_EQ(counter, 0);  // not inside the call
  t.frame();
  // The first frame recorded 0. The second drained the queue before update(), so it recorded 1.
  EXPECT_EQ(w->seenInUpdate, (std::vector<int>{0, 1}));  // ran before this frame's update
}

}  // namespace
}  // namespace plat
