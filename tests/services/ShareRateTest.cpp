// Sharing and rating: the share chooser's texts and the event before it, one
// share at a time until the focus returns, the social-network link with the
// rounded score, the time scale around its dialog, and the rating popup that
// stops asking once the player agreed.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "platform/base/LogCapture.h"
#include "platform/core/Application.h"
#include "platform/core/Prefs.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "services/FacebookShare.h"
#include "services/FirebaseInit.h"
#include "services/RateUs.h"
#include "services/ShareNative.h"

namespace services_test {
namespace {

using Args = std::vector<std::string>;

// The share chooser is played by s.bridge, which records the calls and decides when the game gets
// its focus back. share is null until build() has run.
struct Sharing : ServicesFixture {
  ShareNative* share = nullptr;
  void build() {
    plat::GameObject* go = object("Share");
    go->addComponent<FirebaseInit>();
    share = go->addComponent<ShareNative>();
    t.frame();
  }
};

TEST_F(Sharing, TheChooserCarriesTheGameAndItsStorePageAfterTheEvent) {
  build();
  share->ShareSocial();
  const auto choosers = s.bridge->calls().named("shareChooser");
  ASSERT_EQ(choosers.size(), 1u);
  EXPECT_EQ(choosers[0].args,
            (Args{"send", "text/plain", "subject=Play Screw Jam on your phone",
                  "text=Get  Screw Jam  game from this link: https://store.example/details?id=com.example.screwjam",
                  "Share your high score"}));
  EXPECT_EQ(s.analytics->calls().named("logEventString").at(0).args, (Args{"share", "Nativeshare", "Share"}));
}

TEST_F(Sharing, OneShareAtATimeUntilTheGameHasTheFocusAgain) {
  build();
  share->ShareSocial();
  // No frame passes between the two calls, so the game still has the focus. The share must be
  // marked as running by the tap itself, not by the loss of focus.
  share->ShareSocial();  // before the chooser took the focus
  deliver(3);
  share->ShareSocial();  // while the chooser is open
  EXPECT_EQ(s.bridge->calls().count("shareChooser"), 1u);
  EXPECT_TRUE(share->isProcessing);
  // Closing the chooser returns the focus, which ends the share once it has been delivered; only
  // then does the next tap open a second chooser.
  s.bridge->closeChooser();
  deliver(3);
  EXPECT_FALSE(share->isProcessing);
  share->ShareSocial();
  EXPECT_EQ(s.bridge->calls().count("shareChooser"), 2u);
}

TEST_F(Sharing, AChooserThatKeepsTheFocusEndsTheShareNextFrame) {
  build();
  // The chooser does not take the focus here, so no return of it can end the share. It has to end
  // by itself, or isProcessing would stay true and block later shares.
  s.bridge->setChooser(false);
  share->ShareSocial();
  deliver(2);
  EXPECT_FALSE(share->isProcessing);
  // The platform is process-wide state, so it is changed only for this one call and set back at
  // once. The count of 1 below comes from the first share.
  plat::Application::setPlatform(plat::PlatformKind::Editor);
  share->ShareSocial();
  plat::Application::setPlatform(plat::PlatformKind::Desktop);
  EXPECT_EQ(s.bridge->calls().count("shareChooser"), 1u) << "no chooser in the editor";
  deliver(2);
  EXPECT_FALSE(share->isProcessing);
}

struct LinkShare : ServicesFixture {
  FacebookShare* fb = nullptr;
  plat::Button* button = nullptr;
  void build() {
    plat::GameObject* go = object("Facebook");
    // The button has to be assigned before the component starts, because starting disables it
    // until the library has answered.
    go->setActive(false);
    fb = go->addComponent<FacebookShare>();
    button = object("ShareButton")->addComponent<plat::Button>();
    fb->shareButton = button;
    go->setActive(true);
  }
};

TEST_F(LinkShare, TheButtonWaitsForTheLibrary) {
  build();
  EXPECT_FALSE(button->interactable());
  EXPECT_EQ(s.share->calls().count("initialize"), 1u);
  s.share->completeInitialize(true);
  deliver();
  EXPECT_TRUE(button->interactable());
  EXPECT_EQ(s.share->calls().count("activateApp"), 1u);
}

TEST_F(LinkShare, TheTitleCarriesTheScoreRoundedHalfToEven) {
  // Halves go to the even neighbour: 2500.5 gives 2500 and 2501.5 gives 2502, while 12.4 is simply
  // rounded down. Without a stored score the title ends in 0.
  struct Case {
    float score;
    bool stored;
    const char* title;
  } cases[] = {{2500.5f, true, "Link Title 2500"}, {2501.5f, true, "Link Title 2502"}, {0, false, "Link Title 0"},
               {12.4f, true, "Link Title 12"}};
  build();
  s.share->completeInitialize(true);
  deliver();
  for (const Case& c : cases) {
    // The case without a score deletes the key, because the value of the case before it would
    // otherwise still be found.
    if (c.stored) plat::Prefs::setFloat("TotalScore", c.score);
    else plat::Prefs::deleteKey("TotalScore");
    fb->ShareOnFB();
    const auto shared = s.share->calls().named("shareLink");
    ASSERT_FALSE(shared.empty());
    // The record grows with each case, so the newest call is the one to compare.
    EXPECT_EQ(shared.back().args,
              (Args{"https://store.example/details?id=com.example.screwjam", c.title, "Link Description"}));
  }
  plat::LogCapture cap;
  // Both texts are empty; the first field alone is enough to log one error.
  s.share->completeShare({true, "", ""});
  deliver();
  EXPECT_EQ(cap.count(plat::LogLevel::Error), 1);
}

TEST_F(LinkShare, NothingIsSharedBeforeTheLibraryIsReady) {
  build();
  plat::LogCapture cap;
  fb->ShareOnFB();
  EXPECT_EQ(s.share->calls().count("shareLink"), 0u);
  // A failed start of the library leaves the button disabled, just as if no answer had come.
  s.share->completeInitialize(false);
  deliver();
  EXPECT_FALSE(button->interactable());
}

TEST_F(LinkShare, TheDialogsReturnRestoresTheTimeScaleThatWasThere) {
  build();
  s.share->completeInitialize(true);
  deliver();
  for (float before : {1.0f, 0.0f, 0.5f}) {
    plat::Time::setTimeScale(before);
    s.share->hideGame(false);
    deliver();
    EXPECT_EQ(plat::Time::timeScale(), 0.0f);
    // The second notice arrives when the scale is already 0. If it were remembered as the scale to
    // restore, a game that ran at 0.5 would stay stopped after the dialog.
    s.share->hideGame(false);  // covered twice
    deliver();
    s.share->hideGame(true);
    deliver();
    EXPECT_EQ(plat::Time::timeScale(), before) << "a game paused before the dialog stays paused";
  }
}

struct Rating : ServicesFixture {
  RateUs* rate = nullptr;
  plat::GameObject* popup = nullptr;
  void build() {
    popup = object("RatePopup");
    popup->setActive(false);
    rate = object("Rate")->addComponent<RateUs>();
    rate->mainObject = popup;
  }
};

// The stored "rateus" value decides whether ShowRateUs() opens the popup. Close() does not write
// it, so the question comes back; OnRate() stores 1, hides the popup and opens the store page. The
// restart at the end shows that the answer outlasts the launch.
TEST_F(Rating, ThePopupAsksUntilThePlayerAgreesOnce) {
  build();
  rate->ShowRateUs();
  EXPECT_TRUE(popup->activeSelf());
  rate->Close();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_FALSE(plat::Prefs::hasKey("rateus")) << "closing without rating changes nothing";
  rate->ShowRateUs();
  rate->OnRate();
  EXPECT_FALSE(popup->activeSelf());
  EXPECT_EQ(plat::Prefs::getInt("rateus"), 1);
  EXPECT_EQ(s.opener->calls().named("open").at(0).args, Args{"https://store.example/details?id=com.example.screwjam"});
  rate->ShowRateUs();
  EXPECT_FALSE(popup->activeSelf());
  t.restart();
  EXPECT_EQ(plat::Prefs::getInt("rateus"), 1);
}

}  // namespace
}  // namespace services_test
