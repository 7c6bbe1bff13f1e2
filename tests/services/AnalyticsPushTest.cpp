// Analytics events and push messages: "app_open" from the thread that
// completes the dependency check, the level and share events, the
// notification permission by OS level, the channel, the topic, and data-only
// messages turned into local notifications on the main thread.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Application.h"
#include "services/FirebaseInit.h"
#include "services/FirebaseNotificationHandler.h"

namespace services_test {
namespace {

using plat::DependencyStatus;
using Args = std::vector<std::string>;

struct Analytics : ServicesFixture {};

TEST_F(Analytics, AppOpenIsSentFromTheCheckingThreadOnlyWhenAvailable) {
  for (DependencyStatus st : {DependencyStatus::Available, DependencyStatus::UnavailableMissing}) {
    // Both rounds share one recorder, so the calls of the previous round have to go before the new
    // ones are counted.
    s.analytics->calls().clear();
    plat::LogCapture cap;
    FirebaseInit* fi = object("Firebase")->addComponent<FirebaseInit>();
    t.frame();
    ASSERT_EQ(s.dependencies->pending(), 1u);
    s.dependencies->complete(st);
    // Flushes the worker without running a frame. The event must therefore have been sent directly
    // from the completing thread, which the thread id below confirms.
    s.dependencies->flush();
    const auto events = s.analytics->calls().named("logEvent");
    if (st == DependencyStatus::Available) {
      ASSERT_EQ(events.size(), 1u);
      EXPECT_EQ(events[0].args, Args{"app_open"});
      EXPECT_EQ(events[0].thread, s.dependencies->workerId());
    } else {
      EXPECT_TRUE(events.empty());
      EXPECT_EQ(cap.count(plat::LogLevel::Error), 1);
    }
    // A second FirebaseInit removes itself while the first exists, so this one must be gone,
    // including the frame that completes its removal, before the next round adds another.
    t->destroy(&fi->gameObject());
    t.frame();
  }
}

TEST_F(Analytics, LevelAndShareEventsCarryTheirOneParameter) {
  FirebaseInit* fi = object("Firebase")->addComponent<FirebaseInit>();
  // The instance is set as soon as the component is added, so the event methods can be used before
  // the first frame.
  ASSERT_EQ(FirebaseInit::instance.get(), fi);
  fi->LevelStart(0);
  fi->LvelUp(3);
  fi->ShareAnalytics();
  fi->ShareScoreAnalytics();
  const auto all = s.analytics->calls().all();
  // Exactly four events: the dependency check has not been completed here, so no "app_open" is
  // mixed in.
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all[0].args, (Args{"level_start", "level", "0"}));
  EXPECT_EQ(all[1].args, (Args{"level_up", "level", "3"}));
  EXPECT_EQ(all[2].name, "logEventString");
  EXPECT_EQ(all[2].args, (Args{"share", "Nativeshare", "Share"}));
  EXPECT_EQ(all[3].args, (Args{"share", "LbScore", "FBShare"}));
}

// Splits the start in two, so a test can stop while the dependency check is still open or go on
// until the handler is listening.
struct Push : ServicesFixture {
  void startHandler() {
    object("Push")->addComponent<FirebaseNotificationHandler>();
    t.frame();
  }
  void makeReady() {
    startHandler();
    s.dependencies->complete(DependencyStatus::Available);
    deliver();
  }
};

TEST_F(Push, PermissionIsAskedAboveOsLevel32WhileNotGranted) {
  struct Case {
    std::optional<int> level;
    bool granted;
    size_t requests;
    bool channel;
  } cases[] = {{32, false, 0, true}, {33, false, 1, true}, {34, true, 0, true}, {std::nullopt, false, 0, false}};
  // Level 32 asks for nothing, 33 without the permission asks once, and 34 with it granted does
  // not ask. With no OS level the start ends early, leaving neither a channel nor a dependency
  // check.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.level ? *c.level : -1);
    // A new scripted set for each case starts the counts at zero. It must be in place before the
    // handler starts and makes its calls.
    s = services.useScripted();
    s.bridge->setOsLevel(c.level);
    s.bridge->setPermission(FirebaseNotificationHandler::NotificationPermission, c.granted);
    plat::LogCapture quiet;
    startHandler();
    EXPECT_EQ(s.bridge->calls().count("requestPermission"), c.requests);
    EXPECT_EQ(s.notifications->channels().count("default_channel"), c.channel ? 1u : 0u);
    EXPECT_EQ(s.dependencies->pending(), c.channel ? 1u : 0u) << "no OS level: the push start ends there";
    t->destroy(&FirebaseNotificationHandler::instance->gameObject());
    t.frame();
  }
}

TEST_F(Push, TheChannelAndTheTopic) {
  makeReady();
  const plat::NotificationChannel ch = s.notifications->channels().at("default_channel");
  EXPECT_EQ(ch.name, "Default Notifications");
  EXPECT_EQ(ch.description, "General app notifications");
  EXPECT_EQ(ch.importance, 3);
  ASSERT_EQ(s.messaging->calls().count("subscribe"), 1u);
  EXPECT_EQ(s.messaging->calls().named("subscribe")[0].args, Args{"all"});
  plat::LogCapture cap;
  // A refused subscription is reported through the log. The error arrives from the library, so it
  // has to be delivered before the check.
  s.messaging->completeSubscribe(std::string("refused"));
  deliver();
  EXPECT_TRUE(cap.contains("refused"));
}

