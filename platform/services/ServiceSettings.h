#pragma once
// ServiceSettings: configuration of the device services (ad unit ids, consent
// test device, addresses, HTTP limits, local stand-in behaviour). Nothing
// secret lives in code: a JSON file in the data folder overrides the defaults.
#include <cstddef>
#include <string>
#include <vector>

namespace plat {

/// Ad unit ids of the ten formats the game names.
struct AdUnitIds {
  std::string appOpen;                ///< app-open ad
  std::string interstitial;           ///< interstitial
  std::string rewardedInterstitial;   ///< rewarded interstitial
  std::string banner;                 ///< standard banner
  std::string mediumBanner;           ///< medium-rectangle banner
  std::string adaptiveBanner;         ///< anchored adaptive banner
  std::string topRightBanner;         ///< top-right banner
  std::string collapsibleBanner;      ///< collapsible banner
  std::string rewarded;               ///< rewarded ad
  std::string native;                 ///< native ad (read by nothing)
  /// Whether id is one of these ten (and not empty).
  bool contains(const std::string& id) const;
};

struct ServiceSettings {
  bool useTestAds = true;                  ///< the game picks testAdUnits when set
  AdUnitIds liveAdUnits = testUnits();     ///< live ids (default: the test ids)
  AdUnitIds testAdUnits = testUnits();     ///< test ids of every format
  std::string consentTestDeviceId = "TEST-DEVICE-HASHED-ID";  ///< hashed id placed in the consent test region
  std::string remoteSettingsUrl = "https://remote-settings.example/exec";  ///< address of the remote settings document
  std::string remoteSettingsAccess = "key=REMOTE-SETTINGS-KEY";  ///< its access parameters (query string, never logged)
  std::string storeDetailsAddress = "https://store.example/details?id=";  ///< store page prefix; the app identifier follows
  std::string developerPageAddress = "https://store.example/developer?id=ScrewJam";  ///< the developer's store page
  std::string privacyPageAddress = "https://privacy.example/screw-jam";  ///< the privacy policy page
  std::string facebookPageAddress = "https://social.example/facebook/screwjam";    ///< the game's page there
  std::string youtubePageAddress = "https://social.example/youtube/screwjam";      ///< the game's channel
  std::string twitterPageAddress = "https://social.example/twitter/screwjam";      ///< the game's account
  std::string instagramPageAddress = "https://social.example/instagram/screwjam";  ///< the game's account
  std::string leaderboardId = "leaderboard-total-score";  ///< the game's leaderboard
  std::vector<std::string> achievementIds = {"achievement-0", "achievement-1", "achievement-2", "achievement-3",
                                             "achievement-4"};  ///< game-services id of each achievement, by index
  double httpConnectTimeout = 10;          ///< seconds to connect (0.001 to 600)
  double httpTotalTimeout = 30;            ///< seconds for a whole request (0.001 to 3600)
  size_t httpMaxBodyBytes = 1 << 20;       ///< larger answers fail (1 to 2^30)
  int httpMaxRedirects = 5;                ///< redirects followed (0 to 20)
  std::string openerProgram = "xdg-open";  ///< program that opens an address (searched in PATH)
  std::string analyticsFile = "analytics.jsonl";  ///< local analytics log, in the data folder
  double localAdLoadSeconds = 0.5;         ///< local ads: time a load takes (0 to 600 s)
  double localAdShowSeconds = 3;           ///< local ads: time a full-screen ad stays before it closes (0 to 600 s)
  int localOsLevel = 34;                   ///< local runtime bridge: reported OS level (1 to 1000)
  std::string localPlayerName = "Player";  ///< local sign-in: player name
  std::string localPlayerId = "local-player";  ///< local sign-in: player id

  /// Largest settings file read; a longer one is refused.
  static constexpr size_t kMaxFileBytes = 1 << 20;
  /// The neutral stand-in unit ids used as defaults.
  static AdUnitIds testUnits();
  /// Defaults overridden by the members present in the JSON file at path; a missing
  /// file gives the defaults, a bad file (too large, a folder, a NUL byte, not JSON) or a bad
  /// member (wrong type, out of range, a fraction where a whole number is needed) is logged
  /// and ignored.
  static ServiceSettings load(const std::string& path);
  /// The remote settings address with its access parameters appended.
  std::string remoteSettingsAddress() const;
  /// The unit ids the game should use now (test or live).
  const AdUnitIds& adUnits() const { return useTestAds ? testAdUnits : liveAdUnits; }
};

}  // namespace plat
