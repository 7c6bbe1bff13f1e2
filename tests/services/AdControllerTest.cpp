// The advertisement facade as its callers see it through the scripted ad
// library: rewarded grants (once, on the main thread, a frame after the
// reward, only when earned), banners, interstitials, app-open requests on
// pause and resume, the store page and the update popup, and the first copy
// staying when a second facade arrives.
#include <gtest/gtest.h>

#include <thread>

#include "ScriptedAds.h"
#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Screen.h"
#include "platform/core/Time.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedServiceSet.h"
#include "services/AdController.h"
#include "services/AdmobManager.h"
#include "services/CallBacksController.h"

namespace {

using plat::AdFormat;
using plat::AdShowOutcome;

// Runs the advertisement facade, its manager and the callbacks controller on one object against a
// scripted ad library. Each test calls the facade, then advances frames with a flush before each
// so that the library's answers reach the components, and compares recorded calls, grants and the
// time scale. Setup has already loaded the first ad of each full-screen format, so load counts
// start at 1 and a reload shows as 2. Frames last 0.05 s, which turns frame counts into the delays
// being waited for.
class AdFacade : public ::testing::Test {
 protected:
  void SetUp() override {
    // Comes before the components are created, so that no library state is carried over from the
    // previous test.
    plat::test::freshAdLibrary();
    // The scripted services must be in place before the facade and manager are added, as these
    // talk to the library while starting.
    scripted = t->module<plat::DeviceServices>().useScripted();
    plat::GameObject* go = t->createObject("Ads");
    facade = go->addComponent<AdController>();
    // The manager needs the facade to report back to, so the link is set as soon as the component
    // exists.
    go->addComponent<Corvane::AdmobManager>()->adController = facade;
    go->addComponent<CallBacksController>();
    plat::test::answerAds(t, *scripted.ads);
  }

  std::shared_ptr<plat::ScriptedFullScreenAd> rewarded() { return scripted.ads->lastAd(AdFormat::Rewarded); }
  // Counts load requests by the format name in their first argument. Setup's own request is
  // included.
  int loads(AdFormat f) {
    int n = 0;
    for (const auto& c : scripted.ads->calls().named("load")) n += c.args[0] == plat::adFormatName(f);
    return n;
  }
  // Frames, letting the library's worker deliver between them.
  void frames(int n) {
    // The flush comes first so that whatever the worker delivers is available to the frame that
    // follows.
    for (int i = 0; i < n; ++i) {
      scripted.ads->flush();
      t.frame();
    }
  }

