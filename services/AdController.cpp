/*
 * Carries ad requests from the game to AdmobManager, looking the manager up again on each call, so
 * a call made before it starts or after it is gone is harmless. awake has to run first: it settles
 * which copy is the live one and fills the empty unit ids, which the manager reads whenever it
 * makes a request. Loading and showing finish later inside the manager, so a return from these
 * methods does not tell whether an ad appeared. The store page, update popup and scene methods
 * work without the manager.
 */
#include "services/AdController.h"

#include "platform/base/Log.h"
#include "platform/core/Application.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"
#include "platform/core/SceneManager.h"
#include "platform/core/Screen.h"
#include "platform/services/DeviceServices.h"
#include "services/AdmobManager.h"
#include "services/StorePage.h"

using Corvane::AdmobManager;

namespace {
// Every ad operation needs the manager; without one it does nothing.
AdmobManager* manager() { return AdmobManager::instance.get(); }

// An id that already has a value is kept, so one set before awake wins over the configured one. An
// id that is empty in both places stays empty.
void fill(std::string& id, const std::string& configured) {
  if (id.empty()) id = configured;
}
}  // namespace

void AdController::registerOps(plat::OpTable<AdController>& t) {
  using A = AdController;
  // The cast picks the bool overload; the bare name would be ambiguous beside the BannerPosition
  // overload.
  t.add("ShowBannerAd", static_cast<void (A::*)(bool)>(&A::ShowBannerAd));
  t.add("HideBannerAd", &A::HideBannerAd);
  t.add("DestroyBannerAd", &A::DestroyBannerAd);
  t.add("LoadBannerAd", &A::LoadBannerAd);
  t.add("ShowInterstitialAd", &A::ShowInterstitialAd);
  t.add("LoadInterstitialAd", &A::LoadInterstitialAd);
  t.add("LoadRewardlAd", &A::LoadRewardlAd);
  // The count overload is the one entered in the table; the overload taking a callback is left
  // out.
  t.add("ShowRewardAd", static_cast<void (A::*)(int)>(&A::ShowRewardAd));
  t.add("LoadMediumBannerAd", &A::LoadMediumBannerAd);
  t.add("ShowMediumBannerAd", &A::ShowMediumBannerAd);
  t.add("HideMediumBannerAd", &A::HideMediumBannerAd);
  t.add("DestroyMediumBannerAd", &A::DestroyMediumBannerAd);
  t.add("ShowTopRightBannerAd", &A::ShowTopRightBannerAd);
  t.add("HideTopRightBannerAd", &A::HideTopRightBannerAd);
  t.add("LoadAdaptiveBannerAd", &A::LoadAdaptiveBannerAd);
  t.add("HideAdaptiveBannerAd", &A::HideAdaptiveBannerAd);
  t.add("DestroyAdaptiveBannerAd", &A::DestroyAdaptiveBannerAd);
  t.add("LoadCollapsibleBannerAd", &A::LoadCollapsibleBannerAd);
  t.add("HideCollapsibleBannerAd", &A::HideCollapsibleBannerAd);
  t.add("DestroyCollapsibleBannerAd", &A::DestroyCollapsibleBannerAd);
  t.add("ShowAppOpenAd", &A::ShowAppOpenAd);
  t.add("ShowAppOpen", &A::ShowAppOpen);
  t.add("RequestAppOpen", &A::RequestAppOpen);
  t.add("LoadRewardedInterstitialAd", &A::LoadRewardedInterstitialAd);
  t.add("ShowRewardedInterstitialAd", &A::ShowRewardedInterstitialAd);
  t.add("RateUs", &A::RateUs);
  t.add("Updateapp", &A::Updateapp);
  t.add("CloseUpdatepop", &A::CloseUpdatepop);
  t.add("LoadSceneWithDelay", &A::LoadSceneWithDelay);
}

void AdController::awake() {
  // Comparing with this keeps a repeated awake on the live copy from destroying it. The return is
  // needed so that a duplicate does not go on to replace instance.
  if (instance && instance.get() != this) {  // the first live facade stays
    gameObject().runtime().destroy(&gameObject());
    return;
  }
  instance = this;
  gameObject().runtime().dontDestroyOnLoad(&gameObject());
  plat::Screen::setSleepTimeout(plat::Screen::kNeverSleep);
  const plat::ServiceSettings& s = plat::DeviceServices::current().settings();
  const plat::AdUnitIds& live = s.liveAdUnits;
  const plat::AdUnitIds& test = s.testAdUnits;
  // Live and test ids are both filled whatever useTestAds says, because the manager reads that
  // flag at each request; it can change later without another awake.
  fill(appOpenId, live.appOpen);
  fill(adMobInterstitialId, live.interstitial);
  fill(adMobRewardedInterstitialId, live.rewardedInterstitial);
  fill(adMobBannerId, live.banner);
  fill(adMobMediumBannerId, live.mediumBanner);
  fill(adMobAdaptiveBannerId, live.adaptiveBanner);
  fill(adMobTopRightBannerId, live.topRightBanner);
  fill(adMobCollapsibleBannerId, live.collapsibleBanner);
  fill(adMobRewardId, live.rewarded);
  fill(nativeAdId, live.native);
  fill(appOpenTestId, test.appOpen);
  fill(adMobInterstitialTestId, test.interstitial);
  fill(adMobRewardedInterstitialTestId, test.rewardedInterstitial);
  fill(adMobBannerTestId, test.banner);
  fill(adMobMediumBannerTestId, test.mediumBanner);
  fill(adMobAdaptiveBannerTestId, test.adaptiveBanner);
  fill(adMobTopRightBannerTestId, test.topRightBanner);
  fill(adMobCollapsibleBannerTestId, test.collapsibleBanner);
  fill(adMobRewardTestId, test.rewarded);
  fill(nativeAdTestId, test.native);
}

