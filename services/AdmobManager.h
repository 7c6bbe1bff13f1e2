#pragma once
// AdmobManager: owns the advertisement library's objects the game creates
// (one interstitial, one rewarded, one app-open and one rewarded-interstitial
// ad, and the banner views), initialises the library once per process, runs
// the consent request, decides when each ad may show and reloads after use.
// No ad is requested before the consent library allows it: the three
// full-screen loads of the start run once the library has answered its
// initialisation and consent allows ads. Only the facade AdController calls
// it; the unit ids come from that facade.
#include <chrono>
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "platform/core/Behaviour.h"
#include "platform/core/WallClock.h"
#include "platform/services/AdTypes.h"
#include "services/CallbackHandle.h"

namespace plat {
struct FullScreenAdEvents;
class BannerView;
class FullScreenAd;
class Button;
}  // namespace plat
class AdController;

namespace Corvane {

class AdmobManager : public plat::Behaviour {
  PLAT_COMPONENT(AdmobManager, plat::Behaviour)

 public:
  static constexpr std::chrono::hours TIMEOUT{4};  ///< life of a loaded app-open ad, on the wall clock

  static inline plat::Ref<AdmobManager> instance;   ///< set on the first frame; the facade tests it
  /// Library state of the process: absent = not started, false = initialising, true = done.
  static inline std::optional<bool> _isInitialized;

  plat::Ref<AdController> adController;           ///< where the unit ids and useTestAds are read
  plat::Ref<plat::Button> _privacyButton;         ///< read by nothing
  bool isInterstitialIsShowing = false;           ///< set at show, cleared 2 s after the close
  bool isRewardAdIsShowing = false;               ///< set at show, cleared 1 s after the close
  plat::WallClock::TimePoint _expireTime{};       ///< wall-clock load time of the app-open ad plus TIMEOUT

  /// The held ads and views (null when none); for diagnostics and tests.
  const std::shared_ptr<plat::FullScreenAd>& interstitialAd() const { return _interstitialAd; }
  const std::shared_ptr<plat::FullScreenAd>& rewardedAd() const { return _rewardedAd; }
  const std::shared_ptr<plat::FullScreenAd>& appOpenAd() const { return _appOpenAd; }
  const std::shared_ptr<plat::FullScreenAd>& rewardedInterstitialAd() const { return _rewardedInterstitialAd; }
  const std::shared_ptr<plat::BannerView>& bannerView() const { return _bannerView; }
  const std::shared_ptr<plat::BannerView>& collapsibleBannerView() const { return _collapsibleBannerView; }

  /// Sets `instance`, raises ad events on the main thread, initialises, then asks for consent.
  void start() override;
  /// Destroys the held ads and views.
  void onDestroy() override;
  /// Starts the library unless it is starting or started; its answer (even a failure) queues the start loads.
  void InitializeGoogleMobileAds();
  /// Forgets the stored consent and asks again as at the start.
  void ShowPrivacyOptionsForm();

  // Full-screen formats: a load first destroys the held ad of its format; without consent it requests nothing.
  void LoadInterstitialAd();
  void LoadRewardAd();
  void LoadAppOpenAd();
  void LoadRewardedInterstitialAd();
  void ShowInterstitialAd();                        ///< next frame; reloads when none is ready
  /// Shows the rewarded ad; action runs once, in the frame after the reward, then time scale 1.
  /// With none ready: time scale 1, a reload next frame, the action is dropped.
  void ShowRewardAd(std::function<void()> action);
  /// Next frame, unless another full-screen ad shows; an expired ad (4 h on the wall clock) is reloaded instead.
  void ShowAppOpenAd();
  void ShowRewardedInterstitialAd();                ///< grants nothing; not reloaded
  // A failed show clears its showing flag; a close clears it by these delayed calls.
  void DestroyInterstitialAd();
  void DestroyRewardAd();
  void DestroyAppOpenAd();
  void DestroyRewardedInterstitialAd();
  void IsInterstitialShown() { isInterstitialIsShowing = false; }
  void IsRewardShown() { isRewardAdIsShowing = false; }
  bool isInterstitialAdLoaded() const;
  bool isRewardLoaded() const;

