// Leaderboard panel: the rows of a score page with the local player shown
// once at their place, the player's line, the span the comparison uses,
// answers that arrive out of order, the sign-in path, friends with their
// scores, the tabs and the remote switch of the share button.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "services/AchievmentsHandler.h"
#include "services/LeaderboardManager.h"

namespace services_test {
namespace {

using plat::LeaderboardScore;
using plat::UserProfile;
using Args = std::vector<std::string>;

// Holds the panel under test and plays the service's side of an exchange: a test calls a
// LeaderboardManager method, queues the scripted answers through s.social, then calls deliver() to
// hand them on and run a frame. lb and share stay null until build() has run, so a test has to
// call it first.
struct Leaderboard : ServicesFixture {
  LeaderboardManager* lb = nullptr;
  plat::GameObject* share = nullptr;

  plat::Text* text(const std::string& name, plat::GameObject* parent) {
    return t->createObject(name, &parent->transform())->addComponent<plat::Text>();
  }
  // A panel of ten rows and four tabs; the local player "me" is signed in unless told otherwise.
  void build(bool signedIn = true) {
    plat::LocalPlayer me;
    me.authenticated = signedIn;
    me.profile.id = "me";
    me.profile.name = "Me";
    s.social->setLocalUser(me);
    plat::GameObject* panel = object("LeaderboardPanel");
    plat::GameObject* go = object("Leaderboard");
    // The object stays inactive while the component's fields are wired and is switched on at the
    // end of build(), followed by one frame. The manager then starts with its rows, labels and
    // tabs already in place.
    go->setActive(false);
    lb = go->addComponent<LeaderboardManager>();
    lb->LeaderboardUI = panel;
    share = t->createObject("Share", &panel->transform());
    lb->Sharebtn = share;
    lb->Lbinfo = text("Info", panel);
    // names, xp and img run parallel to LbObj: index j in each belongs to row j. rows() depends on
    // this when it reads the panel back.
    for (int i = 0; i < 10; ++i) {
      plat::GameObject* row = t->createObject("Row" + std::to_string(i), &panel->transform());
      lb->LbObj.push_back(row);
      lb->names.push_back(text("Name", row));
      lb->xp.push_back(text("Xp", row));
      lb->img.push_back(t->createObject("Img", &row->transform())->addComponent<plat::Image>());
    }
    lb->your_names = text("YourName", panel);
    lb->your_xp = text("YourXp", panel);
    lb->your_Ranks = text("YourRank", panel);
    // The manager's tab constants, such as LeaderboardManager::Friends, serve as indexes into both
    // lists, so the image and the label of one tab must be added at the same position.
    for (int k = 0; k < 4; ++k) {
      lb->lbtype.push_back(t->createObject("Tab" + std::to_string(k), &panel->transform())->addComponent<plat::Image>());
      lb->lbtypeTxt.push_back(text("TabLabel" + std::to_string(k), panel));
    }
    panel->setActive(false);
    go->setActive(true);
    t.frame();
  }
  // Rows as shown: "name:score" of each active row, in order.
  std::vector<std::string> rows() {
    // A hidden row gives "-" instead of being skipped, so after build() the result has ten
    // entries. An expectation therefore also checks that the surplus rows are switched off.
    std::vector<std::string> out;
    for (size_t j = 0; j < lb->LbObj.size(); ++j)
      out.push_back(lb->LbObj[j]->activeSelf() ? lb->names[j]->text() + ":" + lb->xp[j]->text() : "-");
    return out;
  }
  // Ranks are given by position from 1, so the scores should be listed best first. The own score
  // passed here travels inside the page and is separate both from a "me" entry in the list and
  // from the answer to the local score request.
  static plat::ScorePage page(const std::vector<std::pair<std::string, int64_t>>& scores,
                              std::optional<LeaderboardScore> own = std::nullopt) {
    plat::ScorePage p;
    p.valid = true;
    p.boardId = "leaderboard-total-score";
    int64_t rank = 1;
    for (const auto& [id, v] : scores) p.scores.push_back({id, v, rank++});
    p.playerScore = own;
    return p;
  }
  static std::vector<UserProfile> profiles(const plat::ScorePage& p) {
    std::vector<UserProfile> out;
    // The name is derived from the id, so "u0" is shown as "Pu0"; only "me" becomes "Me". The
    // expected rows are written with these names.
    for (const auto& s : p.scores) out.push_back({s.userId, s.userId == "me" ? "Me" : "P" + s.userId, 0, 0, {}});
    return out;
  }
  // Starts a display and answers it: the page and profiles first, then the player's own score.
  void show(const plat::ScorePage& p, std::optional<LeaderboardScore> own, bool withProfiles = true) {
    lb->DisplayLeaderboard();
    // The order matters: the request for profiles goes out only after the page has been delivered,
    // so the users cannot be answered together with it. With withProfiles false the request is
    // still answered, but with an empty list.
    s.social->answerScores(p);
    deliver();
    s.social->answerUsers(withProfiles ? profiles(p) : std::vector<UserProfile>{});
    deliver();
    s.social->answerLocalScore(own);
    deliver();
  }
};

// Scores fall by 100 per entry: descending(900, 3) gives u0:900, u1:800 and u2:700. Ten entries
// from 900 end with u9 at 0, the one that drops off when the player is placed among ten rows.
std::vector<std::pair<std::string, int64_t>> descending(int from, int count) {
  std::vector<std::pair<std::string, int64_t>> out;
  for (int i = 0; i < count; ++i) out.push_back({"u" + std::to_string(i), from - 100 * i});
  return out;
}

TEST_F(Leaderboard, ThePlayerIsShownOnceAtTheirPlaceOnAWholePage) {
  // In "between", 900 and 800 are above 750, so the player takes the third row and u9 falls off.
  // With 5 against a full page ending at 100 there is no row left and isShown is false. An equal
  // score goes below the other player's, and an own entry already on the page is not repeated by
  // the separate answer of 550.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, int64_t>> scores;
    std::optional<int64_t> own;
    std::vector<std::string> rows;
    bool isShown;
  } cases[] = {
      {"between", descending(900, 10), 750,
       {"Pu0:900", "Pu1:800", "Me:750", "Pu2:700", "Pu3:600", "Pu4:500", "Pu5:400", "Pu6:300", "Pu7:200", "Pu8:100"},
       true},
      {"aboveAll", descending(900, 10), 950,
       {"Me:950", "Pu0:900", "Pu1:800", "Pu2:700", "Pu3:600", "Pu4:500", "Pu5:400", "Pu6:300", "Pu7:200", "Pu8:100"},
       true},
      {"belowAllOfAFullPage", descending(1000, 10), 5,
       {"Pu0:1000", "Pu1:900", "Pu2:800", "Pu3:700", "Pu4:600", "Pu5:500", "Pu6:400", "Pu7:300", "Pu8:200", "Pu9:100"},
       false},
      {"ownEntryOnThePage",
       {{"u0", 900}, {"u1", 800}, {"u2", 700}, {"u3", 600}, {"me", 550}, {"u5", 500}, {"u6", 400}},
       550,
       {"Pu0:900", "Pu1:800", "Pu2:700", "Pu3:600", "Me:550", "Pu5:500", "Pu6:400", "-", "-", "-"},
       true},
      {"lastOfAShortPage", {{"u0", 900}, {"u1", 800}, {"me", 10}}, 10, {"Pu0:900", "Pu1:800", "Me:10", "-", "-", "-", "-", "-", "-", "-"}, true},
      {"equalScoreShownToo", {{"u0", 900}, {"u1", 750}, {"u2", 700}}, 750,
       {"Pu0:900", "Pu1:750", "Me:750", "Pu2:700", "-", "-", "-", "-", "-", "-"}, true},
      {"noOwnScore", {{"u0", 900}, {"u1", 800}}, std::nullopt, {"Pu0:900", "Pu1:800", "-", "-", "-", "-", "-", "-", "-", "-"}, false},
  };
  build();
  // The cases share one panel, so they also check that a display clears what the one before it
  // left: the seven rows of "ownEntryOnThePage" follow ten full ones.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::optional<LeaderboardScore> own;
    // The rank is 4 in each case that has a score, while the expected place runs from the first
    // row (950) to no row at all (5). The place follows the score, not the rank.
    if (c.own) own = LeaderboardScore{"me", *c.own, 4};
    show(page(c.scores), own);
    EXPECT_EQ(rows(), c.rows);
    EXPECT_EQ(lb->isShown, c.isShown);
  }
}

