#pragma once
// Plain values exchanged with the advertisement library: formats, requests,
// results, rewards, paid values, banner sizes and positions, event slots.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <vector>

namespace plat {

/// Full-screen ad formats.
enum class AdFormat { Interstitial, Rewarded, RewardedInterstitial, AppOpen };
/// Name of a format, for messages and records.
const char* adFormatName(AdFormat format);

/// Why a load or a show failed.
struct AdError {
  int code = 0;         ///< library error code
  std::string message;  ///< readable cause
};

/// Revenue reported for one impression.
struct AdValue {
  int64_t valueMicros = 0;   ///< value in millionths of the currency unit
  std::string currencyCode;  ///< ISO currency code
  int precision = 0;         ///< how exact the value is (library's scale)
};

/// What the player earned by watching a rewarded ad.
struct AdReward {
  std::string type;   ///< reward type configured for the unit
  double amount = 0;  ///< reward amount
};

/// One ad request: no targeting; extras carry options such as collapsible placement.
struct AdRequest {
  std::map<std::string, std::string> extras;  ///< extra request parameters
};

/// State of one mediation adapter after initialisation.
struct AdAdapterStatus {
  std::string name;         ///< adapter class name
  bool ready = false;       ///< whether it initialised
  std::string description;  ///< library's description
};

/// Result of the library's initialisation.
struct AdInitStatus {
  std::vector<AdAdapterStatus> adapters;  ///< every adapter, in the library's order
};

/// Banner kinds.
enum class BannerKind { Standard, MediumRectangle, AnchoredAdaptive };

/// Size of a banner in density-independent pixels.
struct BannerSize {
  BannerKind kind = BannerKind::Standard;  ///< kind
  int width = 320;                         ///< width
  int height = 50;                         ///< height
  /// 320x50.
  static BannerSize standard() { return {BannerKind::Standard, 320, 50}; }
  /// 300x250.
  static BannerSize mediumRectangle() { return {BannerKind::MediumRectangle, 300, 250}; }
  /// Anchored adaptive banner for a width (the height follows the width, 50 to 90).
  static BannerSize anchoredAdaptive(int width);
  /// Anchored adaptive banner at the full width of a screen of widthPx pixels and dpi.
  static BannerSize anchoredAdaptiveFullWidth(int widthPx, float dpi);
};

/// Where a banner sits on the screen.
enum class BannerPosition { Bottom, Top, BottomLeft, TopRight };
/// Name of a position, for messages and records.
const char* bannerPositionName(BannerPosition position);

/// Event slots of a full-screen ad; each is optional.
struct FullScreenAdEvents {
  std::function<void(const AdValue&)> onPaid;          ///< revenue for an impression
  std::function<void()> onImpression;                  ///< impression recorded
  std::function<void()> onClicked;                     ///< player clicked the ad
  std::function<void()> onOpened;                      ///< full-screen content opened
  std::function<void()> onClosed;                      ///< full-screen content closed
  std::function<void(const AdError&)> onFailedToShow;  ///< the show failed
};

/// Event slots of a banner view; each is optional.
struct BannerEvents {
  std::function<void()> onLoaded;                     ///< an ad loaded into the view
  std::function<void(const AdError&)> onLoadFailed;   ///< the load failed
  std::function<void(const AdValue&)> onPaid;         ///< revenue for an impression
  std::function<void()> onImpression;                 ///< impression recorded
  std::function<void()> onClicked;                    ///< player clicked the banner
  std::function<void()> onOpened;                     ///< full-screen content opened from the banner
  std::function<void()> onClosed;                     ///< that content closed
};

}  // namespace plat
