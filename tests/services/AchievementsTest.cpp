// Sign-in and achievements: stored flags on a fresh install, progress with
// its cap and a single completion, unlocks that wait for a sign-in, claims
// that pay once (fixed claims only for a completed achievement), the panel's
// buttons and labels, and the first-copy guard.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Prefs.h"
#include "platform/core/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "services/AchievmentsHandler.h"

namespace services_test {
namespace {

using plat::Prefs;

// Drives the achievements handler against a scripted social service and reads the outcome from
// stored preferences, recorded service calls and the panel's widgets. Building the scene wires the
// handler to its panel while its object is inactive, then activates it and runs a frame, so
// startup sees complete fields. Sign-in answers stay pending until the test gives them and
// delivers them, which lets a test act while signed out. Buttons and progress labels are kept by
// achievement index, matching the handler's own lists.
struct Achievements : ServicesFixture {
  AchievmentsHandler* h = nullptr;
  std::vector<plat::Button*> buttons;
  std::vector<plat::Text*> progress;
  plat::Text* coins = nullptr;

  // Five achievements (targets 3, 1, 1, 1, 1; rewards 50, 60, 70, 80, 90) with a claim button each.
  void build(bool signInAnswered = true) {
    // Calls below append to the button and label lists, so this is meant to run once per test,
    // before anything else uses the handler.
    plat::GameObject* panel = object("AchievementsPanel");
    plat::GameObject* go = object("Services");
    // Adding the component to an active object would start it before its panel, texts and lists
    // are filled in.
    go->setActive(false);
    h = go->addComponent<AchievmentsHandler>();
    h->AchievmentsUI = panel;
    coins = t->createObject("Coins", &panel->transform())->addComponent<plat::Text>();
    h->coinsText = coins;
    const int targets[] = {3, 1, 1, 1, 1};
    for (int i = 0; i < 5; ++i) {
      plat::GameObject* b = t->createObject("Claim" + std::to_string(i), &panel->transform());
      buttons.push_back(b->addComponent<plat::Button>());
      // Created as the button's first child, which is where the caption lookup expects it.
      t->createObject("Caption", &b->transform())->addComponent<plat::Text>()->setText("claim");
      // Completion is what brings a claim button up, so each one starts hidden.
      b->setActive(false);
      h->AchievementButton.push_back(b);
      progress.push_back(t->createObject("Progress" + std::to_string(i), &panel->transform())->addComponent<plat::Text>());
      // Reward i is 50 + 10 * i, so achievement 3 pays 80 coins.
      h->achievementConfig.push_back({targets[i], 50 + 10 * i, "", progress.back()});
    }
    panel->setActive(false);
    // Starts the handler now that its fields are set; the frame after it lets the startup work run
    // before sign-in is answered.
    go->setActive(true);
    t.frame();
    if (signInAnswered) signIn();
  }
  void signIn() {
    // Sign-in and local authentication are answered separately, and the answers reach the handler
    // when they are delivered.
    s.social->answerSignIn(plat::SignInStatus::Success);
    s.social->answerLocalAuth(true);
    deliver();
  }
  // Completes an achievement directly, without stepping its progress up to the target.
  void complete(int i) { h->UnlockachivmentComplete(i); }
  std::string caption(int i) { return buttons[i]->gameObject().transform().child(0)->gameObject().getComponent<plat::Text>()->text(); }
};

TEST_F(Achievements, AFreshInstallStoresEveryFlagAndSignsIn) {
  // Leaves the requests unanswered, so everything checked here happens at startup and doesn't
  // depend on a successful sign-in.
  build(false);
  for (const char* k : {"ClaimShield", "ClaimL6", "ClaimL15", "ClaimL25", "ClaimRWD", "Achievment0", "Achievment4"}) {
    EXPECT_TRUE(Prefs::hasKey(k)) << k;
    // The fallback of -1 tells a stored 0 apart from a missing key.
    EXPECT_EQ(Prefs::getInt(k, -1), 0) << k;
  }
  EXPECT_EQ(s.social->calls().names(), (std::vector<std::string>{"activate", "signIn", "authenticateLocalUser"}));
  EXPECT_EQ(h->achievementConfig[2].achievmnetId, "achievement-2") << "ids come from the settings";
  EXPECT_EQ(h->leaderBoardId, "leaderboard-total-score");
}

TEST_F(Achievements, ProgressIsCappedAndCompletesOnce) {
  build();
  // The target is 3, so the fourth step must leave the stored progress at 3.
  for (int expected : {1, 2, 3, 3}) {
    h->UpdateAchievementProgress(0, 1);
    EXPECT_EQ(Prefs::getInt("AchProgress0"), expected);
  }
  EXPECT_EQ(Prefs::getInt("Achievment0"), 1);
  // 50 is the reward of achievement 0 added to the score once, although the last step was made
  // after completion.
  EXPECT_FLOAT_EQ(Prefs::getFloat("TotalScore"), 50);
  EXPECT_EQ(s.social->calls().count("unlockAchievement"), 1u);
  EXPECT_EQ(progress[0]->text(), "3/3");
  // A step past the target completes in one call.
  h->UpdateAchievementProgress(1, 5);
  // A step of 5 towards a target of 1 is stored as 1, not 5.
  EXPECT_EQ(Prefs::getInt("AchProgress1"), 1);
  EXPECT_EQ(Prefs::getInt("Achievment1"), 1);
  // Out-of-range indices are ignored.
  h->UpdateAchievementProgress(-1, 1);
  // Valid indices run from 0 to 4, so 5 is the first one past the end.
  h->UpdateAchievementProgress(5, 1);
  EXPECT_FALSE(Prefs::hasKey("AchProgress5"));
  // A completed achievement shows its target even if the stored progress says less.
  Prefs::setInt("AchProgress0", 1);
  // Refreshes the labels from the stored values. The completion flag outranks the progress of 1
  // just written, so the label still shows 3/3.
  h->CheckDetails();
  EXPECT_EQ(progress[0]->text(), "3/3");
}

TEST_F(Achievements, AnUnlockMadeWhileSignedOutIsSentAfterTheNextSignIn) {
  build(false);
  plat::LogCapture quiet;
  // No sign-in has been answered yet, so the unlock has to be held back rather than sent.
  complete(2);
  EXPECT_EQ(s.social->calls().count("unlockAchievement"), 0u);
  s.social->answerSignIn(plat::SignInStatus::Canceled);
  deliver();
  EXPECT_EQ(s.social->calls().count("unlockAchievement"), 0u);
  // A positive local authentication is enough to send the waiting unlock, even though the sign-in
  // before it was cancelled.
  s.social->answerLocalAuth(true);
  deliver();
  ASSERT_EQ(s.social->calls().count("unlockAchievement"), 1u);
  EXPECT_EQ(s.social->calls().named("unlockAchievement")[0].args[0], "achievement-2");
  // Refused by the platform: still waiting.
  s.social->answerUnlock(false);
  deliver();
  // The refusal kept the unlock in the waiting set, so this sends it a second time. After the
  // confirmation the same call sends nothing.
  h->SendPendingUnlocks();
  EXPECT_EQ(s.social->calls().count("unlockAchievement"), 2u);
  s.social->answerUnlock(true);
  deliver();
  h->SendPendingUnlocks();
  EXPECT_EQ(s.social->calls().count("unlockAchievement"), 2u) << "a confirmed unlock is not sent again";
}

TEST_F(Achievements, AListClaimPaysOnceAndOnlyForACompletedAchievement) {
  build();
  Prefs::setInt("CoinScore", 100);
  // Neither coins nor a claim flag may be written, or the later, legitimate claim would be
  // refused.
  h->ClaimAchievment(3);  // not completed
  EXPECT_EQ(Prefs::getInt("CoinScore"), 100);
  EXPECT_FALSE(Prefs::hasKey("AchievmentClaim3"));
  complete(3);
  // Read after completing, because completion adds to the score as well and would blur the 1000
  // points that belong to the claim.
  const float scoreAfterCompletion = Prefs::getFloat("TotalScore");
  h->ClaimAchievment(3);
  h->ClaimAchievment(3);
  // Two claims pay once: 100 + 80 = 180.
  EXPECT_EQ(Prefs::getInt("CoinScore"), 180);
  EXPECT_FLOAT_EQ(Prefs::getFloat("TotalScore"), scoreAfterCompletion + 1000);
  EXPECT_EQ(Prefs::getInt("AchievmentClaim3"), 1);
  EXPECT_EQ(coins->text(), "180");
  EXPECT_FALSE(buttons[3]->interactable());
  EXPECT_EQ(caption(3), "claimed");
  h->ClaimAchievment(7);  // no such achievement
  h->ClaimAchievment(-1);
  EXPECT_EQ(Prefs::getInt("CoinScore"), 180);
}

TEST_F(Achievements, FixedClaimsPayOnceWhenTheirAchievementIsComplete) {
  build();
  // Ties each fixed claim to its flag, to the index of the achievement it depends on and to the
  // score it pays. The indices follow the list order, not the numbers in the method names.
  struct Case {
    void (*claim)(AchievmentsHandler&);
    const char* flag;
    int index;
    float amount;
  } cases[] = {{[](AchievmentsHandler& a) { a.ClaimL6(); }, "ClaimL6", 0, 3000},
               {[](AchievmentsHandler& a) { a.ClaimL15(); }, "ClaimL15", 1, 4000},
               {[](AchievmentsHandler& a) { a.ClaimL25(); }, "ClaimL25", 2, 6000},
               {[](AchievmentsHandler& a) { a.ClaimRWD(); }, "ClaimRWD", 3, 2000},
               {[](AchievmentsHandler& a) { a.ClaimShield(); }, "ClaimShield", 4, 1000}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.flag);
    // The score builds up over the loop, since all cases share one handler and one store. Each
    // check therefore compares with a value read within its own round.
    const float before = Prefs::getFloat("TotalScore");
    c.claim(*h);
    EXPECT_EQ(Prefs::getInt(c.flag), 0) << "its achievement is not complete";
    EXPECT_FLOAT_EQ(Prefs::getFloat("TotalScore"), before);
    complete(c.index);
    // A new baseline, so that the completion's own score isn't counted as part of the claim.
    const float completed = Prefs::getFloat("TotalScore");
    c.claim(*h);
    c.claim(*h);
    EXPECT_EQ(Prefs::getInt(c.flag), 1);
    EXPECT_FLOAT_EQ(Prefs::getFloat("TotalScore"), completed + c.amount);
    EXPECT_FALSE(buttons[c.index]->interactable());
    EXPECT_EQ(caption(c.index), "claimed");
  }
}

TEST_F(Achievements, ThePanelShowsCompletedButtonsAndTheBanner) {
  build();
  complete(1);
  h->OpenAchPage();
  EXPECT_TRUE(h->AchievmentsUI->activeSelf());
  EXPECT_TRUE(buttons[1]->gameObject().activeSelf());
  // Reads the button's own flag, not whether its parents are active, so this fails if opening the
  // panel reveals an uncompleted button.
  EXPECT_FALSE(buttons[0]->gameObject().activeSelf());
  // Completed but not yet claimed, so the button must still accept a press.
  EXPECT_TRUE(buttons[1]->interactable());
  EXPECT_EQ(progress[0]->text(), "0/3");
  h->Close();
  EXPECT_FALSE(h->AchievmentsUI->activeSelf());
}

TEST_F(Achievements, ScoresGoToTheLeaderboard) {
  build();
  h->PushCoins(4200);
  ASSERT_EQ(s.social->calls().count("reportScore"), 1u);
  // The score goes out as text, together with the leaderboard id that startup took from the
  // settings.
  EXPECT_EQ(s.social->calls().named("reportScore")[0].args, (std::vector<std::string>{"4200", "leaderboard-total-score"}));
}

TEST_F(Achievements, ASecondCopyLeavesAndTheFirstStays) {
  build();
  plat::LogCapture quiet;
  plat::GameObject* other = object("Services2");
  // This object is active, so the second handler starts up straight away while the first is
  // already registered.
  other->addComponent<AchievmentsHandler>();
  t.frame();
  t.frame();
  EXPECT_EQ(AchievmentsHandler::Instance.get(), h);
  // The copy removes its component but leaves the object alive, which is why the object can still
  // be queried here.
  EXPECT_EQ(other->getComponent<AchievmentsHandler>(), nullptr);
  EXPECT_EQ(s.social->calls().count("signIn"), 1u) << "the copy never signs in";
}

}  // namespace
}  // namespace services_test