TEST_F(Leaderboard, NoLoadedProfileMeansNoRowButTheOwnLine) {
  build();
  // The rows need a loaded profile for their names, but the player's own line takes "Me" from the
  // signed-in local user and so is filled even when no profile arrives.
  show(page(descending(900, 3), LeaderboardScore{"me", 640, 57}), LeaderboardScore{"me", 640, 57}, false);
  EXPECT_EQ(rows(), Args(10, "-"));
  EXPECT_EQ(lb->your_names->text(), "Me");
  EXPECT_EQ(lb->your_xp->text(), "640");
  EXPECT_EQ(lb->your_Ranks->text(), "57");
  // No score from either source must replace the 57 left by the display before. The next display
  // carries an own score with rank -1, and that counts as unranked too.
  show(page(descending(900, 3)), std::nullopt, false);
  EXPECT_EQ(lb->your_Ranks->text(), "Unranked");
  show(page(descending(900, 3), LeaderboardScore{"me", 1, -1}), std::nullopt, false);
  EXPECT_EQ(lb->your_Ranks->text(), "Unranked");
}

TEST_F(Leaderboard, ThePlayersScoreComesFromTheSpanOfThePage) {
  build();
  lb->showDailyLB();
  s.social->answerReport(true);
  deliver();
  // The list is requested two seconds after a successful report, so the clock has to pass that
  // point before the calls are counted.
  t.seconds(2.1f);
  const auto own = s.social->calls().named("loadLocalUserScore");
  const auto pages = s.social->calls().named("loadScores");
  ASSERT_EQ(own.size(), 1u);
  ASSERT_EQ(pages.size(), 1u);
  // Both requests must name the same board and span. If they differed, a score from one span would
  // be placed among the entries of another.
  EXPECT_EQ(own[0].args, (Args{"leaderboard-total-score", "daily"}));
  EXPECT_EQ(pages[0].args, (Args{"leaderboard-total-score", "top", "10", "public", "daily"}));
}