  // Banners (btm / bottom: true = bottom, false = top). Loads request nothing without consent.
  void CreateBannerView(bool bottom);               ///< replaces the standard view
  void LoadBannerAd(bool btm);                      ///< creates the view when none, then requests an ad
  void ShowBanner(bool btm);                        ///< loads now; next frame shows it (or loads again if gone)
  void ShowBannerAd();                              ///< shows an existing view
  void HideBannerAd();                              ///< hides an existing view
  void DestroyBannerAd();                           ///< destroys and forgets the view
  void CreateMediumBannerView();
  void LoadMediumBannerAd();
  void ShowMediumBanner();                          ///< next frame: load when no view, else show
  void ShowMediumBannerAd();
  void HideMediumBannerAd();
  void DestroyMediumBannerAd();
  void CreateTopRightBannerView();
  void LoadTopRightBannerAd();
  void ShowTopRightBanner();                        ///< next frame: load when no view, else show
  void ShowTopRightBannerAd();
  void HideTopRightBannerAd();
  void DestroyTopRightBannerAd();
  void RequestAdaptiveBanner();                     ///< a new full-width adaptive view at the top, loaded
  void HideAdaptiveBanner();
  void DestroyAdaptiveBanner();
  void LoadCollapsiveBannerAd();                    ///< replaces the collapsible view at the bottom and loads it
  void HideCollapsibleBannerAd();                   ///< hides the collapsible view
  void DestroyCollapsibleBannerAd();                ///< destroys and forgets the collapsible view

  // Diagnostics: the response information of the held object (or that none is held), in the log.
  void LogInterstitialResponseInfo();
  void LogRewardResponseInfo();
  void LogBannerResponseInfo();
  void LogMediumBannerResponseInfo();
  void LogTopRightBannerResponseInfo();
  void LogResponseInfo();                           ///< the app-open ad's
  void LogResponseRewardedInterstitialInfo();
  void OnAppStateChanged(const std::string& state);  ///< logs an application state

  static void registerOps(plat::OpTable<AdmobManager>& t);

 private:
  enum class Unit { AppOpen, Interstitial, RewardedInterstitial, Banner, MediumBanner, AdaptiveBanner, TopRightBanner,
                    CollapsibleBanner, Rewarded };
  std::string unitId(Unit u) const;
  /// What the library's callbacks hold instead of the manager.
  using Handle = CallbackHandle<AdmobManager>::Link;
  Handle handle() { return life_.of(this); }
  static AdmobManager* live(const Handle& h) { return CallbackHandle<AdmobManager>::live(h); }
  /// Loads one full-screen ad into slot; onLoaded runs when it arrives (after the slot is set).
  void loadFullScreen(plat::AdFormat format, Unit u, std::shared_ptr<plat::FullScreenAd> AdmobManager::*slot,
                      std::function<void(AdmobManager&)> onLoaded);
  static void destroyHeld(std::shared_ptr<plat::FullScreenAd>& ad);
  static void destroyHeld(std::shared_ptr<plat::BannerView>& view);
  /// Runs f on this manager in the next frame, when it still exists.
  void later(std::function<void(AdmobManager&)> f);
  /// Writes a log line now or, queued, in the next frame.
  static void note(bool queued, std::string line, bool error = false);
  /// Log handlers of the paid, impression, clicked and opened events, at once or queued.
  static void logFullScreenEvents(plat::FullScreenAdEvents& e, const char* what, bool queued);
  /// Whether consent lets ads be requested now (logs the refusal of what).
  static bool adsAllowed(const char* what);
  /// The three full-screen loads of the start, once, when the library answered and consent allows.
  void startLoadsWhenAllowed();
  void registerInterstitialEvents();
  void registerRewardEvents();
  void registerAppOpenEvents();
  void registerRewardedInterstitialEvents();
  /// Banner event policy of a view: standard and top-right queued, medium at once, adaptive loads only.
  enum class BannerLogs { None, LoadsAtOnce, AllAtOnce, AllQueued };
  std::shared_ptr<plat::BannerView> createView(Unit u, const plat::BannerSize& size, plat::BannerPosition pos,
                                               BannerLogs logs);
  void requestConsent();

  std::shared_ptr<plat::FullScreenAd> _interstitialAd;
  std::shared_ptr<plat::FullScreenAd> _rewardedAd;
  std::shared_ptr<plat::FullScreenAd> _appOpenAd;
  std::shared_ptr<plat::FullScreenAd> _rewardedInterstitialAd;
  std::shared_ptr<plat::BannerView> _bannerView;
  std::shared_ptr<plat::BannerView> _mediumBannerView;
  std::shared_ptr<plat::BannerView> _adaptiveBannerView;
  std::shared_ptr<plat::BannerView> _topRightBannerView;
  std::shared_ptr<plat::BannerView> _collapsibleBannerView;
  CallbackHandle<AdmobManager> life_;
  // Grant actions of rewarded shows by show number, touched on the main thread only.
  static inline std::map<uint64_t, std::function<void()>> pendingGrants_;
  static inline uint64_t lastRewardShow_ = 0;
  bool initAnswered_ = false;    // the library answered this manager's initialisation
  bool startLoadsDone_ = false;  // the three start loads were made
};

}  // namespace Corvane
