// The advertisement manager on the scripted ad and consent libraries: the
// start-up and consent order (nothing is requested before consent allows it),
// load, show and reload of each format with their delays, the showing flags
// and the app-open ad around other full-screen ads and under wall-clock
// moves, the banner kinds, the privacy button and the diagnostics.
#include <gtest/gtest.h>

#include <chrono>

#include "ScriptedAds.h"
#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/core/GameObject.h"
#include "platform/core/Time.h"
#include "platform/core/WallClock.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/ScriptedServiceSet.h"
#include "platform/ui/Button.h"
#include "services/AdController.h"
#include "services/AdmobManager.h"
#include "services/CallBacksController.h"
#include "services/ShowConsentForm.h"

namespace {

using Corvane::AdmobManager;
using plat::AdFormat;
using plat::AdLoadOutcome;
using plat::AdShowOutcome;
using plat::ConsentStatus;
using plat::PrivacyOptionsStatus;
using namespace std::chrono_literals;

// Fixture with a facade, the manager and the callback component on one scene object, over scripted
// libraries that answer when a test tells them to. Tests step frame by frame, because a library
// event first arrives in one frame, which queues its handler, and the handler runs in the next.
class AdManager : public ::testing::Test {
 protected:
  void SetUp() override {
    plat::test::freshAdLibrary();
    plat::Time::setTimeScale(1);
    s = t->module<plat::DeviceServices>().useScripted();
    // A fixed local start time gives the app-open age tests a known point to move the clock from.
    plat::WallClock::current().setLocal({2026, 3, 1, 9, 0, 0});
    plat::GameObject* go = t->createObject("Ads");
    facade = go->addComponent<AdController>();
    // The facade is assigned before the first frame runs, so the manager already has it when its
    // start-up begins.
    go->addComponent<AdmobManager>()->adController = facade;
    go->addComponent<CallBacksController>();
  }
  // The time scale is static and outlives the fixture. Without this reset, a test that leaves it
  // at 0 would hand a paused clock to whatever runs next.
  void TearDown() override { plat::Time::setTimeScale(1); }

  // Looks the instance up on each call, so after a later manager has registered itself this
  // returns that newer one.
  AdmobManager& m() { return *AdmobManager::instance; }
  /// Loads requested so far of a format.
  int loads(AdFormat f) {
    int n = 0;
    // The first argument of a "load" call is the format name. The comparison adds 1 for a match
    // and 0 otherwise.
    for (const auto& c : s.ads->calls().named("load")) n += c.args[0] == plat::adFormatName(f);
    return n;
  }
  std::vector<std::string> loadOrder() {
    std::vector<std::string> out;
    for (const auto& c : s.ads->calls().named("load")) out.push_back(c.args[0]);
    return out;
  }
  // Returns the newest ad of the format. After a reload that is a different object, so a test that
  // needs the earlier ad must keep its own pointer.
  std::shared_ptr<plat::ScriptedFullScreenAd> last(AdFormat f) { return s.ads->lastAd(f); }
  /// Frames, letting the libraries' workers deliver before each.
  void frames(int n) {
    for (int i = 0; i < n; ++i) {
      // Flushing comes first so that this same frame can pick up what the workers delivered. With
      // the two swapped, results would be seen one frame later and the frame counts in the tests
      // would no longer hold.
      s.flush();
      t.frame();
    }
  }
  // Adding 0.5 rounds to the nearest whole frame instead of cutting off. At 0.05 s a frame, 0.8 s
  // gives 16 frames even if the float division lands just below 16.
  void seconds(float secs) { frames(static_cast<int>(secs / t.frameTime() + 0.5f)); }