  // The second value is the frame length in seconds: 20 frames make one second.
  plat::test::TestRuntime t{5, 0.05f};
  plat::ScriptedServiceSet scripted;
  // A reference that notices destruction, unlike a raw pointer, so it can be compared with the
  // registered instance at any time.
  plat::Ref<AdController> facade;
};

TEST_F(AdFacade, StartsTheLibraryOnTheMainThreadAndHoldsOneAdOfEachFullScreenFormat) {
  EXPECT_EQ(scripted.ads->calls().named("setRaiseEventsOnMainThread").at(0).args[0], "true");
  EXPECT_EQ(loads(AdFormat::Interstitial), 1);
  EXPECT_EQ(loads(AdFormat::Rewarded), 1);
  EXPECT_EQ(loads(AdFormat::AppOpen), 1);
  EXPECT_TRUE(Corvane::AdmobManager::instance->isRewardLoaded());
  // An empty optional counts as not initialised here.
  EXPECT_TRUE(Corvane::AdmobManager::_isInitialized.value_or(false));
  EXPECT_EQ(plat::Screen::sleepTimeout(), plat::Screen::kNeverSleep);
  // These two settings are held as text, hence the comparison with words and not with booleans.
  EXPECT_EQ(AdController::AppVersion, "false");
  EXPECT_EQ(AdController::_islandscape, "true");
}

TEST_F(AdFacade, AnEarnedRewardGrantsOnceOnTheMainThreadAFrameLaterAndRestoresTime) {
  int grants = 0;
  std::thread::id where;
  plat::Time::setTimeScale(0);  // the caller paused before offering the ad
  // The action captures locals by reference, so the frames that run it must pass before this test
  // returns.
  facade->ShowRewardAd([&] {
    ++grants;
    where = std::this_thread::get_id();
  });
  EXPECT_EQ(grants, 0) << "never inside the call";
  frames(4);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(where, std::this_thread::get_id());
  EXPECT_EQ(plat::Time::timeScale(), 1);
  // Three more seconds, enough for the delayed reload and for a repeated grant to show up if there
  // were one.
  frames(60);
  EXPECT_EQ(grants, 1);
  EXPECT_EQ(loads(AdFormat::Rewarded), 2) << "reloaded a second after the close";
}

struct NoGrantCase {
  const char* name;
  AdShowOutcome outcome;
};

class AdFacadeWithoutGrant : public AdFacade, public ::testing::WithParamInterface<NoGrantCase> {};

TEST_P(AdFacadeWithoutGrant, TheActionNeverRuns) {
  // Set on the ad already loaded by setup, and before the show, because that same ad is the one
  // about to be shown.
  rewarded()->setShowOutcome(GetParam().outcome);
  plat::Time::setTimeScale(0);
  int grants = 0;
  facade->ShowRewardAd([&] { ++grants; });
  // Half a second is enough for the show to end; the time scale must still be the 0 set by the
  // caller.
  frames(10);
  EXPECT_EQ(plat::Time::timeScale(), 0) << "only a grant sets the time running again";
  plat::Time::setTimeScale(1);
  frames(200);  // past the delayed reload
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(loads(AdFormat::Rewarded), 2) << "a new rewarded ad is requested";
}

INSTANTIATE_TEST_SUITE_P(Shows, AdFacadeWithoutGrant,
                         ::testing::Values(NoGrantCase{"ClosedEarly", AdShowOutcome::CloseWithoutReward},
                                           NoGrantCase{"FailedToShow", AdShowOutcome::FailToShow}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdFacade, NoAdReadyDropsTheGrantRestoresTimeAndReloads) {
  // Takes away the ad loaded by setup, so the show below finds nothing ready.
  Corvane::AdmobManager::instance->DestroyRewardAd();
  plat::Time::setTimeScale(0);
  int grants = 0;
  facade->ShowRewardAd([&] { ++grants; });
  // Checked before any frame runs: with no ad to wait for, time is restored inside the call
  // itself.
  EXPECT_EQ(plat::Time::timeScale(), 1);
  frames(3);
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(loads(AdFormat::Rewarded), 2);
}

TEST_F(AdFacade, WithoutAManagerNothingHappens) {
  // The removal is completed by the following frame, which must pass before the facade is called.
  t->destroy(Corvane::AdmobManager::instance.get());
  frames(1);
  plat::Time::setTimeScale(0);
  int grants = 0;
  // Taken after the manager is gone, so any library call made by the three requests below changes
  // the total.
  const size_t calls = scripted.ads->calls().all().size();
  facade->ShowRewardAd([&] { ++grants; });
  facade->ShowBannerAd(true);
  facade->ShowInterstitialAd();
  frames(5);
  EXPECT_EQ(grants, 0);
  EXPECT_EQ(plat::Time::timeScale(), 0) << "the time scale is not touched";
  EXPECT_EQ(scripted.ads->calls().all().size(), calls);
}

TEST_F(AdFacade, TwoEarnedShowsInARowEachGrantTheirOwnActionOnce) {
  int first = 0, second = 0;
  facade->ShowRewardAd([&] { ++first; });
  frames(40);  // closed, reloaded a second later
  // Without a reloaded ad the second show would drop its action, and the test would fail for a
  // different reason.
  ASSERT_TRUE(Corvane::AdmobManager::instance->isRewardLoaded());
  facade->ShowRewardAd([&] { ++second; });
  frames(40);
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
}

TEST_F(AdFacade, PostRewardHookReadsTheRewardTag) {
  // This overload takes a number instead of an action; the number is kept on the facade and later
  // appears in the log line.
  facade->ShowRewardAd(2);
  EXPECT_EQ(facade->rewardType, 2);
  plat::LogCapture log;
  frames(4);
  EXPECT_TRUE(log.contains("rewarded video watched: reward 2"));
  // With a tag of 0 the hook stays silent, so the direct call below must log nothing.
  facade->rewardType = 0;
  plat::LogCapture quiet;
  CallBacksController::instance->CallBackVideoWatched();
  EXPECT_FALSE(quiet.contains("rewarded video watched"));
}

TEST_F(AdFacade, HidingRemovesTheBannerAndShowingAgainMakesAFreshOne) {
  facade->ShowBannerAd(true);
  frames(2);
  ASSERT_EQ(scripted.ads->banners().size(), 1u);
  EXPECT_TRUE(plat::test::bannerShown(*scripted.ads));
  EXPECT_EQ(scripted.ads->banners()[0]->position(), plat::BannerPosition::Bottom);
  facade->HideBannerAd();
  EXPECT_TRUE(scripted.ads->banners()[0]->destroyed());
  EXPECT_FALSE(plat::test::bannerShown(*scripted.ads));
  facade->ShowBannerAd(true);
  frames(2);
  // The list also keeps destroyed banners, so a second entry proves that a new one was made and
  // the hidden one not reused.
  ASSERT_EQ(scripted.ads->banners().size(), 2u);
  EXPECT_TRUE(plat::test::bannerShown(*scripted.ads));
  EXPECT_EQ(scripted.ads->calls().named("bannerLoad").size(), 2u);
}

TEST_F(AdFacade, InterstitialShowsInTheNextFrameAndItsCloseRestoresTimeAndReloads) {
  facade->ShowInterstitialAd();
  // The show is put off to the next frame, so nothing has happened when the call returns.
  EXPECT_EQ(plat::test::adShows(*scripted.ads, AdFormat::Interstitial), 0);
  frames(1);
  EXPECT_EQ(plat::test::adShows(*scripted.ads, AdFormat::Interstitial), 1);
  EXPECT_TRUE(Corvane::AdmobManager::instance->isInterstitialIsShowing);
  // Set while the ad is up; the value of 1 afterwards can then come just from the close.
  plat::Time::setTimeScale(0);
  frames(3);
  EXPECT_EQ(plat::Time::timeScale(), 1);
  frames(50);  // 2.5 s
  EXPECT_EQ(loads(AdFormat::Interstitial), 2);
  EXPECT_FALSE(Corvane::AdmobManager::instance->isInterstitialIsShowing);
}

TEST_F(AdFacade, PauseAndResumeEachAskForAnAppOpenAdWhichWaitsForOtherAds) {
  // Setup loaded one app-open ad and this uses it up. The resume can show another after ten
  // frames, in which the close has triggered a replacement.
  t.pause(true);
  frames(2);
  EXPECT_EQ(plat::test::adShows(*scripted.ads, AdFormat::AppOpen), 1);
  frames(10);
  t.pause(false);  // the shown ad was replaced when it closed
  frames(2);
  EXPECT_EQ(plat::test::adShows(*scripted.ads, AdFormat::AppOpen), 2);
  // Right after an interstitial nothing is shown at all.
  facade->ShowInterstitialAd();
  frames(2);
  t.pause(true);
  frames(2);
  EXPECT_EQ(plat::test::adShows(*scripted.ads, AdFormat::AppOpen), 2);
}

TEST_F(AdFacade, StorePageAndUpdatePopupActOnTheLiveFacade) {
  plat::GameObject* popup = t->createObject("Popup");
  facade->AppUpdatePopup = popup;
  facade->RateUs();
  facade->Updateapp();
  // Both the rating and the update request open a page, so two entries are expected.
  const auto opened = scripted.opener->calls().named("open");
  ASSERT_EQ(opened.size(), 2u);
  EXPECT_EQ(opened[0].args[0], AdController::StorePageAddress());
  // One of the two calls above has also hidden the popup, so it is switched on again to test the
  // close on its own.
  EXPECT_FALSE(popup->activeSelf());
  popup->setActive(true);
  facade->CloseUpdatepop();
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(AdFacade, ASecondFacadeDestroysItselfAndTheFirstStays) {
  plat::GameObject* second = t->createObject("Ads (2)");
  second->addComponent<AdController>();
  // Taken before the frame, while the object is alive. It turns false once the object is
  // destroyed, whereas the raw pointer would dangle.
  plat::Ref<plat::GameObject> ref(second);
  frames(1);
  EXPECT_FALSE(ref);
  EXPECT_EQ(AdController::instance.get(), facade.get());
}

}  // namespace