void AdController::onApplicationPause(bool paused) {
  plat::Log::info("AdController: application ", paused ? "paused" : "resumed");
  // Called for pausing and resuming alike. The manager does the filtering: it shows nothing while
  // its interstitial or rewarded flag is set, or when it holds no fresh app-open ad.
  ShowAppOpenAd();
}

void AdController::ShowRewardAd(std::function<void()> action) {
  if (auto* m = manager()) m->ShowRewardAd(std::move(action));
}

void AdController::ShowRewardAd(int count) {
  // Tested before the store, so rewardType keeps its old tag when there is no manager.
  if (!manager()) return;
  // Set before the show because the post-reward hook is called in a later frame. The tag is stored
  // even if no rewarded ad turns out to be ready.
  rewardType = count;
  // An empty function registers no grant, yet an earned reward still reaches CallBackVideoWatched.
  manager()->ShowRewardAd({});
}

void AdController::ShowBannerAd(bool btm) {
  // ShowBanner also requests an ad and creates the view if needed; the manager's ShowBannerAd does
  // nothing without a view.
  if (auto* m = manager()) m->ShowBanner(btm);
}
// The view is destroyed rather than hidden, so the next show builds a new one and may use the
// other position.
void AdController::HideBannerAd() { DestroyBannerAd(); }
void AdController::DestroyBannerAd() {
  if (auto* m = manager()) m->DestroyBannerAd();
}
void AdController::LoadBannerAd() {
  // False means the top, but it counts only when a view has to be created: after
  // ShowBannerAd(true) the held bottom view is reloaded where it is.
  if (auto* m = manager()) m->LoadBannerAd(false);
}
void AdController::ShowInterstitialAd() {
  if (auto* m = manager()) m->ShowInterstitialAd();
}
void AdController::LoadInterstitialAd() {
  if (auto* m = manager()) m->LoadInterstitialAd();
}
void AdController::LoadRewardlAd() {
  if (auto* m = manager()) m->LoadRewardAd();
}
void AdController::LoadMediumBannerAd() {
  if (auto* m = manager()) m->LoadMediumBannerAd();
}
void AdController::ShowMediumBannerAd() {
  if (auto* m = manager()) m->ShowMediumBanner();
}
void AdController::HideMediumBannerAd() {
  if (auto* m = manager()) m->HideMediumBannerAd();
}
void AdController::DestroyMediumBannerAd() {
  if (auto* m = manager()) m->DestroyMediumBannerAd();
}
void AdController::ShowTopRightBannerAd() {
  if (auto* m = manager()) m->ShowTopRightBanner();
}
void AdController::HideTopRightBannerAd() {
  if (auto* m = manager()) m->HideTopRightBannerAd();
}
void AdController::LoadAdaptiveBannerAd() {
  if (auto* m = manager()) m->RequestAdaptiveBanner();
}
void AdController::HideAdaptiveBannerAd() {
  if (auto* m = manager()) m->HideAdaptiveBanner();
}
void AdController::DestroyAdaptiveBannerAd() {
  if (auto* m = manager()) m->DestroyAdaptiveBanner();
}
void AdController::LoadCollapsibleBannerAd() {
  if (auto* m = manager()) m->LoadCollapsiveBannerAd();
}
void AdController::HideCollapsibleBannerAd() {
  if (auto* m = manager()) m->HideCollapsibleBannerAd();
}
void AdController::DestroyCollapsibleBannerAd() {
  if (auto* m = manager()) m->DestroyCollapsibleBannerAd();
}
void AdController::ShowAppOpenAd() {
  if (auto* m = manager()) m->ShowAppOpenAd();
}
void AdController::ShowAppOpen() { ShowAppOpenAd(); }
void AdController::RequestAppOpen() {
  if (auto* m = manager()) m->LoadAppOpenAd();
}
void AdController::LoadRewardedInterstitialAd() {
  // The manager's start loads leave this format out and closing such an ad does not reload it, so
  // a load has to be requested before each show.
  if (auto* m = manager()) m->LoadRewardedInterstitialAd();
}
void AdController::ShowRewardedInterstitialAd() {
  if (auto* m = manager()) m->ShowRewardedInterstitialAd();
}

std::string AdController::StorePageAddress() { return StorePage::address(); }

void AdController::RateUs() { plat::Application::openUrl(StorePageAddress()); }

void AdController::Updateapp() {
  plat::Application::openUrl(StorePageAddress());
  CloseUpdatepop();
}

void AdController::CloseUpdatepop() {
  // Goes through instance rather than this, so a call on another copy still hides the live one's
  // popup.
  if (instance && instance->AppUpdatePopup) instance->AppUpdatePopup->setActive(false);
}

void AdController::LoadSceneWithDelay() {
  if (!gameObject().runtime().scenes().load(1)) plat::Log::error("AdController: no scene of build index 1");
}
