/*
 * Builds the settings by laying a JSON file over the compiled defaults. A table maps each member
 * name to a small reader bound by reference to its destination, and one routine walks the parsed
 * object and calls the matching reader. The two ad unit groups use the same routine one level
 * down. A refused file or member leaves the defaults in place and is logged, so loading still
 * returns a complete settings object.
 */
#include "platform/services/ServiceSettings.h"

#include <cmath>
#include <functional>
#include <iomanip>
#include <map>
#include <sstream>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"
#include "platform/base/TextFile.h"
#include "platform/services/JsonNode.h"

namespace plat {

namespace {

using Json = nlohmann::json;

// A member's reader: stores a good value and returns "", else returns why it was refused.
using Field = std::function<std::string(const Json&)>;

// The returned reader holds a reference to target, so it must not be called after target is gone.
// The type is tested before the conversion because get() throws on a mismatch.
template <class T>
Field field(T& target) {
  return [&target](const Json& v) -> std::string {
    if constexpr (std::is_same_v<T, bool>) {
      if (!v.is_boolean()) return "has the wrong type";
    } else if constexpr (std::is_same_v<T, std::vector<std::string>>) {
      if (!v.is_array()) return "has the wrong type";
      // Elements are tested before anything is stored, so a list such as ["a", 5] is refused as a
      // whole and the old list stays. An empty array passes and empties the list.
      for (const auto& e : v)
        if (!e.is_string()) return "has the wrong type";
    } else {
      if (!v.is_string()) return "has the wrong type";
    }
    target = v.get<T>();
    return {};
  };
}

// A number within [lo, hi]; whole numbers only for integer targets. The range is checked
// on the number as written, before any conversion.
template <class T>
Field number(T& target, double lo, double hi) {
  return [&target, lo, hi](const Json& v) -> std::string {
    constexpr bool whole = std::is_integral_v<T>;
    const auto range = [&] {
      std::ostringstream s;
      // Twelve digits keep the largest bound readable: 2^30 prints as 1073741824, where the
      // stream's default of six digits would give 1.07374e+09.
      s << std::setprecision(12) << (whole ? "must be a whole number from " : "must be a number from ") << lo
        << " to " << hi;
      return s.str();
    };
    if (!v.is_number()) return "has the wrong type";
    const double d = v.get<double>();
    if (!std::isfinite(d) || d < lo || d > hi) return range();
    // A whole value written as a fraction is accepted for an integer target: 5.0 stores 5, while
    // 5.5 is refused.
    if (whole && !v.is_number_integer() && std::trunc(d) != d) return range();
    // The range test has to come first, since converting a double that does not fit the target
    // integer is undefined.
    target = static_cast<T>(d);
    return {};
  };
}

std::map<std::string, Field> unitFields(AdUnitIds& u) {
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

// Members are handled independently, so one bad value does not stop the rest. The messages give
// the member's name and the reason but not its value, which keeps the access parameters out of the
// log. The prefix in where makes a nested name read as 'liveAdUnits.banner'.
void apply(const std::string& where, const Json& obj, const std::map<std::string, Field>& fields) {
  for (const auto& [key, value] : obj.items()) {
    auto it = fields.find(key);
    if (it == fields.end()) {
      Log::warning("service settings: unknown member '", where, key, "' ignored");
    } else if (const std::string why = it->second(value); !why.empty()) {
      Log::error("service settings: member '", where, key, "' ", why, "; default kept");
    }
  }
}

}  // namespace

bool AdUnitIds::contains(const std::string& id) const {
  // Without this test an empty id would match any format whose unit id is unset.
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
  // Five banner formats share one id, so an id alone does not tell which of them it belongs to.
  u.banner = u.mediumBanner = u.adaptiveBanner = u.topRightBanner = u.collapsibleBanner = "test-banner";
  u.rewarded = "test-rewarded";
  u.native = "test-native";
  return u;
}

std::string ServiceSettings::remoteSettingsAddress() const {
  // With no base address the result stays empty, rather than becoming a bare query string.
  if (remoteSettingsAccess.empty() || remoteSettingsUrl.empty()) return remoteSettingsUrl;
  // The parameters join an existing query with '&' or start one with '?': "exec" plus "a=1" gives
  // "exec?a=1", and "exec?b=2" gives "exec?b=2&a=1".
  return remoteSettingsUrl + (remoteSettingsUrl.find('?') == std::string::npos ? "?" : "&") + remoteSettingsAccess;
}

ServiceSettings ServiceSettings::load(const std::string& path) {
  ServiceSettings s;
  std::string text, error;
  const TextFile::Result read = TextFile::read(path, text, error, kMaxFileBytes);
  if (read == TextFile::Result::Missing) return s;  // no file: defaults
  if (read != TextFile::Result::Ok) {
    Log::error("service settings: ", error, "; defaults kept");
    return s;
  }
  if (const std::string why = JsonNode::refusal(text); !why.empty()) {
    Log::error("service settings: '", path, "' is refused: ", why, "; defaults kept");
    return s;
  }
  // With exceptions turned off, a syntax error comes back as a discarded value, which the next
  // test catches.
  Json doc = Json::parse(text, nullptr, false);
  if (doc.is_discarded() || !doc.is_object()) {
    Log::error("service settings: '", path, "' is not a JSON object; defaults kept");
    return s;
  }
  // These readers write straight into s, so the table is only usable while s is alive. A new
  // setting needs an entry here, or its name in the file is reported as unknown.
  std::map<std::string, Field> fields = {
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
      {"httpConnectTimeout", number(s.httpConnectTimeout, 0.001, 600)},
      {"httpTotalTimeout", number(s.httpTotalTimeout, 0.001, 3600)},
      {"httpMaxBodyBytes", number(s.httpMaxBodyBytes, 1, 1 << 30)},
      {"httpMaxRedirects", number(s.httpMaxRedirects, 0, 20)},
      {"openerProgram", field(s.openerProgram)},
      {"analyticsFile", field(s.analyticsFile)},
      {"localAdLoadSeconds", number(s.localAdLoadSeconds, 0, 600)},
      {"localAdShowSeconds", number(s.localAdShowSeconds, 0, 600)},
      {"localOsLevel", number(s.localOsLevel, 1, 1000)},
      {"localPlayerName", field(s.localPlayerName)},
      {"localPlayerId", field(s.localPlayerId)},
  };
  for (auto* units : {&s.liveAdUnits, &s.testAdUnits}) {
    const char* name = units == &s.liveAdUnits ? "liveAdUnits" : "testAdUnits";
    // The pointers are captured by value because the loop variables change on each pass.
    fields[name] = [units, name](const Json& v) -> std::string {
      if (!v.is_object()) return "has the wrong type";
      apply(std::string(name) + ".", v, unitFields(*units));
      // Errors inside the group were already logged by the nested apply, so success is returned to
      // avoid a second message. Ids missing from the group keep their test defaults.
      return {};
    };
  }
  apply("", doc, fields);
  return s;
}

}  // namespace plat
