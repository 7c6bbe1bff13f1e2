// The services' content: the services object, the achievements page whose
// claim buttons pay once, the leaderboard page's tabs and share button, the
// update popup opened by the remote settings and the rating popup, driven by
// their buttons.
#include <gtest/gtest.h>

#include "TestRuntime.h"
#include "content/SceneUi.h"
#include "content/ServicesPanels.h"
#include "platform/base/LogCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/services/DeviceServices.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/AchievmentsHandler.h"
#include "services/AdController.h"
#include "services/JsonReader.h"
#include "services/LeaderboardManager.h"
#include "services/RateUs.h"

namespace {

using plat::Prefs;

// Members are built in declaration order, and each one needs those before it: the scripted
// services are switched on inside t, and the canvas is then created in the same runtime. Every
// test gets its own set, but static fields such as those of AdController outlive it.
struct ServicesContent : ::testing::Test {
  plat::test::TestRuntime t;
  plat::ScriptedServiceSet s = t->module<plat::DeviceServices>().useScripted();
  plat::GameObject* canvas = SceneUi::canvas(t.rt(), "MenuCanvas", 10);

  // Each round delivers the pending service answers first and then runs a frame, so components act
  // on an answer in the round that brought it.
  void deliver(int n = 1) {
    for (int i = 0; i < n; ++i) {
      s.flush();
      t.frame();
    }
  }
  // Searches the whole subtree and gives null when the name is absent or its object carries no
  // Button. The tests press the result directly, so the names must match the ones the panels are
  // built with.
  plat::Button* button(plat::GameObject& root, const std::string& name) {
    plat::Transform* tr = root.transform().findDeep(name);
    return tr ? tr->gameObject().getComponent<plat::Button>() : nullptr;
  }
};

TEST_F(ServicesContent, ClaimButtonsOfTheAchievementsPagePayOnce) {
  ServicesPanels::buildServices(t.rt());
  AchievmentsHandler& h = *AchievmentsHandler::Instance;
  plat::GameObject* pageObj = ServicesPanels::buildAchievementsPage(t.rt(), canvas->transform(), h);
  t.frame();
  EXPECT_TRUE(Prefs::hasKey("Achievment4"));
  // Achievement 2 has a target of 3, so this progress completes it: its text reads 3/3 and its
  // claim button appears, while achievement 0 keeps its button hidden.
  h.UpdateAchievementProgress(2, 3);
  h.OpenAchPage();
  EXPECT_TRUE(pageObj->activeSelf());
  plat::GameObject& claimObj = *h.AchievementButton[2];
  EXPECT_TRUE(claimObj.activeSelf());
  EXPECT_FALSE(h.AchievementButton[0]->activeSelf());
  EXPECT_EQ(h.achievementConfig[2].text->text(), "3/3");
  plat::Button* claim = claimObj.getComponent<plat::Button>();
  claim->press();
  // The second press is the point of the test: the reward is 200, and paying it twice would leave
  // 400 coins.
  claim->press();
  EXPECT_EQ(Prefs::getInt("CoinScore"), 200);
  EXPECT_EQ(h.coinsText->text(), "200");
  EXPECT_EQ(claimObj.transform().child(0)->gameObject().getComponent<plat::Text>()->text(), "claimed");
  button(*pageObj, "Close")->press();
  EXPECT_FALSE(pageObj->activeSelf());
}

TEST_F(ServicesContent, LeaderboardTabsAndTheShareButton) {
  LeaderboardManager* lb = ServicesPanels::buildLeaderboardPage(t.rt(), canvas->transform());
  t.frame();
  plat::LocalPlayer me;
  me.authenticated = true;
  me.profile = {"me", "Me", 0, 0, {}};
  s.social->setLocalUser(me);
  lb->OpenLeaderboards();
  EXPECT_TRUE(lb->LeaderboardUI->activeSelf());
  EXPECT_FALSE(lb->Sharebtn->activeSelf()) << "the remote switch is off by default";
  EXPECT_EQ(lb->LbObj.size(), 10u);
  button(*lb->LeaderboardUI, "TabWeekly")->press();
  t.seconds(0.2f);
  EXPECT_TRUE(lb->lbtype[LeaderboardManager::Weekly]->gameObject().activeSelf());
  EXPECT_FALSE(lb->lbtype[LeaderboardManager::AllTime]->gameObject().activeSelf());
  // Opening the page reports once and the weekly tab once more, which makes 2. The count is taken
  // here because the page is opened again below.
  EXPECT_EQ(s.social->calls().count("reportScore"), 2u) << "each tab reports the score first";
  s.share->completeInitialize(true);
  deliver();
  EXPECT_TRUE(lb->Sharebtn->getComponent<plat::Button>()->interactable());
  // The switch is read while the page opens, so the page has to be opened again for the button to
  // show. The field is static and is put back at once to keep later tests on the default.
  AdController::fbbtn = "true";  // as the remote settings may say
  lb->OpenLeaderboards();
  AdController::fbbtn = "false";
  ASSERT_TRUE(lb->Sharebtn->activeSelf());
  lb->Sharebtn->getComponent<plat::Button>()->press();
  ASSERT_EQ(s.share->calls().count("shareLink"), 1u);
  EXPECT_EQ(s.share->calls().named("shareLink")[0].args[1], "My Screw Jam score: 0");
  button(*lb->LeaderboardUI, "Close")->press();
  EXPECT_FALSE(lb->LeaderboardUI->activeSelf());
}

TEST_F(ServicesContent, ANewerRemoteVersionOpensTheUpdatePopup) {
  AdController::AppVersion = "false";
  const std::string url = t->module<plat::DeviceServices>().settings().remoteSettingsAddress();
  // The reply is in place before the remote settings component exists, so its request finds an
  // answer whenever it is sent.
  s.http->setReply(url, plat::HttpReply::ok(R"({"Sheet1":[{"mkey":"AppVersion","mvalues":"2.0"}]})"));
  plat::GameObject* popup = ServicesPanels::buildUpdatePopup(t.rt(), canvas->transform(), nullptr);
  ServicesPanels::addRemoteSettings(*t->createObject("Remote"), popup);
  // Several rounds, since the request, its reply and the popup need not all fall in one frame.
  deliver(4);
  EXPECT_TRUE(popup->activeSelf());
  EXPECT_EQ(AdController::AppVersion, "2.0");
  AdController::AppVersion = "false";
}

TEST_F(ServicesContent, TheRatingPopupsButtons) {
  RateUs* rate = ServicesPanels::buildRatePopup(t.rt(), canvas->transform());
  rate->ShowRateUs();
  ASSERT_TRUE(rate->mainObject->activeSelf());
  button(*rate->mainObject, "Later")->press();
  EXPECT_FALSE(rate->mainObject->activeSelf());
  rate->ShowRateUs();
  button(*rate->mainObject, "Rate")->press();
  // Rating is remembered as 1 in the preferences, and from then on ShowRateUs leaves the popup
  // closed, as the last call checks.
  EXPECT_EQ(Prefs::getInt("rateus"), 1);
  EXPECT_EQ(s.opener->calls().count("open"), 1u);
  rate->ShowRateUs();
  EXPECT_FALSE(rate->mainObject->activeSelf());
}

}  // namespace
