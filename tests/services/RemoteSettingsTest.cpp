// Remote settings document: its values, the text of JSON booleans, a missing
// record, error statuses and unreadable documents (nothing is read), the
// update prompt for strictly newer versions only, one read per launch, and a
// real HTTP server that answers, stays silent, sends too much or garbage.
#include <gtest/gtest.h>

#include "ServicesFixture.h"
#include "TinyServer.h"
#include "platform/base/LogCapture.h"
#include "platform/core/SceneManager.h"
#include "services/JsonReader.h"

namespace services_test {
namespace {

using plat::HttpReply;

// The query carries a marker word, which lets the failure test search the captured log for access
// parameters.
const char* kUrl = "https://remote.example/exec?key=SECRET";

// Runs one reader against a scripted HTTP reply and leaves the result in AdController's statics
// and in the popup. popup and reader are set anew by each makeReader(), so after t.restart() a
// test has to call it again before using them.
struct RemoteSettings : ServicesFixture {
  plat::GameObject* popup = nullptr;
  JsonReader* reader = nullptr;

  // A reader in a scene with an inactive update popup; the build is version 1.0.
  void makeReader() {
    popup = object("UpdatePopup");
    popup->setActive(false);
    plat::GameObject* go = object("JsonReader");
    // The reader must have its address and popup before it starts, since it sends its request
    // without being asked. It is therefore wired while inactive.
    go->setActive(false);
    reader = go->addComponent<JsonReader>();
    reader->Json_MGameUrl = kUrl;
    reader->AppUpdatePopup = popup;
    go->setActive(true);
  }
  void run(const HttpReply& reply) {
    // The reply is registered before the reader exists, so the request finds it whenever it goes
    // out. The four deliveries then leave time for the answer to be read.
    s.http->setReply(kUrl, reply);
    makeReader();
    deliver(4);
  }
};

// Wraps records into the document's only list; doc("") gives a valid document with an empty list,
// which is not a failure.
std::string doc(const std::string& records) { return R"({"Sheet1":[)" + records + "]}"; }
// jsonValue is inserted as raw JSON, so a text needs its own quotes: "\"true\"" makes a string,
// while "true" makes a JSON boolean.
std::string rec(const std::string& key, const std::string& jsonValue) {
  return R"({"mkey":")" + key + R"(","mvalues":)" + jsonValue + "}";
}

TEST_F(RemoteSettings, RecordsSetTheStaticsAndANewerVersionOpensThePopup) {
  // A JSON true becomes "True", while a string keeps its own spelling, including the blank in "1.0
  // ". A key without a record keeps its default "false". The popup is decided from the final
  // value: in "lastWins" 2.0 is followed by 1.0, so nothing opens.
  struct Case {
    const char* name;
    std::string body;
    const char* appVersion;
    const char* fbbtn;
    bool popup;
  } cases[] = {
      {"sameVersion", doc(rec("AppVersion", "\"1.0\"") + "," + rec("fbbtn", "\"true\"")), "1.0", "true", false},
      {"jsonBoolean", doc(rec("fbbtn", "true")), "false", "True", false},
      {"newer", doc(rec("AppVersion", "\"1.1\"")), "1.1", "false", true},
      {"newerPatch", doc(rec("AppVersion", "\"1.0.1\"")), "1.0.1", "false", true},
      {"numericNotText", doc(rec("AppVersion", "\"1.10\"")), "1.10", "false", true},
      {"older", doc(rec("AppVersion", "\"0.9\"")), "0.9", "false", false},
      {"trailingBlank", doc(rec("AppVersion", "\"1.0 \"")), "1.0 ", "false", false},
      {"notAVersion", doc(rec("AppVersion", "\"latest\"")), "latest", "false", false},
      {"missingVersion", doc(rec("fbbtn", "\"TRUE\"")), "false", "TRUE", false},
      {"emptyList", doc(""), "false", "false", false},
      {"lastWins", doc(rec("AppVersion", "\"2.0\"") + "," + rec("AppVersion", "\"1.0\"")), "1.0", "false", false},
      {"unknownKeysIgnored", doc(rec("Other", "\"9\"") + "," + rec("fbbtn", "\"true\"")), "false", "true", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Puts the statics back to their defaults so that a value from the case before cannot pass for
    // one.
    resetRemoteStatics();
    plat::LogCapture quiet;
    run(HttpReply::ok(c.body));
    EXPECT_EQ(AdController::AppVersion, c.appVersion);
    EXPECT_EQ(AdController::fbbtn, c.fbbtn);
    EXPECT_EQ(popup->activeSelf(), c.popup);
    t.restart();  // the next case is a new launch
    // The restarted runtime needs the scripted services installed again, and s must refer to the
    // new set because run() registers the next reply through it.
    s = t->module<plat::DeviceServices>().useScripted();
  }
}

TEST_F(RemoteSettings, AllFiveKeysAreCopied) {
  // _islandscape starts as "true", so "false" shows that the record was really copied. An
  // IosAppVersion of 3 is above the running 1.0 but opens no popup; only AppVersion is compared.
  run(HttpReply::ok(doc(rec("AppVersion", "\"1.0\"") + "," + rec("IosAppVersion", "\"3\"") + "," +
                        rec("showlbbtns", "\"yes\"") + "," + rec("fbbtn", "false") + "," +
                        rec("IsLandscape", "\"false\""))));
  EXPECT_EQ(AdController::IosAppVersion, "3");
  EXPECT_EQ(AdController::showlbbtns, "yes");
  EXPECT_EQ(AdController::fbbtn, "False");
  EXPECT_EQ(AdController::_islandscape, "false");
  EXPECT_FALSE(popup->activeSelf());
}

TEST_F(RemoteSettings, FailuresAndUnreadableDocumentsChangeNothing) {
  // These two records would change both statics and open the popup. Bad records are appended after
  // them, so a reader that copied records one by one before checking the whole document would fail
  // here. "truncated" keeps 40 characters, which ends inside the first record's "mvalues" key.
  const std::string newer = rec("AppVersion", "\"9.0\"") + "," + rec("fbbtn", "\"true\"");
  struct Case {
    const char* name;
    HttpReply reply;
  } cases[] = {
      {"networkError", HttpReply::networkError()},
      {"errorStatus", HttpReply::errorStatus(500, doc(newer))},
      {"notJson", HttpReply::ok("<html>oops</html>")},
      {"truncated", HttpReply::ok(doc(newer).substr(0, 40))},
      {"noFirstEntry", HttpReply::ok("{}")},
      {"firstEntryNotAList", HttpReply::ok(R"({"Sheet1": "x"})")},
      {"recordNotAnObject", HttpReply::ok(doc(newer + ",7"))},
      {"thirdLacksValue", HttpReply::ok(doc(newer + R"(,{"mkey":"showlbbtns"})"))},
      {"nullKey", HttpReply::ok(doc(newer + R"(,{"mkey":null,"mvalues":"1"})"))},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    resetRemoteStatics();
    plat::LogCapture cap;
    run(c.reply);
    EXPECT_EQ(AdController::AppVersion, "false");
    EXPECT_EQ(AdController::fbbtn, "false");
    EXPECT_FALSE(popup->activeSelf());
    // A failure changes nothing for the player, so the log is the only trace of it and must hold
    // at least one error.
    EXPECT_GE(cap.count(plat::LogLevel::Error), 1);
    EXPECT_FALSE(cap.contains("SECRET")) << "the access parameters are never logged";
    t.restart();
    s = t->module<plat::DeviceServices>().useScripted();
  }
}

TEST_F(RemoteSettings, TheDocumentIsReadOncePerLaunch) {
  // The scene's builder makes a new reader each time the scene is loaded. Three loads therefore
  // create three readers, and the limit to one request has to be kept outside the single reader.
  t->scenes().registerScene("Menu", [this](plat::Runtime&) { makeReader(); });
  s.http->setReply(kUrl, HttpReply::ok(doc(rec("fbbtn", "\"true\""))));
  t->scenes().loadNow("Menu");
  deliver(3);
  t->scenes().load("Menu");  // the menu is loaded again during the launch
  deliver(3);
  t->scenes().reloadActive();
  deliver(3);
  EXPECT_EQ(s.http->calls().count("get"), 1u);
  EXPECT_EQ(AdController::fbbtn, "true");
  t.restart();
  s = t->module<plat::DeviceServices>().useScripted();
  s.http->setReply(kUrl, HttpReply::ok(doc("")));
  makeReader();
  deliver(3);
  // The count is 1, not 2, because the newly installed scripted services start with an empty call
  // record.
  EXPECT_EQ(s.http->calls().count("get"), 1u) << "a new launch reads it again";
}

TEST_F(RemoteSettings, AReadCutShortByASceneChangeIsMadeByTheNextReader) {
  t->scenes().registerScene("Menu", [this](plat::Runtime&) { makeReader(); });
  t->scenes().registerScene("Level", [](plat::Runtime&) {});
  // This request is never answered. The document must count as read only once an answer has come;
  // if sending the request were enough, the next reader would stay silent and the launch would
  // keep the defaults.
  s.http->setReply(kUrl, HttpReply::never());
  t->scenes().loadNow("Menu");
  deliver(2);
  t->scenes().load("Level");  // the player leaves before the answer came
  deliver(2);
  s.http->setReply(kUrl, HttpReply::ok(doc(rec("fbbtn", "\"true\""))));
  t->scenes().load("Menu");
  deliver(4);
  // One request was left without an answer and one was answered. The later visit to the menu must
  // not add a third.
  EXPECT_EQ(s.http->calls().count("get"), 2u);
  EXPECT_EQ(AdController::fbbtn, "true");
  t->scenes().load("Menu");
  deliver(4);
  EXPECT_EQ(s.http->calls().count("get"), 2u) << "read: not again in this launch";
}

TEST_F(RemoteSettings, TheAddressComesFromTheSettings) {
  plat::ServiceSettings settings = services.settings();
  settings.remoteSettingsUrl = "https://doc.example/x";
  settings.remoteSettingsAccess = "key=k1";
  // The settings have to be in place before the reader is created. This reader gets no address of
  // its own, so it joins the address and the access text from the settings with a "?".
  services.setSettings(settings);
  plat::GameObject* go = object("JsonReader");
  go->addComponent<JsonReader>();
  plat::LogCapture quiet;
  deliver(3);
  ASSERT_EQ(s.http->calls().count("get"), 1u);
  EXPECT_EQ(s.http->calls().named("get")[0].args[0], "https://doc.example/x?key=k1");
}

TEST(VersionRule, OnlyAStrictlyNewerVersionPrompts) {
  // Parts are compared as numbers from the left, so 1.10 is newer than 1.9 and 2 is newer than
  // 1.9.9. A part that is absent counts as 0, which makes 1.0.0 equal to 1.0. If either side is
  // not a plain version, such as "1..2", "x" or the default "false", the answer is no.
  struct Case {
    const char* remote;
    const char* running;
    bool newer;
  } cases[] = {{"1.1", "1.0", true},    {"1.10", "1.9", true}, {"2", "1.9.9", true}, {"1.0", "1.0", false},
               {"1.0.0", "1.0", false}, {"0.9", "1.0", false}, {"false", "1.0", false}, {"", "1.0", false},
               {"1..2", "1.0", false},  {"1.1", "x", false},  {"1.1-beta", "1.0", false}};
  for (const Case& c : cases) EXPECT_EQ(JsonReader::IsNewerVersion(c.remote, c.running), c.newer) << c.remote;
}

// Against a server on this machine: the game keeps running and keeps its
// defaults whatever comes back.
TEST(RemoteSettingsOverHttp, RealAnswersSilenceOversizeAndGarbage) {
  struct Case {
    const char* name;
    std::string response;
    bool silent;
    const char* fbbtn;
  } cases[] = {
      {"answer", plat::test::httpResponse(200, doc(rec("fbbtn", "\"true\""))), false, "true"},
      {"slow", "", true, "false"},
      {"oversized", plat::test::httpResponse(200, doc(rec("fbbtn", "\"" + std::string(5000, 't') + "\""))), false,
       "false"},
      {"garbled", plat::test::httpResponse(200, "\x01\xff{{[[not json"), false, "false"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // This test has no fixture, so it resets the statics itself before each case and once more
    // after the last, keeping its values out of other tests.
    ServicesFixture::resetRemoteStatics();
    // Declared before the runtime and so destroyed after it: the server is still there while the
    // runtime shuts down.
    plat::test::TinyServer server(c.response, c.silent);
    plat::test::TestRuntime t;
    plat::DeviceServices& services = t->module<plat::DeviceServices>();
    plat::ServiceSettings settings = services.settings();
    settings.remoteSettingsUrl = server.url("/exec");
    settings.remoteSettingsAccess = "key=LOCALSECRET";
    // The limits are small on purpose. The loop below lasts at least 150 times 5 ms, or 0.75
    // seconds, so the silent server's request has run into its 0.5 second limit before the checks.
    // The 5000 character value is well above the 1000 bytes allowed.
    settings.httpTotalTimeout = 0.5;
    settings.httpMaxBodyBytes = 1000;
    services.setSettings(settings);
    plat::LogCapture cap;
    t->createObject("JsonReader")->addComponent<JsonReader>();
    for (int i = 0; i < 150; ++i) {  // frames keep coming while the request is out
      t.frame();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    EXPECT_EQ(AdController::fbbtn, c.fbbtn);
    // One connection also for the failing cases: a reader does not try again by itself.
    EXPECT_EQ(server.accepted(), 1);
    EXPECT_FALSE(cap.contains("LOCALSECRET"));
  }
  ServicesFixture::resetRemoteStatics();
}

}  // namespace
}  // namespace services_test