TEST_F(Leaderboard, AnswersOfAnOlderDisplayAreDropped) {
  build();
  lb->DisplayLeaderboard();  // a first display, overtaken while its answers are on the way
  const plat::ScorePage stale = page({{"old", 5000}});
  const plat::ScorePage fresh = page(descending(900, 2));
  s.social->answerScores(stale);
  deliver();  // the first display asks for its profiles
  lb->DisplayLeaderboard();
  // These profiles belong to the first display but arrive after the second has begun. Using them
  // would bring back the row "old" with 5000.
  s.social->answerUsers(profiles(stale));
  s.social->answerScores(fresh);
  deliver();
  s.social->answerUsers(profiles(fresh));
  // Both displays have asked for the player's score, so there are two answers. The 9999 is meant
  // for the overtaken display; if it were taken, "Me" would stand above 900 instead of between 900
  // and 800.
  s.social->answerLocalScore(LeaderboardScore{"me", 9999, 1});
  s.social->answerLocalScore(LeaderboardScore{"me", 850, 2});
  deliver();
  EXPECT_EQ(rows(), (Args{"Pu0:900", "Me:850", "Pu1:800", "-", "-", "-", "-", "-", "-", "-"}));
}

TEST_F(Leaderboard, OpeningReportsTheStoredScoreAndListsItTwoSecondsLater) {
  build();
  plat::Prefs::setFloat("TotalScore", 2500.7f);  // written as a float by the claims
  lb->OpenLeaderboards();
  EXPECT_TRUE(lb->LeaderboardUI->activeSelf());
  ASSERT_EQ(s.social->calls().count("reportScore"), 1u);
  // The fraction is cut off, not rounded: 2500.7 is reported as 2500, where rounding would give
  // 2501.
  EXPECT_EQ(s.social->calls().named("reportScore")[0].args, (Args{"2500", "leaderboard-total-score"}));
  s.social->answerReport(true);
  deliver();
  // The wait is checked from both sides: 1.5 seconds is still too early, and 0.6 more makes 2.1,
  // just past the two seconds.
  t.seconds(1.5f);
  EXPECT_EQ(s.social->calls().count("loadScores"), 0u);
  t.seconds(0.6f);
  EXPECT_EQ(s.social->calls().count("loadScores"), 1u);
  // A failed report loads no list.
  lb->showWeeklyLB();
  plat::LogCapture quiet;
  s.social->answerReport(false);
  deliver();
  // 2.5 seconds is longer than the wait after a good report, so an unchanged count means that no
  // list was scheduled, not that it is merely late.
  t.seconds(2.5f);
  EXPECT_EQ(s.social->calls().count("loadScores"), 1u);
  lb->closeLB();
  EXPECT_FALSE(lb->LeaderboardUI->activeSelf());
}

