#pragma once
// AdController: the advertisement facade every part of the game calls through
// its static `instance`. It forwards to the advertisement manager (doing
// nothing while there is none), holds the ad unit ids the manager reads, the
// values of the remote settings document, the update popup and the reward tag
// of the post-reward hook; it survives scene loads and keeps the screen awake.
// A second copy destroys itself when it is created, so the first one stays.
#include <functional>
#include <string>

#include "platform/core/Behaviour.h"

class AdController : public plat::Behaviour {
  PLAT_COMPONENT(AdController, plat::Behaviour)

 public:
  /// Where callers name the banner's place; every caller passes the bottom.
  enum class BannerPosition : int { Bottom = 0, Top = 1 };

  static inline plat::Ref<AdController> instance;  ///< the live facade

  // Values the remote settings document overwrites (defaults until it has been read).
  static inline std::string AppVersion = "false";
  static inline std::string IosAppVersion = "false";
  static inline std::string showlbbtns = "false";
  static inline std::string fbbtn = "false";
  static inline std::string _islandscape = "true";

  // Live unit ids; empty ones take the configured ids of the device services when created.
  std::string appOpenId, adMobInterstitialId, adMobRewardedInterstitialId, adMobBannerId, adMobMediumBannerId,
      adMobAdaptiveBannerId, adMobTopRightBannerId, adMobCollapsibleBannerId, adMobRewardId, nativeAdId;
  bool useTestAds = true;  ///< the manager uses the test ids below instead of the live ids
  // Test unit ids of the same formats.
  std::string appOpenTestId, adMobInterstitialTestId, adMobRewardedInterstitialTestId, adMobBannerTestId,
      adMobMediumBannerTestId, adMobAdaptiveBannerTestId, adMobTopRightBannerTestId, adMobCollapsibleBannerTestId,
      adMobRewardTestId, nativeAdTestId;
  plat::Ref<plat::GameObject> AppUpdatePopup;  ///< the update prompt
  int rewardType = 0;                          ///< tag read by the post-reward hook

  /// First-copy guard, then `instance`, kept across loads, screen never sleeps, missing ids filled.
  void awake() override;
  /// Asks the manager for an app-open ad each time the application pauses or resumes.
  void onApplicationPause(bool paused) override;

  /// Shows the rewarded ad; `action` runs at most once, on the main thread, in a frame after the reward
  /// was earned (never on an early close, a failed show, no ad ready or no manager).
  void ShowRewardAd(std::function<void()> action);
  void ShowRewardAd(int count);                   ///< stores count in rewardType, then shows with no grant
  void ShowBannerAd(bool btm);                    ///< standard banner at the bottom (true) or top, fresh request
  void ShowBannerAd(BannerPosition position) { ShowBannerAd(position == BannerPosition::Bottom); }
  void HideBannerAd();                            ///< removes the standard banner (same as DestroyBannerAd)
  void DestroyBannerAd();
  void LoadBannerAd();                            ///< a standard banner at the top, without an explicit show
  void ShowInterstitialAd();                      ///< next frame, or a reload when none is ready
  void LoadInterstitialAd();
  void LoadRewardlAd();
  void LoadMediumBannerAd();
  void ShowMediumBannerAd();
  void HideMediumBannerAd();
  void DestroyMediumBannerAd();
  void ShowTopRightBannerAd();
  void HideTopRightBannerAd();
  void LoadAdaptiveBannerAd();
  void HideAdaptiveBannerAd();
  void DestroyAdaptiveBannerAd();
  void LoadCollapsibleBannerAd();
  void HideCollapsibleBannerAd();
  void DestroyCollapsibleBannerAd();
  void ShowAppOpenAd();
  void ShowAppOpen();
  void RequestAppOpen();
  void LoadRewardedInterstitialAd();
  void ShowRewardedInterstitialAd();
  void RateUs();                                  ///< opens the game's store page
  void Updateapp();                               ///< store page, then hides the live facade's update popup
  void CloseUpdatepop();                          ///< hides the live facade's update popup
  void LoadSceneWithDelay();                      ///< loads build index 1 at once, without the overlay

  /// The store page address: the configured app-details address and the application identifier.
  static std::string StorePageAddress();
  static void registerOps(plat::OpTable<AdController>& t);
};