TEST_F(Push, UnavailableDependenciesMeanNoListenersAndNoTopic) {
  startHandler();
  plat::LogCapture cap;
  s.dependencies->complete(DependencyStatus::UnavailableUpdating);
  deliver();
  EXPECT_EQ(s.messaging->calls().count("subscribe"), 0u);
  EXPECT_EQ(cap.count(plat::LogLevel::Error), 1);
  plat::PushMessage m;
  m.data = {{"title", "T"}};
  // With no listeners registered, even a message that would normally be shown must lead to
  // nothing.
  s.messaging->sendMessage(m);
  deliver();
  EXPECT_TRUE(s.notifications->sent().empty());
}

TEST_F(Push, DataOnlyMessagesBecomeLocalNotificationsOnTheMainThread) {
  makeReady();
  // A message is shown when it has no notification part and its data is not empty. A missing title
  // becomes "New Message" and a missing body an empty text, so data holding just an unrelated key
  // still produces a notification.
  struct Case {
    const char* name;
    std::optional<plat::PushNotification> notification;
    std::map<std::string, std::string> data;
    bool shown;
    const char* title;
    const char* text;
  } cases[] = {
      {"titleAndBody", std::nullopt, {{"title", "Hi"}, {"body", "Come back"}}, true, "Hi", "Come back"},
      {"neither", std::nullopt, {{"other", "x"}}, true, "New Message", ""},
      {"onlyBody", std::nullopt, {{"body", "b"}}, true, "New Message", "b"},
      {"withNotificationPart", plat::PushNotification{"N", "n"}, {{"title", "Hi"}}, false, "", ""},
      {"emptyData", std::nullopt, {}, false, "", ""},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Sent notifications add up over the cases, so each case compares with the count before it.
    const size_t before = s.notifications->sent().size();
    plat::PushMessage m;
    m.from = "sender";
    m.notification = c.notification;
    m.data = c.data;
    plat::LogCapture cap;
    s.messaging->sendMessage(m);
    s.messaging->flush();
    EXPECT_EQ(s.notifications->sent().size(), before) << "nothing happens on the library's thread";
    t.frame();
    const auto sent = s.notifications->sent();
    ASSERT_EQ(sent.size(), before + (c.shown ? 1 : 0));
    if (c.shown) {
      const auto& n = sent.back();
      EXPECT_EQ(n.notification.title, c.title);
      EXPECT_EQ(n.notification.text, c.text);
      EXPECT_EQ(n.notification.smallIcon, "default");
      EXPECT_EQ(n.notification.largeIcon, "app_icon");
      EXPECT_EQ(n.channelId, "default_channel");
    }
    // The sender is logged even for the messages that are not shown.
    EXPECT_TRUE(cap.contains("sender"));
  }
  plat::LogCapture cap;
  s.messaging->sendToken("tok-12345");
  deliver();
  EXPECT_TRUE(cap.contains("token received"));
  EXPECT_FALSE(cap.contains("tok-12345")) << "the token is never logged";
}

TEST_F(Push, StepsQueuedWhileTheGameIsNotPlayingAreDropped) {
  makeReady();
  plat::PushMessage m;
  m.data = {{"title", "edit time"}};
  plat::Application::setPlaying(false);
  s.messaging->sendMessage(m);
  // The step comes up while the game is not playing and is discarded. The second delivery, after
  // play resumes, proves that it was not merely postponed.
  deliver();
  plat::Application::setPlaying(true);
  deliver();
  EXPECT_TRUE(s.notifications->sent().empty());
}

TEST_F(Push, AHandlerThatIsGoneReceivesNothing) {
  makeReady();
  t->destroy(&FirebaseNotificationHandler::instance->gameObject());
  // Removal takes a frame. The message is sent after it, so the listener has to have gone along
  // with the handler.
  t.frame();
  plat::PushMessage m;
  m.data = {{"title", "late"}};
  s.messaging->sendMessage(m);
  deliver();
  EXPECT_TRUE(s.notifications->sent().empty());
}

TEST_F(Push, ASecondCopyOfEitherServiceLeavesAndTheFirstStays) {
  makeReady();
  object("Analytics")->addComponent<FirebaseInit>();
  deliver();
  const plat::Ref<FirebaseInit> analytics = FirebaseInit::instance;
  const plat::Ref<FirebaseNotificationHandler> push = FirebaseNotificationHandler::instance;
  // Taken after the first FirebaseInit has started, so its own check is included and any increase
  // would come from the copies.
  const size_t checks = s.dependencies->pending();
  plat::GameObject* later = object("Services (later scene)");
  later->addComponent<FirebaseInit>();
  later->addComponent<FirebaseNotificationHandler>();
  deliver(2);
  EXPECT_EQ(FirebaseInit::instance.get(), analytics.get());
  EXPECT_EQ(FirebaseNotificationHandler::instance.get(), push.get());
  // The copies remove just themselves: their object stays alive and can still be asked for its
  // components. Here the first instance wins, unlike AdmobManager, where the newest does.
  EXPECT_FALSE(later->getComponent<FirebaseInit>());
  EXPECT_FALSE(later->getComponent<FirebaseNotificationHandler>());
  EXPECT_EQ(s.dependencies->pending(), checks) << "the copies start nothing";
  EXPECT_EQ(s.messaging->calls().count("subscribe"), 1u);
}

}  // namespace
}  // namespace services_test
