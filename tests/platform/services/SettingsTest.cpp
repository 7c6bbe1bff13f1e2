// Service settings: defaults, overrides from the data folder's file, numbers
// outside their ranges, bad, oversized and NUL-holding files.
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/services/DeviceServices.h"

namespace plat {
namespace {

// Loads service settings from small files written into a test runtime's data folder and checks
// both the values and the log messages that result. Two tests go through DeviceServices, which
// finds its file by a fixed name; the number and refusal tests call ServiceSettings::load with a
// path of their own. A default-constructed ServiceSettings gives the value to expect where an
// entry must be refused. The file has to be complete before the settings are asked for, and the
// LogCapture must already exist by then, or the messages are missed.
TEST(ServiceSettings, DefaultsNameEveryAdUnitAndTestAdsAreOn) {
  ServiceSettings s;
  EXPECT_TRUE(s.useTestAds);
  for (const std::string* id : {&s.testAdUnits.appOpen, &s.testAdUnits.interstitial, &s.testAdUnits.rewarded,
                                &s.testAdUnits.rewardedInterstitial, &s.testAdUnits.banner,
                                &s.testAdUnits.collapsibleBanner})
    EXPECT_FALSE(id->empty());
  EXPECT_EQ(s.adUnits().rewarded, s.testAdUnits.rewarded);
}

// Mixes good and bad members in one file to show that they are judged one by one: a refused entry
// keeps its own default and does not stop those after it from being read.
TEST(ServiceSettings, TheDataFolderFileOverridesWhatItNames) {
  test::TestRuntime t;
  std::ofstream(t.dataDir() + "/" + DeviceServices::kSettingsFile) << R"({
    "useTestAds": false,
    "liveAdUnits": {"rewarded": "live-rewarded", "bogus": "x"},
    "remoteSettingsUrl": "https://settings.example/doc?key=abc",
    "httpTotalTimeout": 2.5,
    "httpMaxBodyBytes": -4,
    "openerProgram": 7,
    "remoteSettingsAccess": "token=t1",
    "instagramPageAddress": "https://i.example/me",
    "achievementIds": ["a", "b"],
    "leaderboardId": ["not", "a", "string"]
  })";
  LogCapture cap;
  const ServiceSettings& s = t->module<DeviceServices>().settings();
  EXPECT_FALSE(s.useTestAds);
  EXPECT_EQ(s.adUnits().rewarded, "live-rewarded");
  // The nested object is merged too: naming just "rewarded" leaves the interstitial unit at its
  // default.
  EXPECT_EQ(s.liveAdUnits.interstitial, ServiceSettings().liveAdUnits.interstitial);
  EXPECT_EQ(s.remoteSettingsUrl, "https://settings.example/doc?key=abc");
  EXPECT_DOUBLE_EQ(s.httpTotalTimeout, 2.5);
  EXPECT_EQ(s.httpMaxBodyBytes, ServiceSettings().httpMaxBodyBytes);
  EXPECT_EQ(s.openerProgram, "xdg-open");
  // The address already holds a query, so the access text is joined with '&'. The plain settings
  // below have none and get '?', and an empty access text adds no separator at all.
  EXPECT_EQ(s.remoteSettingsAddress(), "https://settings.example/doc?key=abc&token=t1");
  EXPECT_EQ(s.achievementIds, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(s.instagramPageAddress, "https://i.example/me");
  EXPECT_EQ(s.leaderboardId, ServiceSettings().leaderboardId);
  EXPECT_TRUE(cap.contains("liveAdUnits.bogus"));
  // The three are -4 for httpMaxBodyBytes, 7 for openerProgram and the array for leaderboardId.
  // The unknown "bogus" is logged as well, but below Error, so it must not raise this count.
  EXPECT_EQ(cap.count(LogLevel::Error), 3);  // the three wrongly typed members
  ServiceSettings plain;
  plain.remoteSettingsUrl = "https://h.example/doc";
  EXPECT_EQ(plain.remoteSettingsAddress(), "https://h.example/doc?key=REMOTE-SETTINGS-KEY");
  plain.remoteSettingsAccess.clear();
  EXPECT_EQ(plain.remoteSettingsAddress(), "https://h.example/doc");
}

TEST(ServiceSettings, AnUnreadableFileKeepsTheDefaults) {
  test::TestRuntime t;
  std::ofstream(t.dataDir() + "/" + DeviceServices::kSettingsFile) << "{ not json";
  LogCapture cap;
  EXPECT_EQ(t->module<DeviceServices>().settings().openerProgram, "xdg-open");
  EXPECT_TRUE(cap.contains("not a JSON object"));
}

// The number is kept as text because spelling matters here: "3" and "3.0" are separate cases, and
// 18446744073709551615 has to reach the parser digit by digit.
struct NumberCase {
  const char* member;
  const char* written;  // the value as the file writes it
  double want;          // the value read; NAN: the default is kept with a logged error
};

// Reads a member by its name in the file and widens it to double, so that one table can cover
// whole and fractional members. A name missing from the map makes at() throw std::out_of_range, so
// a new member in the cases needs an entry here as well.
double memberValue(const ServiceSettings& s, const std::string& member) {
  const std::map<std::string, std::function<double(const ServiceSettings&)>> read = {
      {"httpConnectTimeout", [](const ServiceSettings& x) { return x.httpConnectTimeout; }},
      {"httpTotalTimeout", [](const ServiceSettings& x) { return x.httpTotalTimeout; }},
      {"httpMaxBodyBytes", [](const ServiceSettings& x) { return static_cast<double>(x.httpMaxBodyBytes); }},
      {"httpMaxRedirects", [](const ServiceSettings& x) { return x.httpMaxRedirects; }},
      {"localAdLoadSeconds", [](const ServiceSettings& x) { return x.localAdLoadSeconds; }},
      {"localAdShowSeconds", [](const ServiceSettings& x) { return x.localAdShowSeconds; }},
      {"localOsLevel", [](const ServiceSettings& x) { return x.localOsLevel; }},
  };
  return read.at(member)(s);
}

// The lower bound differs by member: 0 is accepted for localAdLoadSeconds but refused for
// httpTotalTimeout and httpMaxBodyBytes. Whole-number members accept "3.0" as 3 and refuse "2.5"
// instead of rounding it.
TEST(ServiceSettings, ANumberOutsideItsRangeOrNotWholeKeepsTheDefault) {
  const NumberCase cases[] = {
      {"httpTotalTimeout", "12.5", 12.5},
      {"httpTotalTimeout", "1e300", NAN},  // would remove the timeout
      {"httpTotalTimeout", "0", NAN},
      {"httpConnectTimeout", "-3", NAN},
      {"httpConnectTimeout", "0.25", 0.25},
      {"httpMaxRedirects", "-1", NAN},  // would mean unlimited
      {"httpMaxRedirects", "2.5", NAN},
      {"httpMaxRedirects", "3", 3},
      {"httpMaxRedirects", "3.0", 3},
      {"httpMaxBodyBytes", "1e300", NAN},
      {"httpMaxBodyBytes", "1e19", NAN},
      {"httpMaxBodyBytes", "18446744073709551615", NAN},
      {"httpMaxBodyBytes", "0", NAN},
      {"httpMaxBodyBytes", "2048", 2048},
      {"localAdShowSeconds", "-1", NAN},
      {"localAdLoadSeconds", "0", 0},
      {"localOsLevel", "1e10", NAN},
      {"localOsLevel", "33.5", NAN},
      {"localOsLevel", "30", 30},
  };
  test::TestRuntime t;
  const std::string path = t.dataDir() + "/numbers.json";
  for (const NumberCase& c : cases) {
    SCOPED_TRACE(std::string(c.member) + " = " + c.written);
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // load() opens the file. Truncating keeps the previous case's text out.
    std::ofstream(path, std::ios::trunc) << "{\"" << c.member << "\": " << c.written << "}";
    LogCapture cap;
    const ServiceSettings s = ServiceSettings::load(path);
    // NAN compares unequal even to itself, so the marker for "default kept" has to be tested with
    // isnan.
    if (std::isnan(c.want)) {
      EXPECT_EQ(memberValue(s, c.member), memberValue(ServiceSettings(), c.member));
      EXPECT_EQ(cap.count(LogLevel::Error), 1);
      EXPECT_TRUE(cap.contains(std::string("'") + c.member + "' must be a")) << cap.lines().size();
    } else {
      EXPECT_EQ(memberValue(s, c.member), c.want);
      EXPECT_TRUE(cap.lines().empty());
    }
  }
}

// The tooLarge and nulByte files set openerProgram to "x", so finding "xdg-open" afterwards shows
// that nothing was taken from the part before the problem.
TEST(ServiceSettings, AFileTooLargeAFolderOrANulByteIsRefusedWhole) {
  using namespace std::string_literals;
  test::TestRuntime t;
  const std::string path = t.dataDir() + "/refused.json";
  struct Case {
    const char* name;
    std::function<void()> make;
    const char* message;
  };
  const Case cases[] = {
      {"tooLarge",
       [&] {
         // The padding alone is kMaxFileBytes long, so the text around it pushes the file over the
         // limit.
         std::ofstream(path, std::ios::trunc)
             << "{\"openerProgram\": \"x\"," << std::string(ServiceSettings::kMaxFileBytes, ' ') << "}";
       },
       "larger than"},
      {"folder", [&] { std::filesystem::create_directory(path); }, "is a folder"},
      {"nulByte",
       [&] {
         // The s suffix makes this a std::string that keeps its full length. As a plain literal it
         // would be written just up to the NUL, and the case would test an ordinary file.
         std::ofstream(path, std::ios::binary | std::ios::trunc)
             << "{\"openerProgram\": \"x\"}\0{\"useTestAds\": false}"s;
       },
       "NUL byte"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The folder case leaves a directory at this path, and a stream could not open it for writing
    // in the next case.
    std::filesystem::remove_all(path);
    c.make();
    LogCapture cap;
    const ServiceSettings s = ServiceSettings::load(path);
    EXPECT_EQ(s.openerProgram, "xdg-open");
    EXPECT_TRUE(s.useTestAds);
    EXPECT_TRUE(cap.contains(c.message)) << (cap.lines().empty() ? "" : cap.lines()[0].text);
  }
}

}  // namespace
}  // namespace plat
