// Consent, the dependency check, analytics, push messages and notifications:
// recorded calls, the thread each answer arrives on, and the rule that worker
// callbacks reach game objects only through the main-thread queue.
#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <thread>

#include <nlohmann/json.hpp>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Behaviour.h"
#include "platform/core/GameObject.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/LocalAnalyticsService.h"

namespace plat {
namespace {

struct Scripted : ::testing::Test {
  test::TestRuntime t;
  DeviceServices& services = t->module<DeviceServices>();
  ScriptedServiceSet s = services.useScripted();
  // The order matters: the flush lets the worker finish and queue its answers, then the frame runs
  // them on the main thread. A frame taken first could pass before the answer was queued.
  void deliver() {
    s.flush();
    t.frame();
  }
};

TEST_F(Scripted, ConsentRequestCarriesItsParametersAndAnswersNextFrameOnTheMainThread) {
  ConsentRequestParameters p;
  p.debug.geography = ConsentDebugGeography::Eea;
  p.debug.testDeviceHashedIds = {"HASH-1"};
  // The outer optional tells whether the callback ran, the inner one whether it brought an error.
  // A plain optional could not tell success from no answer.
  std::optional<std::optional<ConsentError>> got;
  std::thread::id where;
  services.consent().requestInfoUpdate(p, [&](const std::optional<ConsentError>& e) {
    got = e;
    where = std::this_thread::get_id();
  });
  // The parameters are recorded as text: age, geography, then the device ids. The age was not set
  // here, so the first value comes from the defaults.
  EXPECT_EQ(s.consent->calls().all().at(0).args, (std::vector<std::string>{"not-under-age", "eea", "HASH-1"}));
  s.consent->completeInfoUpdate(std::nullopt, ConsentStatus::Required, PrivacyOptionsStatus::Required);
  // Flushing without a frame shows the answer waiting in the queue: the callback has not run
  // although the worker is finished.
  s.flush();
  EXPECT_FALSE(got.has_value());
  t.frame();
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->has_value());
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_EQ(services.consent().status(), ConsentStatus::Required);
  // A completed update is not yet consent: while the status is Required, ads stay off.
  EXPECT_FALSE(services.consent().canRequestAds());
}

TEST_F(Scripted, ConsentFormWaitsForTheTestOnlyWhenRequired) {
  int closed = 0;
  auto cb = [&](const std::optional<ConsentError>&) { ++closed; };
  s.consent->setStatus(ConsentStatus::NotRequired, PrivacyOptionsStatus::NotRequired, true);
  services.consent().loadAndShowFormIfRequired(cb);
  // With consent not required, the callback arrives without completeForm() being called.
  deliver();
  EXPECT_EQ(closed, 1);
  s.consent->setStatus(ConsentStatus::Required, PrivacyOptionsStatus::Required, false);
  services.consent().loadAndShowFormIfRequired(cb);
  deliver();
  // The count is still 1 because the second form stays open until the test completes it.
  EXPECT_EQ(closed, 1);
  ASSERT_TRUE(s.consent->completeForm());
  deliver();
  EXPECT_EQ(closed, 2);
  // Completing the form moves the status from Required to Obtained, which also allows ads.
  EXPECT_EQ(services.consent().status(), ConsentStatus::Obtained);
  EXPECT_TRUE(services.consent().canRequestAds());
}

TEST_F(Scripted, DependencyCheckAnswersOnTheWorkerThread) {
  std::thread::id where;
  // The start value differs from the expected one, so a callback that did not run would be
  // noticed.
  DependencyStatus got = DependencyStatus::UnavailableOther;
  services.dependencies().checkAndFix([&](DependencyStatus st) {
    got = st;
    where = std::this_thread::get_id();
  });
  ASSERT_TRUE(s.dependencies->complete(DependencyStatus::Available));
  // No frame follows, because this answer is not queued to the main thread. Once the flush
  // returns, both captured values are ready to compare.
  s.flush();
  EXPECT_EQ(got, DependencyStatus::Available);
  EXPECT_EQ(where, s.dependencies->workerId());
  EXPECT_NE(where, std::this_thread::get_id());
}

// Game-side handler: a message from the worker is re-queued to the main thread
// before it touches the object, as the game's push handler does.
class PushInbox : public Behaviour {
  PLAT_COMPONENT(PushInbox, Behaviour)
 public:
  std::vector<std::string> titles;
  // Gets one entry per title, true when that title was stored on the main thread.
  std::vector<bool> onMain;
  int listener = 0;
  void start() override {
    auto& services = DeviceServices::current();
    // Handles are not thread-safe: the worker only copies a shared pointer to one.
    auto self = std::make_shared<Ref<PushInbox>>(this);
    std::thread::id mainId = std::this_thread::get_id();
    // This lambda runs on the worker. It captures the shared handle and the main thread's id but
    // no pointer to the component, and it leaves the component alone.
    listener = services.messaging().addMessageListener([self, mainId, &services](const PushMessage& m) {
      // The message is captured by value because the action runs in a later frame, when the
      // reference passed to the listener may no longer be valid.
      services.dispatcher().enqueue([self, mainId, m] {
        // The handle is resolved here, on the main thread and at the last moment. If it yields
        // null, the message is dropped.
        if (PushInbox* p = self->get()) {
          // The count is tested first because at() throws on a missing key; a message without a
          // title gets the fallback text.
          p->titles.push_back(m.data.count("title") ? m.data.at("title") : "New Message");
          p->onMain.push_back(std::this_thread::get_id() == mainId);
        }
      });
    });
  }
};

TEST_F(Scripted, PushMessagesReachGameObjectsOnlyThroughTheDispatcher) {
  auto* inbox = t->createObject("inbox")->addComponent<PushInbox>();
  // start() registers the listener, so a frame has to pass before the first message is sent.
  t.frame();
  PushMessage m;
  m.from = "sender";
  m.data["title"] = "Hello";
  s.messaging->sendMessage(m);
  // A message without data takes the fallback title.
  s.messaging->sendMessage(PushMessage{"sender", std::nullopt, {}});
  s.flush();
  EXPECT_TRUE(inbox->titles.empty()) << "the worker must not touch the object";
  t.frame();
  EXPECT_EQ(inbox->titles, (std::vector<std::string>{"Hello", "New Message"}));
  EXPECT_EQ(inbox->onMain, (std::vector<bool>{true, true}));
}

TEST_F(Scripted, TokensSubscriptionsAndRemovedListeners) {
  // The worker increments this while the test thread owns it, hence the atomic.
  std::atomic<int> tokens{0};
  // The initial text makes success visible: a successful subscription resets it to empty, while a
  // missing callback would leave it set.
  std::optional<std::string> subError = "unset";
  std::thread::id where;
  int id = services.messaging().addTokenListener([&](const std::string& tok) {
    EXPECT_EQ(tok, "tok-1");
    ++tokens;
    where = std::this_thread::get_id();
  });
  services.messaging().subscribe("all", [&](const std::optional<std::string>& e) { subError = e; });
  s.messaging->sendToken("tok-1");
  s.messaging->completeSubscribe();
  s.flush();
  EXPECT_EQ(tokens, 1);
  EXPECT_EQ(where, s.messaging->workerId());
  EXPECT_FALSE(subError.has_value());
  services.messaging().removeListener(id);
  // The same token is sent again after the removal; the count staying at 1 shows that the listener
  // is gone.
  s.messaging->sendToken("tok-1");
  s.flush();
  EXPECT_EQ(tokens, 1);
  EXPECT_EQ(s.messaging->calls().all().at(0).args, (std::vector<std::string>{"all"}));
}

TEST_F(Scripted, AnalyticsRecordsEventsFromAnyThread) {
  auto& a = services.analytics();
  a.logEvent("app_open");
  a.logEventInt("level_start", "level", 0);
  std::thread worker([&] { a.logEventString("share", "Nativeshare", "Share"); });
  // Joining before the record is read fixes the order: the worker's event is the third entry,
  // after the two logged here.
  worker.join();
  auto calls = s.analytics->calls().all();
  ASSERT_EQ(calls.size(), 3u);
  EXPECT_EQ(calls[1].args, (std::vector<std::string>{"level_start", "level", "0"}));
  EXPECT_EQ(calls[2].args, (std::vector<std::string>{"share", "Nativeshare", "Share"}));
  EXPECT_NE(calls[2].thread, calls[0].thread);
}

TEST_F(Scripted, NotificationsNeedARegisteredChannel) {
  LogCapture cap;
  auto& n = services.notifications();
  LocalNotification note{"New Message", "", "default", "app_icon", std::chrono::system_clock::now()};
  // A refused notification returns -1 and is not added to the sent list, which is why that list
  // holds one entry after the second attempt.
  EXPECT_EQ(n.send(note, "default_channel"), -1);
  EXPECT_TRUE(cap.contains("unknown channel"));
  n.registerChannel({"default_channel", "Default Notifications", "General app notifications", 3});
  EXPECT_GT(n.send(note, "default_channel"), 0);
  ASSERT_EQ(s.notifications->sent().size(), 1u);
  EXPECT_EQ(s.notifications->sent()[0].notification.largeIcon, "app_icon");
}

TEST(LocalAnalytics, AppendsOneJsonLinePerEventFromConcurrentThreads) {
  test::TestRuntime t;
  auto& services = t->module<DeviceServices>();
  auto& a = services.analytics();
  std::vector<std::thread> threads;
  for (int i = 0; i < 4; ++i)
    threads.emplace_back([&a, i] {
      // The values do not overlap between threads: thread 2, for example, logs 200 to 224.
      for (int k = 0; k < 25; ++k) a.logEventInt("level_up", "level", i * 100 + k);
    });
  for (auto& th : threads) th.join();
  // nlohmann's default dump throws on a byte such as 0xff, so the writer has to handle text like
  // this without losing the event.
  a.logEventString("share", "LbScore", "Link\xff");  // not UTF-8: still one line
  // A cast to a reference throws if the runtime is not using the local service, so the test cannot
  // read a wrong path.
  std::ifstream in(dynamic_cast<LocalAnalyticsService&>(a).path());
  std::string line, last;
  int n = 0;
  while (std::getline(in, line)) {
    // With exceptions off, a broken line gives a discarded value, and the check can print the
    // line. Events interleaved by two threads would show up here.
    auto j = nlohmann::json::parse(line, nullptr, false);
    ASSERT_FALSE(j.is_discarded()) << line;
    ++n;
    last = line;
  }
  // 4 threads with 25 events each, plus the one logged after the join.
  EXPECT_EQ(n, 101);
  auto j = nlohmann::json::parse(last);
  EXPECT_EQ(j["event"], "share");
  // Only the first four characters are compared, which leaves open what stands in place of the bad
  // byte.
  EXPECT_EQ(j["params"]["LbScore"].get<std::string>().substr(0, 4), "Link");
}

TEST(LocalMessaging, HandsOutATokenAndAcceptsSubscriptionsFromItsWorker) {
  test::TestRuntime t;
  auto& m = t->module<DeviceServices>().messaging();
  std::atomic<bool> token{false}, subscribed{false};
  m.addTokenListener([&](const std::string&) { token = true; });
  m.subscribe("all", [&](const std::optional<std::string>& e) { subscribed = !e; });
  // The local service is polled for up to 200 waits of 5 ms, about a second, and the loop ends as
  // soon as both answers are in.
  for (int i = 0; i < 200 && !(token && subscribed); ++i) std::this_thread::sleep_for(std::chrono::milliseconds(5));
  EXPECT_TRUE(token);
  EXPECT_TRUE(subscribed);
}

}  // namespace
}  // namespace plat