  plat::test::TestRuntime t{5, 0.05f};
  plat::ScriptedServiceSet s;
  plat::Ref<AdController> facade;
};

// ---- start-up and consent -----------------------------------------------------------------------

TEST_F(AdManager, StartsTheLibraryThenAsksForConsentAndLoadsOnlyOnceConsentAllows) {
  t.frame();
  // Compares the whole call list, so it checks the order (main-thread events are set up before the
  // library starts) and also that no load has slipped in.
  EXPECT_EQ(s.ads->calls().names(), (std::vector<std::string>{"setRaiseEventsOnMainThread", "initialize"}));
  const auto update = s.consent->calls().named("requestInfoUpdate");
  ASSERT_EQ(update.size(), 1u);
  EXPECT_EQ(update[0].args, (std::vector<std::string>{
                                "not-under-age", "eea",
                                plat::DeviceServices::current().settings().consentTestDeviceId}));

  // From here a requested load succeeds without further help, so an empty load count below means
  // that nothing was requested.
  s.ads->setAutoLoad(AdLoadOutcome::Loaded);
  s.ads->completeInitialization(plat::AdInitStatus{});
  frames(3);
  EXPECT_TRUE(AdmobManager::_isInitialized.value_or(false));
  EXPECT_EQ(loads(AdFormat::Interstitial), 0) << "initialised, but consent has not answered";

  // Consent is required: the form shows and nothing is requested until it is answered.
  s.consent->completeInfoUpdate(std::nullopt, ConsentStatus::Required, PrivacyOptionsStatus::Required);
  frames(3);
  EXPECT_EQ(s.consent->calls().named("loadAndShowFormIfRequired").at(0).args[0], "required");
  // Neither a full-screen show nor a banner show may get round the consent gate. The first would
  // appear in the load list, the second as a created banner.
  m().ShowInterstitialAd();
  facade->ShowBannerAd(true);
  frames(3);
  EXPECT_TRUE(loadOrder().empty()) << "a show request asks for nothing without consent";
  EXPECT_TRUE(s.ads->banners().empty());

  s.consent->completeForm();
  frames(3);
  EXPECT_EQ(loadOrder(), (std::vector<std::string>{"interstitial", "rewarded", "app-open"}));
  // Extra frames with both answers already in would expose start loads that are triggered again.
  frames(10);
  EXPECT_EQ(loadOrder().size(), 3u) << "the start loads run once";
  EXPECT_TRUE(m().isInterstitialAdLoaded());
  EXPECT_TRUE(m().isRewardLoaded());
}

// The reverse order of the previous test: consent is settled while the library is still starting.
// The loads need both answers, whichever comes last.
TEST_F(AdManager, ConsentGivenBeforeTheLibraryAnswersLoadsInTheFrameAfterItsAnswer) {
  t.frame();
  s.consent->completeInfoUpdate(std::nullopt, ConsentStatus::NotRequired, PrivacyOptionsStatus::NotRequired);
  frames(3);
  EXPECT_TRUE(loadOrder().empty()) << "the library has not answered";
  // A failed initialisation still brings the loads, and the state of the process becomes absent again.
  s.ads->completeInitialization(std::nullopt);
  // Flushes and steps by hand instead of calling frames(), because the test has to look between
  // the frame that queues the loads and the frame that makes them.
  s.ads->flush();
  t.frame();  // the answer arrives and queues the loads
  EXPECT_TRUE(loadOrder().empty());
  t.frame();
  EXPECT_EQ(loadOrder(), (std::vector<std::string>{"interstitial", "rewarded", "app-open"}));
  EXPECT_FALSE(AdmobManager::_isInitialized.has_value());
}

// With the library ready, consent is the one thing holding the loads back. An error there must
// neither open the form nor count as permission.
TEST_F(AdManager, AConsentErrorEndsTheSequenceAndRequestsNoAds) {
  t.frame();
  s.ads->completeInitialization(plat::AdInitStatus{});
  plat::LogCapture log;
  s.consent->completeInfoUpdate(plat::ConsentError{1, "offline"});
  frames(5);
  EXPECT_TRUE(log.contains("consent information update failed: offline"));
  EXPECT_EQ(s.consent->calls().count("loadAndShowFormIfRequired"), 0u);
  EXPECT_TRUE(loadOrder().empty());
}

// A second manager in a later scene takes over as the instance but must not initialise the library
// again, so the call count stays at 1 while the instance pointer changes.
TEST_F(AdManager, TheLibraryStartsOncePerProcess) {
  plat::test::answerAds(t, *s.ads);
  plat::GameObject* later = t->createObject("Ads (later scene)");
  later->addComponent<AdmobManager>()->adController = facade;
  frames(2);
  EXPECT_EQ(s.ads->calls().count("initialize"), 1u);
  EXPECT_EQ(AdmobManager::instance.get(), later->getComponent<AdmobManager>()) << "the newest wins";
}

// ---- full-screen formats ------------------------------------------------------------------------

struct ShowCase {
  const char* name;
  AdFormat format;
  AdShowOutcome outcome;
  float reloadAfter;        // seconds from the event to the new load
  bool flagAfterOneSecond;  // the format's showing flag 1.5 s after its handler ran
};
// GoogleTest prints the parameter through this operator, so a failure shows the case name instead
// of raw bytes.
std::ostream& operator<<(std::ostream& os, const ShowCase& c) { return os << c.name; }

class AdManagerShows : public AdManager, public ::testing::WithParamInterface<ShowCase> {
 protected:
  // Any format other than interstitial reads the rewarded flag, so a case for a third format needs
  // a branch of its own here.
  bool showingFlag() {
    return GetParam().format == AdFormat::Interstitial ? m().isInterstitialIsShowing : m().isRewardAdIsShowing;
  }
};

TEST_P(AdManagerShows, TheEventIsHandledInTheFrameAfterItAndTheReloadWaitsItsDelay) {
  plat::test::answerAds(t, *s.ads);
  const ShowCase& c = GetParam();
  // Hold keeps the ad open after it is shown, which lets the test pick the moment and the outcome
  // with finishShow.
  last(c.format)->setShowOutcome(AdShowOutcome::Hold);
  if (c.format == AdFormat::Interstitial) {
    m().ShowInterstitialAd();
    // The interstitial show is queued and needs a frame. The rewarded ad is already showing when
    // the facade call returns.
    frames(1);
  } else {
    facade->ShowRewardAd([] {});
  }
  ASSERT_TRUE(last(c.format)->shown());
  ASSERT_TRUE(showingFlag());
  const int before = loads(c.format);
  // Half speed serves as a marker: it differs from both normal speed and pause, so the checks
  // below can tell a handler that sets the scale to 1 from one that leaves it alone.
  plat::Time::setTimeScale(0.5f);
  last(c.format)->finishShow(c.outcome);
  frames(1);  // the library's event arrives and queues its handler
  EXPECT_EQ(plat::Time::timeScale(), 0.5f);
  frames(1);  // the handler
  // Closing an interstitial restores normal speed. A failed interstitial and both rewarded
  // outcomes must not touch the scale.
  const bool closedInterstitial = c.format == AdFormat::Interstitial && c.outcome != AdShowOutcome::FailToShow;
  EXPECT_EQ(plat::Time::timeScale(), closedInterstitial ? 1.0f : 0.5f);
  plat::Time::setTimeScale(1);
  // Brackets the delay from both sides. For a delay of 1 s the count is checked at 0.8 s, where it
  // is unchanged, and at 1.2 s, where it is one higher; for 5 s the points are 4.8 s and 5.2 s.
  seconds(c.reloadAfter - 0.2f);
  EXPECT_EQ(loads(c.format), before) << "not before its delay";
  seconds(0.4f);
  EXPECT_EQ(loads(c.format), before + 1);
  // Picks out the closed cases, whose delay is 1 s. The wait is then 1.3 - 1 = 0.3 s, which makes
  // 0.8 + 0.4 + 0.3 = 1.5 s since the handler: the interstitial flag is still set, the rewarded
  // one already cleared.
  if (c.reloadAfter < 2) {
    seconds(1.3f - c.reloadAfter);
    EXPECT_EQ(showingFlag(), c.flagAfterOneSecond);
  } else {
    EXPECT_FALSE(showingFlag()) << "a failed show clears its flag";
  }
}

// A close reloads after 1 s and a failure after 5 s, for both formats. The lambda turns the case
// name into part of the test name, so names must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Formats, AdManagerShows,
    ::testing::Values(ShowCase{"InterstitialClosed", AdFormat::Interstitial, AdShowOutcome::CloseWithoutReward, 1, true},
                      ShowCase{"InterstitialFailed", AdFormat::Interstitial, AdShowOutcome::FailToShow, 5, false},
                      ShowCase{"RewardedClosed", AdFormat::Rewarded, AdShowOutcome::CloseWithoutReward, 1, false},
                      ShowCase{"RewardedFailed", AdFormat::Rewarded, AdShowOutcome::FailToShow, 5, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdManager, ARewardedLoadErrorLeavesTheTimeScaleAlone) {
  t.frame();
  s.ads->completeInitialization(plat::AdInitStatus{});
  s.consent->completeInfoUpdate(std::nullopt, ConsentStatus::NotRequired, PrivacyOptionsStatus::NotRequired);
  frames(4);
  // No automatic outcome is set in this test, so the three start loads stay open and can be failed
  // one by one by their unit id.
  ASSERT_EQ(s.ads->pendingLoads(), 3u);
  plat::Time::setTimeScale(0);  // the game is paused behind a rescue offer
  plat::LogCapture log;
  s.ads->completeLoad(m().adController->adMobRewardTestId, AdLoadOutcome::Error);
  // Empty delivers neither an ad nor an error. It has to be handled as a failure with its own
  // message, not read as success because the error is absent.
  s.ads->completeLoad(m().adController->adMobInterstitialTestId, AdLoadOutcome::Empty);
  frames(3);
  EXPECT_EQ(plat::Time::timeScale(), 0);
  EXPECT_TRUE(log.contains("rewarded failed to load: no fill"));
  EXPECT_TRUE(log.contains("interstitial failed to load: no ad and no error"));
  EXPECT_FALSE(m().isRewardLoaded());
  EXPECT_FALSE(m().isInterstitialAdLoaded());
  seconds(6);
  EXPECT_EQ(loads(AdFormat::Rewarded), 1) << "no retry";
}

// App-open ads reload without the 1 s or 5 s delay of the other formats: show, event, then load in
// three successive frames. The second round of the loop uses the ad that the first round reloaded,
// hence the canShow check at the end.
TEST_F(AdManager, AppOpenAdReloadsInTheFrameAfterItsCloseOrFailure) {
  plat::test::answerAds(t, *s.ads);
  for (AdShowOutcome outcome : {AdShowOutcome::CloseWithoutReward, AdShowOutcome::FailToShow}) {
    last(AdFormat::AppOpen)->setShowOutcome(outcome);
    const int before = loads(AdFormat::AppOpen);
    m().ShowAppOpenAd();
    frames(1);  // the queued show
    ASSERT_TRUE(last(AdFormat::AppOpen)->shown());
    frames(1);  // its event: logs and queues the load
    EXPECT_EQ(loads(AdFormat::AppOpen), before);
    frames(1);
    EXPECT_EQ(loads(AdFormat::AppOpen), before + 1);
    frames(2);
    ASSERT_TRUE(m().appOpenAd() && m().appOpenAd()->canShow());
  }
}

// This format is not among the start loads, so the first show finds nothing and does nothing.
// After an explicit load the show logs its result, and 3 s later there is still just that one
// load.
TEST_F(AdManager, RewardedInterstitialGrantsNothingAndIsNotReloaded) {
  plat::test::answerAds(t, *s.ads);
  m().ShowRewardedInterstitialAd();
  EXPECT_EQ(plat::test::adShows(*s.ads, AdFormat::RewardedInterstitial), 0) << "none held";
  m().LoadRewardedInterstitialAd();
  frames(3);
  plat::LogCapture log;
  m().ShowRewardedInterstitialAd();
  frames(4);
  EXPECT_TRUE(log.contains("rewarded interstitial: 1"));
  seconds(3);
  EXPECT_EQ(loads(AdFormat::RewardedInterstitial), 1);
}

// ---- app-open timing ----------------------------------------------------------------------------

TEST_F(AdManager, AppOpenWaitsTwoSecondsAfterAnInterstitialCloses) {
  plat::test::answerAds(t, *s.ads);
  m().ShowInterstitialAd();
  frames(3);  // shown and closed
  // The first application pause comes right after the close and must bring no app-open ad. The
  // resume after a further 2 s does, which takes the show count from 0 to 1.
  t.pause(true);
  frames(2);
  EXPECT_EQ(plat::test::adShows(*s.ads, AdFormat::AppOpen), 0) << "less than 2 s after the close";
  seconds(2);
  t.pause(false);
  frames(2);
  EXPECT_EQ(plat::test::adShows(*s.ads, AdFormat::AppOpen), 1);
}

TEST_F(AdManager, AFailedInterstitialNoLongerBlocksAppOpenAds) {
  plat::test::answerAds(t, *s.ads);
  last(AdFormat::Interstitial)->setShowOutcome(AdShowOutcome::FailToShow);
  m().ShowInterstitialAd();
  // Three frames cover the queued show, the failure event and the handler that clears the flag.
  // With the flag cleared, the app-open request needs no two-second wait.
  frames(3);
  ASSERT_FALSE(m().isInterstitialIsShowing);
  m().ShowAppOpenAd();
  frames(2);
  EXPECT_EQ(plat::test::adShows(*s.ads, AdFormat::AppOpen), 1);
}

struct ClockCase {
  const char* name;
  std::chrono::seconds move;  // wall-clock move after the load
  bool shown;                 // the request shows the held ad; otherwise a new one is loaded
};
std::ostream& operator<<(std::ostream& os, const ClockCase& c) { return os << c.name; }

class AppOpenExpiry : public AdManager, public ::testing::WithParamInterface<ClockCase> {};

// The clock starts at 9:00:00. At 12:59:59 the ad is still shown, at 13:00:00 it is already too
// old, so the limit itself counts as expired. A clock set back to 8:00 also makes it stale. The 26
// h case ends at 11:00 the next day, which a comparison of the time of day alone would take for
// two hours.
TEST_P(AppOpenExpiry, AnAdOlderThanFourHoursIsReplacedNotShown) {
  plat::test::answerAds(t, *s.ads);
  plat::WallClock::current().advance(GetParam().move);
  // Keeps the first ad alive for comparison, since lastAd returns the replacement once one has
  // been requested.
  const std::shared_ptr<plat::ScriptedFullScreenAd> held = last(AdFormat::AppOpen);
  held->setShowOutcome(AdShowOutcome::Hold);  // a shown ad stays open, so no close reloads it
  m().ShowAppOpenAd();
  frames(3);
  EXPECT_EQ(held->shown(), GetParam().shown);
  // One load comes from the start. An expired ad adds a second, and the request that found it
  // expired shows nothing itself.
  EXPECT_EQ(loads(AdFormat::AppOpen), GetParam().shown ? 1 : 2);
  if (GetParam().shown) return;
  // The replacement is fresh on the moved clock.
  ASSERT_NE(last(AdFormat::AppOpen), held);
  m().ShowAppOpenAd();
  frames(2);
  EXPECT_TRUE(last(AdFormat::AppOpen)->shown());
}

INSTANTIATE_TEST_SUITE_P(Moves, AppOpenExpiry,
                         ::testing::Values(ClockCase{"JustUnderFourHours", 4h - 1s, true},
                                           ClockCase{"FourHours", 4h, false}, ClockCase{"NextDay", 26h, false},
                                           ClockCase{"BackAnHour", -1h, false}),
                         [](const auto& info) { return std::string(info.param.name); });

// ---- banners ------------------------------------------------------------------------------------

TEST_F(AdManager, StandardBannerKeepsThePositionItWasCreatedWith) {
  plat::test::answerAds(t, *s.ads);
  m().ShowBanner(true);
  frames(2);
  // True asks for the bottom and false for the top. As a view already exists, the second call
  // reuses it at the bottom and requests another ad.
  m().ShowBanner(false);
  frames(2);
  ASSERT_EQ(s.ads->banners().size(), 1u);
  EXPECT_EQ(s.ads->banners()[0]->position(), plat::BannerPosition::Bottom);
  EXPECT_EQ(s.ads->calls().count("bannerLoad"), 2u) << "each show requests an ad";
  EXPECT_TRUE(plat::test::bannerShown(*s.ads));
}

TEST_F(AdManager, ABannerDestroyedBeforeTheQueuedShowIsLoadedAgain) {
  plat::test::answerAds(t, *s.ads);
  m().ShowBanner(false);
  // ShowBanner creates its view at once and queues the rest. Destroying the view in between leaves
  // the queued step without one, so it loads a second banner at the same top position.
  m().DestroyBannerAd();
  frames(2);
  ASSERT_EQ(s.ads->banners().size(), 2u);
  EXPECT_TRUE(s.ads->banners()[0]->destroyed());
  EXPECT_EQ(s.ads->banners()[1]->position(), plat::BannerPosition::Top);
  EXPECT_EQ(s.ads->calls().count("bannerShow"), 0u) << "the queued step loads instead of showing";
}

TEST_F(AdManager, MediumAndTopRightBannersRequestOnlyWhenTheyHaveNoView) {
  plat::test::answerAds(t, *s.ads);
  m().ShowMediumBanner();
  m().ShowTopRightBanner();
  EXPECT_TRUE(s.ads->banners().empty()) << "queued to the next frame";
  frames(2);
  ASSERT_EQ(s.ads->banners().size(), 2u);
  EXPECT_EQ(s.ads->banners()[0]->position(), plat::BannerPosition::BottomLeft);
  EXPECT_EQ(s.ads->banners()[0]->size().height, 250);
  EXPECT_EQ(s.ads->banners()[1]->position(), plat::BannerPosition::TopRight);
  // Both views exist now, so these calls show them again without a request: after four calls there
  // are two loads and two shows. The standard banner differs, as it requests an ad each time.
  m().ShowMediumBanner();
  m().ShowTopRightBanner();
  frames(2);
  EXPECT_EQ(s.ads->calls().count("bannerLoad"), 2u);
  EXPECT_EQ(s.ads->calls().count("bannerShow"), 2u);
  m().HideTopRightBannerAd();
  EXPECT_FALSE(s.ads->banners()[1]->visible());
}

TEST_F(AdManager, TheCollapsibleBannerIsKeptSoItCanBeHiddenReplacedAndDestroyed) {
  plat::test::answerAds(t, *s.ads);
  facade->LoadCollapsibleBannerAd();
  frames(2);
  ASSERT_EQ(s.ads->banners().size(), 1u);
  const auto load = s.ads->calls().named("bannerLoad").at(0);
  EXPECT_EQ(load.args.back(), "collapsible=bottom");
  EXPECT_EQ(load.args[1], "bottom");
  EXPECT_TRUE(s.ads->banners()[0]->visible());
  facade->HideCollapsibleBannerAd();
  EXPECT_FALSE(s.ads->banners()[0]->visible());
  // The old view must be destroyed as part of this call, before any frame runs, or two collapsible
  // banners could be on screen together.
  facade->LoadCollapsibleBannerAd();
  EXPECT_TRUE(s.ads->banners()[0]->destroyed()) << "a new one replaces the old";
  facade->DestroyCollapsibleBannerAd();
  EXPECT_TRUE(s.ads->banners()[1]->destroyed());
  EXPECT_FALSE(m().collapsibleBannerView());
}

TEST_F(AdManager, BannerEventsAreLoggedInTheFrameAfterThemForTheStandardBanner) {
  plat::test::answerAds(t, *s.ads);
  // Turns automatic answers off, so the load stays open until the test fails it by hand and the
  // log can be checked on each frame.
  s.ads->setAutoLoad(std::nullopt);
  m().LoadBannerAd(true);
  plat::LogCapture log;
  ASSERT_EQ(s.ads->banners().size(), 1u);
  s.ads->banners()[0]->completeLoad(false);
  s.ads->flush();
  t.frame();  // the library's event
  EXPECT_FALSE(log.contains("failed to load"));
  t.frame();
  EXPECT_TRUE(log.contains("ads: banner bottom failed to load: no fill"));
}

// ---- privacy button and diagnostics -------------------------------------------------------------

TEST_F(AdManager, ThePrivacyButtonShowsTheFormOnlyWhenRequiredAndFollowsThePrivacyOptions) {
  plat::GameObject* go = t->createObject("Privacy");
  // The object stays inactive until _privacyButton is assigned, so the component does not become
  // active without its button.
  go->setActive(false);
  auto* button = go->addComponent<plat::Button>();
  auto* form = go->addComponent<Corvane::ShowConsentForm>();
  form->_privacyButton = button;
  go->setActive(true);
  t.frame();
  s.consent->setStatus(ConsentStatus::NotRequired, PrivacyOptionsStatus::NotRequired, true);
  button->press();
  frames(2);
  EXPECT_EQ(s.consent->calls().named("loadAndShowFormIfRequired").back().args[0], "not-required");
  EXPECT_FALSE(button->interactable()) << "no privacy options to offer";

  s.consent->setStatus(ConsentStatus::Required, PrivacyOptionsStatus::Required, false);
  // Changing the scripted status does not update the button by itself. This call makes it read the
  // new privacy status.
  form->UpdatePrivacyButton();
  EXPECT_TRUE(button->interactable());
  button->press();
  frames(2);
  EXPECT_TRUE(button->interactable()) << "waits for the form";
  plat::LogCapture log;
  s.consent->completeForm(plat::ConsentError{2, "form unavailable"});
  frames(2);
  EXPECT_TRUE(log.contains("form unavailable"));
  // The button follows the privacy status and not the form's result, so the player can try again
  // after a form error.
  EXPECT_TRUE(button->interactable()) << "privacy options are still required";
}

TEST_F(AdManager, ResettingConsentAsksAgainAndStopsNewRequestsUntilAnswered) {
  plat::test::answerAds(t, *s.ads);
  m().ShowPrivacyOptionsForm();
  EXPECT_EQ(s.consent->calls().count("reset"), 1u);
  EXPECT_EQ(s.consent->calls().count("requestInfoUpdate"), 2u);
  const int before = loads(AdFormat::Interstitial);
  m().LoadInterstitialAd();
  EXPECT_EQ(loads(AdFormat::Interstitial), before);
  s.consent->completeInfoUpdate(std::nullopt, ConsentStatus::NotRequired, PrivacyOptionsStatus::NotRequired);
  frames(3);
  m().LoadInterstitialAd();
  // The count rises by exactly one: the request made while consent was open was dropped, not kept
  // for later, and the new answer does not repeat the start loads.
  EXPECT_EQ(loads(AdFormat::Interstitial), before + 1);
}

TEST_F(AdManager, DiagnosticsLogTheHeldObjectsResponse) {
  plat::test::answerAds(t, *s.ads);
  // Destroying the rewarded ad and never creating a banner makes the test cover both the held and
  // the empty branch of the diagnostics.
  m().DestroyRewardAd();
  plat::LogCapture log;
  m().LogInterstitialResponseInfo();
  m().LogRewardResponseInfo();
  m().LogBannerResponseInfo();
  m().OnAppStateChanged("background");
  EXPECT_TRUE(log.contains("interstitial response: interstitial ad for unit"));
  EXPECT_TRUE(log.contains("no rewarded ad held"));
  EXPECT_TRUE(log.contains("no banner held"));
  EXPECT_TRUE(log.contains("application state background"));
}

}  // namespace
