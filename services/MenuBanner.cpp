/*
 * Passes both calls on to AdController, testing its instance each time because it may be absent.
 */
#include "services/MenuBanner.h"

#include "services/AdController.h"

void MenuBanner::show() {
  if (AdController::instance) AdController::instance->ShowBannerAd(AdController::BannerPosition::Bottom);
}

void MenuBanner::destroy() {
  if (AdController::instance) AdController::instance->HideBannerAd();
}
