#pragma once
// AdController: the advertisement facade every part of the game calls. This
// share holds the calls of the level flow; rewarded ads, app-open ads and the
// manager behind it come with the advertisement services.
#include <string>

#include "platform/core/Behaviour.h"

class AdController : public plat::Behaviour {
  PLAT_COMPONENT(AdController, plat::Behaviour)

 public:
  enum class BannerPosition : int { Bottom = 0, Top = 1 };

  static inline plat::Ref<AdController> instance;
  static inline std::string AppVersion = "false";
  static inline std::string IosAppVersion = "false";
  static inline std::string showlbbtns = "false";
  static inline std::string fbbtn = "false";
  static inline std::string _islandscape = "true";
  int interstitialsShown = 0;      ///< interstitial requests made
  bool bannerVisible = false;      ///< the bottom banner is requested on
  BannerPosition bannerPosition = BannerPosition::Bottom;

  void awake() override;
  void HideBannerAd();
  void ShowBannerAd(BannerPosition position);
  void ShowInterstitialAd();
};
