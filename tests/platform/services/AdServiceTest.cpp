// Advertisements: where and when callbacks arrive, what loads and shows do
// under the scripted library, and the local stand-in's overlay and banners.
#include <gtest/gtest.h>

#include <thread>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/LocalAdService.h"

namespace plat {
namespace {

// A runtime with the scripted services installed.
struct ScriptedAds : ::testing::Test {
  // Members are initialised in declaration order, and each of the next three is taken from the one
  // before it. Moving this one down would leave them reading a runtime that does not exist yet.
  test::TestRuntime t;
  DeviceServices& services = t->module<DeviceServices>();
  ScriptedServiceSet s = services.useScripted();
  ScriptedAdService& ads = *s.ads;
  std::thread::id main = std::this_thread::get_id();

  // Answers reach the dispatcher, then one frame runs them.
  void deliver() {
    // The flush must come first: it waits until the worker has handled its answers. A frame run
    // before it could find nothing queued, and callbacks meant for the main thread would be
    // missed.
    s.flush();
    t.frame();
  }
  // Requests an ad, answers the request with success and returns the ad once it is delivered. It
  // works in both callback modes, since the flush covers the worker and the frame covers the main
  // thread.
  std::shared_ptr<FullScreenAd> loadOne(AdFormat f, const std::string& unit) {
    std::shared_ptr<FullScreenAd> got;
    // Capturing the local by reference holds up because deliver() runs the callback before this
    // method returns.
    ads.load(f, unit, {}, [&](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>&) { got = ad; });
    ads.completeLoad(unit, AdLoadOutcome::Loaded);
    deliver();
    return got;
  }
};

TEST_F(ScriptedAds, CallbacksComeFromTheWorkerUnlessRaisedOnTheMainThread) {
  for (bool mainThread : {false, true}) {
    ads.setRaiseEventsOnMainThread(mainThread);
    std::thread::id where;
    // Stays -1 until the callback runs, which tells a queued answer from a delivered one.
    int64_t frame = -1;
    ads.initialize([&](const std::optional<AdInitStatus>&) {
      where = std::this_thread::get_id();
      frame = t->time().frameCount;
    });
    const int64_t before = t->time().frameCount;
    ASSERT_TRUE(ads.completeInitialization(AdInitStatus{}));
    // In worker mode the callback has already run when this returns, so its results can be read
    // without a frame. In main-thread mode it is merely queued.
    s.flush();
    if (mainThread) {
      EXPECT_EQ(frame, -1) << "delivered before the next frame";
      t.frame();
      EXPECT_EQ(where, main);
      EXPECT_EQ(frame, before + 1);
    } else {
      EXPECT_EQ(where, ads.workerId());
    }
  }
  // Both passes of the loop share one log. It holds what the code under test would call, not the
  // test's own completeInitialization or flush.
  EXPECT_EQ(ads.calls().names(), (std::vector<std::string>{"setRaiseEventsOnMainThread", "initialize",
                                                           "setRaiseEventsOnMainThread", "initialize"}));
}

TEST_F(ScriptedAds, InitialisationWithoutStatusIsDeliveredAsAbsent) {
  ads.setRaiseEventsOnMainThread(true);
  // The outer optional says whether the callback came, the inner one whether it carried a status.
  // Assigning an empty status still fills the outer one.
  std::optional<std::optional<AdInitStatus>> got;
  ads.initialize([&](const std::optional<AdInitStatus>& st) { got = st; });
  ads.completeInitialization(std::nullopt);
  deliver();
  ASSERT_TRUE(got.has_value());
  EXPECT_FALSE(got->has_value());
}

TEST_F(ScriptedAds, LoadAnswersAreTheOnesTheTestChose) {
  ads.setRaiseEventsOnMainThread(true);
  // The Empty outcome delivers neither an ad nor an error, so a caller cannot take a missing error
  // as proof that it has an ad.
  struct Case {
    AdLoadOutcome outcome;
    bool ad;
    bool error;
  };
  for (const Case& c : {Case{AdLoadOutcome::Loaded, true, false}, Case{AdLoadOutcome::Error, false, true},
                        Case{AdLoadOutcome::Empty, false, false}}) {
    bool called = false, gotAd = false, gotError = false;
    AdRequest req;
    req.extras["collapsible"] = "bottom";
    ads.load(AdFormat::Interstitial, "unit-i", req, [&](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>& e) {
      called = true;
      gotAd = ad != nullptr;
      gotError = e.has_value();
    });
    // One pending load on every pass shows that the previous answer used up its request.
    EXPECT_EQ(ads.pendingLoads(), 1u);
    ads.completeLoad("unit-i", c.outcome);
    deliver();
    EXPECT_TRUE(called);
    EXPECT_EQ(gotAd, c.ad);
    EXPECT_EQ(gotError, c.error);
  }
  auto loads = ads.calls().named("load");
  ASSERT_EQ(loads.size(), 3u);
  // The log keeps format, unit and then each extra as key=value.
  EXPECT_EQ(loads[0].args, (std::vector<std::string>{"interstitial", "unit-i", "collapsible=bottom"}));
}

TEST_F(ScriptedAds, AnswerForAnotherUnitOrWithNothingPendingIsRefused) {
  LogCapture cap;
  ads.load(AdFormat::Rewarded, "unit-r", {}, [](auto, const auto&) {});
  // Answers are matched by unit name. A wrong name leaves the request pending, so the next line
  // can still complete it; after that nothing is left to answer.
  EXPECT_FALSE(ads.completeLoad("unit-x", AdLoadOutcome::Loaded));
  EXPECT_TRUE(ads.completeLoad("unit-r", AdLoadOutcome::Loaded));
  EXPECT_FALSE(ads.completeLoad("unit-r", AdLoadOutcome::Loaded));
  EXPECT_EQ(cap.count(LogLevel::Error), 2);
}

TEST_F(ScriptedAds, ShowOutcomes) {
  ads.setRaiseEventsOnMainThread(true);
  struct Case {
    AdShowOutcome outcome;
    std::vector<std::string> events;
  };
  const Case cases[] = {
      {AdShowOutcome::RewardThenClose, {"opened", "impression", "reward", "closed"}},
      {AdShowOutcome::CloseWithoutReward, {"opened", "impression", "closed"}},
      {AdShowOutcome::FailToShow, {"failed"}},
  };
  for (const Case& c : cases) {
    ads.setDefaultShowOutcome(c.outcome);
    auto ad = loadOne(AdFormat::Rewarded, "unit-r");
    ASSERT_TRUE(ad);
    std::vector<std::string> events;
    // The handlers are attached before show(). The reward is not among them: it arrives through
    // the callback given to show().
    ad->events().onOpened = [&] { events.push_back("opened"); };
    ad->events().onImpression = [&] { events.push_back("impression"); };
    ad->events().onClosed = [&] { events.push_back("closed"); };
    ad->events().onFailedToShow = [&](const AdError&) { events.push_back("failed"); };
    EXPECT_TRUE(ad->canShow());
    ad->show([&](const AdReward&) { events.push_back("reward"); });
    EXPECT_TRUE(events.empty()) << "nothing arrives inside the show call";
    // The ad counts as used from the call itself, before any event has been delivered.
    EXPECT_FALSE(ad->canShow()) << "a shown ad is not showable again";
    deliver();
    EXPECT_EQ(events, c.events);
  }
}

TEST_F(ScriptedAds, AHeldShowRewardsOnceWhenFinishedAndASecondShowFails) {
  ads.setRaiseEventsOnMainThread(true);
  // With Hold the show stays open until finishShow() supplies the outcome, so no reward has come
  // after the first delivery.
  ads.setDefaultShowOutcome(AdShowOutcome::Hold);
  auto ad = loadOne(AdFormat::Rewarded, "unit-r");
  // The test's handle on the same ad that the caller holds, used to end the show from outside.
  auto scripted = ads.lastAd(AdFormat::Rewarded);
  int rewards = 0, failures = 0;
  ad->events().onFailedToShow = [&](const AdError&) { ++failures; };
  ad->show([&](const AdReward&) { ++rewards; });
  deliver();
  EXPECT_EQ(rewards, 0);
  ASSERT_TRUE(scripted->finishShow(AdShowOutcome::RewardThenClose));
  EXPECT_FALSE(scripted->finishShow(AdShowOutcome::RewardThenClose));
  // Showing a used ad raises the failure event and never runs its reward callback, so the counts
  // end at one each.
  ad->show([&](const AdReward&) { ++rewards; });
  deliver();
  EXPECT_EQ(rewards, 1);
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(scripted->rewardsGranted(), 1);
}

TEST_F(ScriptedAds, DestroyedAdsRaiseNothingAndCanShowCanBeForcedOff) {
  auto ad = loadOne(AdFormat::Interstitial, "unit-i");
  // Overrides the answer of an ad that loaded normally, which lets a test reach the branch where a
  // loaded ad cannot be shown.
  ads.lastAd(AdFormat::Interstitial)->setCanShow(false);
  EXPECT_FALSE(ad->canShow());
  bool anything = false;
  ad->events().onFailedToShow = [&](const AdError&) { anything = true; };
  ad->destroy();
  // Showing a used ad reports a failure, but after destroy() even that event is held back.
  ad->show();
  deliver();
  EXPECT_FALSE(anything);
  EXPECT_EQ(ads.calls().count("destroy"), 1u);
}

TEST_F(ScriptedAds, BannersRecordTheirCallsAndLoadWhenAnswered) {
  ads.setRaiseEventsOnMainThread(true);
  // Drops the setRaiseEventsOnMainThread entry, so that the log compared at the end starts with
  // createBanner.
  ads.calls().clear();
  auto view = ads.createBanner("unit-b", BannerSize::mediumRectangle(), BannerPosition::BottomLeft);
  int loaded = 0, failed = 0;
  view->events().onLoaded = [&] { ++loaded; };
  view->events().onLoadFailed = [&](const AdError&) { ++failed; };
  view->load({});
  view->load({});
  EXPECT_FALSE(view->visible());
  // Each answer settles one of the two loads, the first as a failure and the second as a success.
  ads.banners().back()->completeLoad(false);
  ads.banners().back()->completeLoad(true);
  deliver();
  EXPECT_EQ(failed, 1);
  EXPECT_EQ(loaded, 1);
  // A successful load makes the banner visible by itself; show() was never called.
  EXPECT_TRUE(view->visible());
  view->hide();
  EXPECT_FALSE(view->visible());
  view->destroy();
  EXPECT_EQ(ads.calls().names(), (std::vector<std::string>{"createBanner", "bannerLoad", "bannerLoad", "bannerHide",
                                                           "bannerDestroy"}));
  EXPECT_EQ(ads.calls().all()[0].args, (std::vector<std::string>{"unit-b", "300x250", "bottom-left"}));
}

TEST(AdTypes, AnchoredAdaptiveBannerSpansTheScreenWidth) {
  // At 480 dpi one dp is 480 / 160 = 3 pixels, so 1080 pixels make 360 dp.
  BannerSize s = BannerSize::anchoredAdaptiveFullWidth(1080, 480);  // 360 dp wide
  EXPECT_EQ(s.kind, BannerKind::AnchoredAdaptive);
  EXPECT_EQ(s.width, 360);
  EXPECT_GE(s.height, 50);
  EXPECT_LE(s.height, 90);
}

// Runs against the service that is in place when nothing scripted is installed. Time passes only
// through frames, so delays are crossed by stepping the runtime.
struct LocalAds : ::testing::Test {
  test::TestRuntime t;
  DeviceServices& services = t->module<DeviceServices>();
  AdService& ads = services.ads();
  // A cast to a reference throws when the type does not match, so the tests fail at once if
  // another service is the default.
  LocalAdService& local = dynamic_cast<LocalAdService&>(ads);
};

TEST_F(LocalAds, KnownUnitsLoadAfterADelayAndUnknownOnesFail) {
  LogCapture cap;
  std::shared_ptr<FullScreenAd> ok;
  std::optional<AdError> bad;
  ads.load(AdFormat::Rewarded, services.settings().adUnits().rewarded, {},
           [&](std::shared_ptr<FullScreenAd> ad, const std::optional<AdError>&) { ok = ad; });
  ads.load(AdFormat::Rewarded, "nobody-knows", {}, [&](auto, const std::optional<AdError>& e) { bad = e; });
  // Two frames are enough for the unknown unit's error, while the known unit is still waiting out
  // its load delay.
  t.frames(2);
  EXPECT_TRUE(bad.has_value());
  EXPECT_TRUE(cap.contains("unknown ad unit"));
  EXPECT_FALSE(ok) << "a load takes a moment";
  // The extra 0.1 s steps past the configured delay instead of landing exactly on it.
  t.seconds(static_cast<float>(services.settings().localAdLoadSeconds) + 0.1f);
  ASSERT_TRUE(ok);
  EXPECT_TRUE(ok->canShow());
}

TEST_F(LocalAds, ARewardedOverlayClosesByItselfAfterGranting) {
  std::shared_ptr<FullScreenAd> ad;
  ads.load(AdFormat::Rewarded, services.settings().adUnits().rewarded, {},
           [&](std::shared_ptr<FullScreenAd> a, const auto&) { ad = a; });
  // Assumes that the configured load delay is under one second; a longer one would stop the test
  // at the next check.
  t.seconds(1);
  ASSERT_TRUE(ad);
  std::vector<std::string> events;
  ad->events().onClosed = [&] { events.push_back("closed"); };
  ad->show([&](const AdReward&) { events.push_back("reward"); });
  // The overlay is checked after one frame and must still be open then; it closes only once its
  // show time has passed.
  t.frame();
  EXPECT_EQ(local.fullScreenShowing(), AdFormat::Rewarded);
  t.seconds(static_cast<float>(services.settings().localAdShowSeconds) + 0.1f);
  // The reward must come before the close, so a game that acts on closing already knows whether
  // one was earned.
  EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
  EXPECT_FALSE(local.fullScreenShowing().has_value());
  EXPECT_FALSE(ad->canShow());
}

TEST_F(LocalAds, BannersAreVisibleStripsOnceLoadedUntilHidden) {
  auto view = ads.createBanner(services.settings().adUnits().banner, BannerSize::standard(), BannerPosition::Bottom);
  view->load({});
  EXPECT_TRUE(local.visibleBanners().empty());
  t.seconds(1);
  ASSERT_EQ(local.visibleBanners().size(), 1u);
  view->hide();
  EXPECT_TRUE(local.visibleBanners().empty());
  // Shown again so that destroy() acts on a banner that is not hidden; otherwise the list would be
  // empty already and the last check would prove nothing.
  view->show();
  view->destroy();
  EXPECT_TRUE(local.visibleBanners().empty());
}

}  // namespace
}  // namespace plat
