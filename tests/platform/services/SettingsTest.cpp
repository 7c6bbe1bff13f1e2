// Service settings: defaults, overrides from the data folder's file, bad files.
#include <gtest/gtest.h>

#include <fstream>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/services/DeviceServices.h"

namespace plat {
namespace {

TEST(ServiceSettings, DefaultsNameEveryAdUnitAndTestAdsAreOn) {
  ServiceSettings s;
  EXPECT_TRUE(s.useTestAds);
  for (const std::string* id : {&s.testAdUnits.appOpen, &s.testAdUnits.interstitial, &s.testAdUnits.rewarded,
                                &s.testAdUnits.rewardedInterstitial, &s.testAdUnits.banner,
                                &s.testAdUnits.collapsibleBanner})
    EXPECT_FALSE(id->empty());
  EXPECT_EQ(s.adUnits().rewarded, s.testAdUnits.rewarded);
}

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
  EXPECT_EQ(s.liveAdUnits.interstitial, ServiceSettings().liveAdUnits.interstitial);
  EXPECT_EQ(s.remoteSettingsUrl, "https://settings.example/doc?key=abc");
  EXPECT_DOUBLE_EQ(s.httpTotalTimeout, 2.5);
  EXPECT_EQ(s.httpMaxBodyBytes, ServiceSettings().httpMaxBodyBytes);
  EXPECT_EQ(s.openerProgram, "xdg-open");
  EXPECT_EQ(s.remoteSettingsAddress(), "https://settings.example/doc?key=abc&token=t1");
  EXPECT_EQ(s.achievementIds, (std::vector<std::string>{"a", "b"}));
  EXPECT_EQ(s.instagramPageAddress, "https://i.example/me");
  EXPECT_EQ(s.leaderboardId, ServiceSettings().leaderboardId);
  EXPECT_TRUE(cap.contains("liveAdUnits.bogus"));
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

}  // namespace
}  // namespace plat
