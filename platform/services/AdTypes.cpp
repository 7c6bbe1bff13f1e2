/*
 * Turns ad enums into text and derives adaptive banner sizes from a width.
 */
#include "platform/services/AdTypes.h"

#include <algorithm>

namespace plat {

const char* adFormatName(AdFormat format) {
  switch (format) {
    case AdFormat::Interstitial: return "interstitial";
    case AdFormat::Rewarded: return "rewarded";
    case AdFormat::RewardedInterstitial: return "rewarded-interstitial";
    case AdFormat::AppOpen: return "app-open";
  }
  // Reached only by a value outside the named enumerators.
  return "?";
}

const char* bannerPositionName(BannerPosition position) {
  switch (position) {
    case BannerPosition::Bottom: return "bottom";
    case BannerPosition::Top: return "top";
    case BannerPosition::BottomLeft: return "bottom-left";
    case BannerPosition::TopRight: return "top-right";
  }
  return "?";
}

BannerSize BannerSize::anchoredAdaptive(int width) {
  width = std::max(width, 1);
  // Integer arithmetic: width 400 gives 60; 320 gives 48, raised to 50; 700 gives 105, cut to 90.
  return {BannerKind::AnchoredAdaptive, width, std::clamp(width * 15 / 100, 50, 90)};
}

BannerSize BannerSize::anchoredAdaptiveFullWidth(int widthPx, float dpi) {
  // 1080 pixels at 480 dpi give scale 3, so width 360 and height 54.
  const float scale = dpi > 0 ? dpi / 160.0f : 1.0f;
  return anchoredAdaptive(static_cast<int>(static_cast<float>(widthPx) / scale));
}

}  // namespace plat
