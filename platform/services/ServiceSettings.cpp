#include "platform/services/ServiceSettings.h"

#include <fstream>
#include <functional>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace plat {

namespace {

using Json = nlohmann::json;

template <class T>
std::function<bool(const Json&)> field(T& target) {
  return [&target](const Json& v) {
    if constexpr (std::is_same_v<T, bool>) {
      if (!v.is_boolean()) return false;
    } else if constexpr (std::is_same_v<T, std::string>) {
      if (!v.is_string()) return false;
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      if (!v.is_array()) return false;
      for (const auto& e : v)
        if (!e.is_string()) return false;
    } else {
      if (!v.is_number()) return false;
      if constexpr (std::is_unsigned_v<T>)
        if (v.get<double>() < 0) return false;
    }
    target = v.get<T>();
    return true;
  };
}

std::map<std::string, std::function<bool(const Json&)>> unitFields(AdUnitIds& u) {
  return {{"appOpen", field(u.appOpen)},
          {"interstitial", field(u.interstitial)},
          {"rewardedInterstitial", field(u.rewardedInterstitial)},
          {"banner", field(u.banner)},
          {"mediumBanner", field(u.mediumBanner)},
          {"adaptiveBanner", field(u.adaptiveBanner)},
          {"topRightBanner", field(u.topRightBanner)},
          {"collapsibleBanner", field(u.collapsibleBanner)},
          {"rewarded", field(u.rewarded)},
          {"native", field(u.native)}};
}

void apply(const std::string& where, const Json& obj, const std::map<std::string, std::function<bool(const Json&)>>& fields) {
  for (const auto& [key, value] : obj.items()) {
    auto it = fields.find(key);
    if (it == fields.end()) {
      Log::warning("service settings: unknown member '", where, key, "' ignored");
    } else if (!it->second(value)) {
      Log::error("service settings: member '", where, key, "' has the wrong type; default kept");
    }
  }
}

}  // namespace

bool AdUnitIds::contains(const std::string& id) const {
  if (id.empty()) return false;
  for (const std::string* s : {&appOpen, &interstitial, &rewardedInterstitial, &banner, &mediumBanner, &adaptiveBanner,
                               &topRightBanner, &collapsibleBanner, &rewarded, &native})
    if (*s == id) return true;
  return false;
}

AdUnitIds ServiceSettings::testUnits() {
  AdUnitIds u;
  u.appOpen = "test-app-open";
  u.interstitial = "test-interstitial";
  u.rewardedInterstitial = "test-rewarded-interstitial";
  u.banner = u.mediumBanner = u.adaptiveBanner = u.topRightBanner = u.collapsibleBanner = "test-banner";
  u.rewarded = "test-rewarded";
  u.native = "test-native";
  return u;
}

std::string ServiceSettings::remoteSettingsAddress() const {
  if (remoteSettingsAccess.empty() || remoteSettingsUrl.empty()) return remoteSettingsUrl;
  return remoteSettingsUrl + (remoteSettingsUrl.find('?') == std::string::npos ? "?" : "&") + remoteSettingsAccess;
}

ServiceSettings ServiceSettings::load(const std::string& path) {
  ServiceSettings s;
  std::ifstream in(path, std::ios::binary);
  if (!in) return s;  // no file: defaults
  std::stringstream text;
  text << in.rdbuf();
  Json doc = Json::parse(text.str(), nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::error("service settings: '", path, "' is not a JSON object; defaults kept");
    return s;
  }
  std::map<std::string, std::function<bool(const Json&)>> fields = {
      {"useTestAds", field(s.useTestAds)},
      {"consentTestDeviceId", field(s.consentTestDeviceId)},
      {"remoteSettingsUrl", field(s.remoteSettingsUrl)},
      {"remoteSettingsAccess", field(s.remoteSettingsAccess)},
      {"storeDetailsAddress", field(s.storeDetailsAddress)},
      {"developerPageAddress", field(s.developerPageAddress)},
      {"privacyPageAddress", field(s.privacyPageAddress)},
      {"facebookPageAddress", field(s.facebookPageAddress)},
      {"youtubePageAddress", field(s.youtubePageAddress)},
      {"twitterPageAddress", field(s.twitterPageAddress)},
      {"instagramPageAddress", field(s.instagramPageAddress)},
      {"leaderboardId", field(s.leaderboardId)},
      {"achievementIds", field(s.achievementIds)},
      {"httpConnectTimeout", field(s.httpConnectTimeout)},
      {"httpTotalTimeout", field(s.httpTotalTimeout)},
      {"httpMaxBodyBytes", field(s.httpMaxBodyBytes)},
      {"httpMaxRedirects", field(s.httpMaxRedirects)},
      {"openerProgram", field(s.openerProgram)},
      {"analyticsFile", field(s.analyticsFile)},
      {"localAdLoadSeconds", field(s.localAdLoadSeconds)},
      {"localAdShowSeconds", field(s.localAdShowSeconds)},
      {"localOsLevel", field(s.localOsLevel)},
      {"localPlayerName", field(s.localPlayerName)},
      {"localPlayerId", field(s.localPlayerId)},
  };
  for (auto* units : {&s.liveAdUnits, &s.testAdUnits}) {
    const char* name = units == &s.liveAdUnits ? "liveAdUnits" : "testAdUnits";
    fields[name] = [units, name](const Json& v) {
      if (!v.is_object()) return false;
      apply(std::string(name) + ".", v, unitFields(*units));
      return true;
    };
  }
  apply("", doc, fields);
  return s;
}

}  // namespace plat