TEST_F(Leaderboard, SigningInFromThePanelReportsTheScoreButShowsNoListYet) {
  build(false);
  plat::GameObject* services = object("Services");
  services->addComponent<AchievmentsHandler>();
  t.frame();
  // AchievmentsHandler makes its own sign-in attempt at start. Both of its steps are refused here,
  // so the panel is opened by a player who is signed out.
  s.social->answerSignIn(plat::SignInStatus::Canceled);
  s.social->answerLocalAuth(false);
  deliver();
  // Stored as an int here and as a float in the test before; the report must cope with either
  // kind.
  plat::Prefs::setInt("TotalScore", 1200);
  lb->OpenLeaderboards();
  s.social->answerLocalAuth(false);
  deliver();
  EXPECT_EQ(lb->Lbinfo->text(), "Come back after some time.");
  // Choosing a tab clears the message of the refused attempt and tries to sign in again; this time
  // the attempt succeeds and the stored score is reported.
  lb->showAllTimeLB();
  EXPECT_EQ(lb->Lbinfo->text(), "");
  s.social->answerLocalAuth(true);
  deliver();
  ASSERT_EQ(s.social->calls().count("reportScore"), 1u);
  EXPECT_EQ(s.social->calls().named("reportScore")[0].args[0], "1200");
  s.social->answerReport(true);
  deliver();
  t.seconds(2.5f);
  EXPECT_EQ(s.social->calls().count("loadScores"), 0u) << "the list comes with the next tab";
}

TEST_F(Leaderboard, FriendsShowTheirRealScores) {
  build();
  lb->showFrnds();
  // The friends arrive neither in name order nor in score order. The expected rows go by name, so
  // Al with 300 stands above Bea with 700, and Cy, who has no entry on the score page, is listed
  // with 0.
  s.social->answerFriends(true, {{"f2", "Bea", 0, 0, {}}, {"f1", "Al", 0, 0, {}}, {"f3", "Cy", 0, 0, {}}});
  deliver();
  const auto pages = s.social->calls().named("loadScores");
  ASSERT_EQ(pages.size(), 1u);
  EXPECT_EQ(pages[0].args[3], "social");
  s.social->answerScores(page({{"f2", 700}, {"f1", 300}}));
  deliver();
  EXPECT_EQ(rows(), (Args{"Al:300", "Bea:700", "Cy:0", "-", "-", "-", "-", "-", "-", "-"}));
  EXPECT_EQ(lb->friendCount, 3);
  EXPECT_TRUE(lb->lbtype[LeaderboardManager::Friends]->gameObject().activeSelf());

  lb->showFrnds();
  // An empty friend list is a valid answer with its own message, while a failed request gives the
  // general one. In both cases the three rows shown before must disappear.
  s.social->answerFriends(true, {});
  deliver();
  EXPECT_EQ(lb->Lbinfo->text(), " No Friends To Show ");
  EXPECT_EQ(rows(), Args(10, "-"));
  lb->showFrnds();
  s.social->answerFriends(false);
  deliver();
  EXPECT_EQ(lb->Lbinfo->text(), "Come back after some time.");
  EXPECT_EQ(lb->friendCount, 0);
}

TEST_F(Leaderboard, TabsHighlightTheChosenSpan) {
  build();
  struct Case {
    void (*choose)(LeaderboardManager&);
    int tab;
  } cases[] = {{[](LeaderboardManager& m) { m.showWeeklyLB(); }, LeaderboardManager::Weekly},
               {[](LeaderboardManager& m) { m.showDailyLB(); }, LeaderboardManager::Daily},
               {[](LeaderboardManager& m) { m.showAllTimeLB(); }, LeaderboardManager::AllTime}};
  for (const Case& c : cases) {
    c.choose(*lb);
    t.seconds(0.2f);
    // Only the chosen tab's image is active, and its label has a height of 15 against 0 for the
    // others. The cases run on one panel, so choosing a tab must also undo the highlight of the
    // one before.
    for (int k = 0; k < 4; ++k) {
      EXPECT_EQ(lb->lbtype[k]->gameObject().activeSelf(), k == c.tab) << c.tab << " " << k;
      EXPECT_FLOAT_EQ(plat::RectTransform::of(lb->lbtypeTxt[k]->gameObject())->sizeDelta().y, k == c.tab ? 15 : 0);
    }
  }
}

TEST_F(Leaderboard, TheShareButtonFollowsTheRemoteSwitch) {
  build();
  struct Case {
    const char* value;
    bool shown;
  } cases[] = {{"True", true}, {"TRUE", true}, {"true", true}, {"False", false}, {"false", false}, {"1", false}};
  // The comparison ignores upper and lower case and accepts only the word itself, so "1" hides the
  // button. The panel is reopened for each value without being closed, and the button must also go
  // from shown to hidden that way.
  for (const Case& c : cases) {
    AdController::fbbtn = c.value;
    lb->OpenLeaderboards();
    EXPECT_EQ(share->activeSelf(), c.shown) << c.value;
  }
}

}  // namespace
}  // namespace services_test
