#include "services/AdController.h"

#include "platform/base/Log.h"
#include "platform/core/GameObject.h"
#include "platform/core/Runtime.h"

void AdController::awake() {
  instance = this;
  gameObject().runtime().dontDestroyOnLoad(&gameObject());
}

void AdController::HideBannerAd() { bannerVisible = false; }

void AdController::ShowBannerAd(BannerPosition position) {
  bannerVisible = true;
  bannerPosition = position;
}

void AdController::ShowInterstitialAd() {
  ++interstitialsShown;
  plat::Log::info("AdController: interstitial requested");
}
