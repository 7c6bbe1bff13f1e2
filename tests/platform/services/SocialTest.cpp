// Game services and link sharing: recorded calls, answers in the order the
// test chooses, and the local score table.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/base/PrefStore.h"
#include "platform/core/WallClock.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/LocalScoreTable.h"

namespace plat {
namespace {

struct ScriptedSocial : ::testing::Test {
  test::TestRuntime t;
  DeviceServices& services = t->module<DeviceServices>();
  ScriptedServiceSet s = services.useScripted();
  // Both steps are needed: answers given through s wait for the flush, and the callbacks are
  // expected once the frame has run.
  void deliver() {
    s.flush();
    t.frame();
  }
};

// The local score is asked for first and answered last. The expected order B2, A750 shows that
// callbacks follow the answers, not the requests.
TEST_F(ScriptedSocial, AnswersArriveNextFrameInTheOrderTheTestGivesThem) {
  auto& gs = services.social();
  std::vector<std::string> order;
  gs.loadLocalUserScore("board", LeaderboardTimeSpan::AllTime,
                        [&](const std::optional<LeaderboardScore>& sc) { order.push_back("A" + std::to_string(sc->value)); });
  ScorePageRequest req{"board", LeaderboardStart::TopScores, 10, LeaderboardCollection::Public, LeaderboardTimeSpan::Daily};
  gs.loadScores(req, [&](const ScorePage& p) { order.push_back("B" + std::to_string(p.scores.size())); });
  // Index 1 is the second recorded call, loadScores; the enums and the count are recorded as text.
  EXPECT_EQ(s.social->calls().all()[1].args, (std::vector<std::string>{"board", "top", "10", "public", "daily"}));
  ScorePage page;
  page.valid = true;
  page.scores = {{"u1", 900, 1}, {"u2", 800, 2}};
  s.social->answerScores(page);  // B before A
  deliver();
  s.social->answerLocalScore(LeaderboardScore{"me", 750, 3});
  // The second answer has been given but not delivered, so just the first callback may have run.
  EXPECT_TRUE(order == std::vector<std::string>{"B2"});
  deliver();
  EXPECT_EQ(order, (std::vector<std::string>{"B2", "A750"}));
}

// The scripted player has to be set before the sign-in is answered. Its authenticated flag turns
// true on delivery, not at the moment answerSignIn is called.
TEST_F(ScriptedSocial, SignInMarksThePlayerWhenTheAnswerArrives) {
  auto& gs = services.social();
  LocalPlayer me;
  me.profile.id = "me";
  me.profile.name = "Me";
  s.social->setLocalUser(me);
  std::optional<SignInStatus> got;
  gs.signIn([&](SignInStatus st) { got = st; });
  s.social->answerSignIn(SignInStatus::Success);
  EXPECT_FALSE(gs.localUser().authenticated);
  deliver();
  EXPECT_EQ(got, SignInStatus::Success);
  EXPECT_TRUE(gs.localUser().authenticated);
  bool friendsOk = false;
  gs.loadFriends([&](bool ok) { friendsOk = ok; });
  UserProfile f;
  f.id = "f1";
  f.name = "Friend One";
  s.social->answerFriends(true, {f});
  deliver();
  EXPECT_TRUE(friendsOk);
  // The friends do not come through the callback, which carries just a bool; they are stored on
  // the local user.
  ASSERT_EQ(gs.localUser().friends.size(), 1u);
  EXPECT_EQ(gs.localUser().friends[0].name, "Friend One");
}

// Null callbacks are allowed here, and calls are recorded at once, so no deliver() is needed
// before the names are compared.
TEST_F(ScriptedSocial, EveryRequestKindIsRecordedWithItsArguments) {
  auto& gs = services.social();
  gs.activate();
  gs.unlockAchievement("ach-1", nullptr);
  gs.incrementAchievement("ach-2", 3, nullptr);
  gs.reportScore(2500, "board", nullptr);
  gs.showLeaderboardUi();
  gs.loadUsers({"u1", "u2"}, nullptr);
  EXPECT_EQ(s.social->calls().names(), (std::vector<std::string>{"activate", "unlockAchievement", "incrementAchievement",
                                                                 "reportScore", "showLeaderboardUi", "loadUsers"}));
  EXPECT_EQ(s.social->calls().named("reportScore")[0].args, (std::vector<std::string>{"2500", "board"}));
  LogCapture cap;
  // One answer uses up one pending request: the first call finds the reported score and returns
  // true, the second finds none, returns false and logs it.
  EXPECT_TRUE(s.social->answerReport(false));
  EXPECT_FALSE(s.social->answerReport(true)) << "only one report was pending";
  EXPECT_TRUE(cap.contains("no pending score report"));
}

// User "me" has 500 from ten days ago and 300 from now, the rival has 400 from now. Over all time
// the order is 500, 400; with a cutoff seven days back the 500 drops out and "me" falls to rank 2
// with 300. The 9999 is on another board and must not show up in either.
TEST(LocalScores, BestPerUserRanksAndSpans) {
  test::TestRuntime t;
  LocalScoreTable table(t.dataDir() + "/prefs.db");
  const int64_t now = 1'700'000'000;
  ASSERT_TRUE(table.report("b", "me", 500, now - 10 * 86400));
  ASSERT_TRUE(table.report("b", "me", 300, now));
  ASSERT_TRUE(table.report("b", "rival", 400, now));
  ASSERT_TRUE(table.report("other", "me", 9999, now));
  auto all = table.top("b", 0, 10);
  ASSERT_EQ(all.size(), 2u);
  EXPECT_EQ(all[0].userId, "me");
  EXPECT_EQ(all[0].value, 500);
  EXPECT_EQ(all[1].rank, 2);
  auto week = table.userScore("b", "me", now - 7 * 86400);
  ASSERT_TRUE(week);
  EXPECT_EQ(week->value, 300);
  EXPECT_EQ(week->rank, 2);  // the rival's 400 is better this week
  // A user with no score gives an empty optional, not a score of zero.
  EXPECT_FALSE(table.userScore("b", "nobody", 0));
}

// The board name closes a quoted string and carries a DROP TABLE statement. Were it pasted into
// the SQL text, the table could be lost; bound as a value it is simply an odd name, and both
// boards keep their one row.
TEST(LocalScores, NamesAreBoundNotSpliced) {
  test::TestRuntime t;
  LocalScoreTable table(t.dataDir() + "/prefs.db");
  const std::string evil = "b'); DROP TABLE leaderboard_scores; --";
  ASSERT_TRUE(table.report(evil, "me", 1, 0));
  ASSERT_TRUE(table.report("b", "me", 2, 0));
  EXPECT_EQ(table.top(evil, 0, 10).size(), 1u);
  EXPECT_EQ(table.top("b", 0, 10).size(), 1u);
}

TEST(LocalSocial, ReportedScoresSurviveARestartBesideThePreferences) {
  test::TestRuntime t;
  {
    auto& gs = t->module<DeviceServices>().social();
    t->prefs().setInt("kept", 7);
    bool ok = false;
    gs.reportScore(1234, "board", [&](bool r) { ok = r; });
    t.frame();
    EXPECT_TRUE(ok);
  }
  // Everything taken from the services before this point belongs to the old run, which is why the
  // block above ends first and the social service is fetched anew below.
  t.restart();
  auto& gs = t->module<DeviceServices>().social();
  std::optional<LeaderboardScore> got;
  ScorePage page;
  gs.loadLocalUserScore("board", LeaderboardTimeSpan::AllTime, [&](const auto& sc) { got = sc; });
  gs.loadScores({"board", LeaderboardStart::TopScores, 10, LeaderboardCollection::Public, LeaderboardTimeSpan::Daily},
                [&](const ScorePage& p) { page = p; });
  t.frame();
  ASSERT_TRUE(got);
  EXPECT_EQ(got->value, 1234);
  EXPECT_EQ(got->rank, 1);
  ASSERT_TRUE(page.valid);
  ASSERT_EQ(page.scores.size(), 1u);
  ASSERT_TRUE(page.playerScore);
  EXPECT_EQ(t->prefs().getInt("kept"), 7) << "the preference store still reads its own table";
}

// Spans are measured from WallClock, so moving it ages the score: after 25 hours it has left the
// daily span, after 192 hours the weekly one too, while the all-time span keeps it.
TEST(LocalSocial, DailyAndWeeklySpansCountBackFromTheWallClock) {
  test::TestRuntime t;
  WallClock& clock = WallClock::current();
  clock.setLocal({2026, 3, 10, 12, 0, 0});
  auto& gs = t->module<DeviceServices>().social();
  gs.reportScore(500, "board", nullptr);
  t.frame();
  struct Case {
    int hoursLater;
    size_t daily, weekly, allTime;
  } cases[] = {{1, 1, 1, 1}, {25, 0, 1, 1}, {24 * 8, 0, 0, 1}};
  for (const Case& c : cases) {
    // The hour is allowed to pass 23 (12 + 25 = 37), so this relies on setLocal carrying the
    // surplus into the date.
    clock.setLocal({2026, 3, 10, 12 + c.hoursLater, 0, 0});
    std::vector<size_t> counts;
    for (auto span : {LeaderboardTimeSpan::Daily, LeaderboardTimeSpan::Weekly, LeaderboardTimeSpan::AllTime})
      gs.loadScores({"board", LeaderboardStart::TopScores, 10, LeaderboardCollection::Public, span},
                    [&](const ScorePage& p) { counts.push_back(p.scores.size()); });
    // The callbacks write into counts, which lives for one pass of the loop, so they have to run
    // before the pass ends.
    t.frame();
    EXPECT_EQ(counts, (std::vector<size_t>{c.daily, c.weekly, c.allTime})) << c.hoursLater << " h later";
  }
}

// Initialisation and both hideGame calls are queued and arrive in a single delivery, with the two
// visibility values kept in order. Until then isInitialized() stays false.
TEST_F(ScriptedSocial, LinkShareInitialisationHideGameAndResults) {
  auto& share = services.share();
  bool inited = false;
  std::vector<bool> shown;
  share.initialize([&] { inited = true; }, [&](bool isGameShown) { shown.push_back(isGameShown); });
  EXPECT_FALSE(share.isInitialized());
  s.share->completeInitialize(true);
  s.share->hideGame(false);
  s.share->hideGame(true);
  deliver();
  EXPECT_TRUE(inited);
  EXPECT_TRUE(share.isInitialized());
  EXPECT_EQ(shown, (std::vector<bool>{false, true}));

  std::vector<ShareResult> results;
  auto cb = [&](const ShareResult& r) { results.push_back(r); };
  share.shareLink("https://store.example/x", "Title 2500", "Desc", cb);
  share.shareLink("https://store.example/x", "Title", "Desc", cb);
  // Answers go to the oldest pending share first. This one is marked cancelled; the next carries a
  // post id and counts as succeeded.
  s.share->completeShare({true, "", ""});
  s.share->completeShare({false, "", "post-1"});
  deliver();
  ASSERT_EQ(results.size(), 2u);
  EXPECT_TRUE(results[0].cancelled);
  EXPECT_TRUE(results[1].succeeded());
  EXPECT_EQ(results[1].postId, "post-1");
  EXPECT_EQ(s.share->calls().named("shareLink")[0].args, (std::vector<std::string>{"https://store.example/x", "Title 2500", "Desc"}));
}

// No answer is scripted for the share, so the failure has to come from shareLink itself in both
// implementations. The local one goes first because useScripted() switches the services over, and
// in that pass flush() runs on an empty set.
TEST(ShareBadInput, AnEmptyAddressFailsVisiblyForBothImplementations) {
  test::TestRuntime t;
  auto& services = t->module<DeviceServices>();
  for (bool scripted : {false, true}) {
    ScriptedServiceSet s;
    if (scripted) s = services.useScripted();
    LogCapture cap;
    std::optional<ShareResult> got;
    services.share().shareLink("", "t", "d", [&](const ShareResult& r) { got = r; });
    s.flush();
    t.frame();
    ASSERT_TRUE(got) << (scripted ? "scripted" : "local");
    EXPECT_FALSE(got->succeeded());
    EXPECT_TRUE(cap.contains("needs an address"));
  }
}

}  // namespace
}  // namespace plat
