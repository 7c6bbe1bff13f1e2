// HTTP GET: against a small server on 127.0.0.1 (answers, error statuses,
// oversized bodies, silence until the timeout), and the scripted replies.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "TestRuntime.h"
#include "TinyServer.h"
#include "platform/base/LogCapture.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/LocalHttpClient.h"

namespace plat {
namespace {

using test::httpResponse;
using test::pollUntilDone;
using test::TinyServer;

TEST(LocalHttp, GetReturnsTheBodyOrTheErrorStatusWithItsBody) {
  struct Case {
    int status;
    HttpResult result;
  };
  // Each case has its own server, as the server's reply is fixed when it is built.
  for (const Case& c : {Case{200, HttpResult::Success}, Case{404, HttpResult::ProtocolError}}) {
    const std::string body = R"({"Sheet1":[{"mkey":"AppVersion","mvalues":"1.0"}]})";
    TinyServer server(httpResponse(c.status, body));
    test::TestRuntime t;
    auto req = t->module<DeviceServices>().http().get(server.url());
    EXPECT_FALSE(req->isDone()) << "get never blocks";
    // The body is compared for the 404 too: an error status changes the result but does not
    // discard what the server sent.
    ASSERT_TRUE(pollUntilDone(t, *req, 500));
    EXPECT_EQ(req->result(), c.result);
    EXPECT_EQ(req->status(), c.status);
    EXPECT_EQ(req->body(), body);
  }
}

TEST(LocalHttp, ASilentServerTimesOutAsANetworkError) {
  TinyServer server("", true);
  test::TestRuntime t;
  LogCapture quiet;
  // The second limit, 0.3 seconds, bounds the whole transfer and is what ends this one, since the
  // server stays silent.
  LocalHttpClient client({1.0, 0.3, 1 << 20, 5});
  auto req = client.get(server.url());
  ASSERT_TRUE(pollUntilDone(t, *req, 300));
  EXPECT_EQ(req->result(), HttpResult::NetworkError);
  EXPECT_NE(req->error().find("timed out"), std::string::npos) << req->error();
}

TEST(LocalHttp, AnOversizedBodyAndARefusedConnectionFailVisibly) {
  TinyServer server(httpResponse(200, std::string(5000, 'x')));
  test::TestRuntime t;
  LogCapture cap;
  // The third limit caps the body at 1000 bytes. The server sends 5000, so the request fails even
  // though the status is 200.
  LocalHttpClient client({1.0, 2.0, 1000, 5});
  auto big = client.get(server.url());
  ASSERT_TRUE(pollUntilDone(t, *big, 300));
  EXPECT_EQ(big->result(), HttpResult::NetworkError);
  EXPECT_NE(big->error().find("larger than 1000"), std::string::npos) << big->error();
  // An empty address is finished before get() returns, so there is nothing to poll for.
  auto empty = client.get("");
  EXPECT_TRUE(empty->isDone());
  EXPECT_EQ(empty->result(), HttpResult::NetworkError);
  // This names a file that normally exists on a Unix system, so the failure comes from the scheme
  // and not from a missing file.
  auto other = client.get("file:///etc/passwd");
  ASSERT_TRUE(pollUntilDone(t, *other, 300));
  EXPECT_EQ(other->result(), HttpResult::NetworkError) << "only http and https";
}

TEST(LocalHttp, LimitsBeyondAnyUseAreKeptInBoundsNotOverflowed) {
  // Built directly, not from the settings file that refuses such numbers.
  TinyServer server(httpResponse(200, "{}"));
  test::TestRuntime t;
  // 1e300 seconds fits no integer count of milliseconds, and a concurrency of 0 taken literally
  // would never start a request. The request still has to succeed, so such values are brought into
  // range first.
  LocalHttpClient client({1e300, 1e300, 1 << 20, -1, 0});
  auto req = client.get(server.url());
  ASSERT_TRUE(pollUntilDone(t, *req, 300));
  EXPECT_EQ(req->result(), HttpResult::Success);
}

TEST(LocalHttp, TheFailureLineShowsHostAndPathButNoQuery) {
  test::TestRuntime t;
  LogCapture cap;
  LocalHttpClient client({1.0, 1.0, 1 << 20, 5});
  // Nothing is expected to listen on port 1, so the request fails and logs its address. That
  // address carries a login, a query and a fragment, and the log may show none of them.
  auto req = client.get("http://user:pw@127.0.0.1:1/exec?key=SECRET-KEY&sheet=1#frag");
  ASSERT_TRUE(pollUntilDone(t, *req, 300));
  EXPECT_EQ(req->result(), HttpResult::NetworkError);
  EXPECT_TRUE(cap.contains("http://127.0.0.1:1/exec"));
  EXPECT_FALSE(cap.contains("SECRET-KEY"));
  EXPECT_FALSE(cap.contains("pw@"));
  EXPECT_EQ(HttpRequest::loggable("https://h.example/a/b?x=1"), "https://h.example/a/b");
  // The cut is made at whichever mark comes first. Cutting only at the question mark would leave
  // the fragment's x in the line.
  EXPECT_EQ(HttpRequest::loggable("h.example/p#x?y"), "h.example/p");
}

TEST(LocalHttp, DestroyingTheClientAbortsATransferInFlight) {
  TinyServer server("", true);
  // The client is held by pointer so that the test can destroy it while it still holds the
  // request.
  auto client = std::make_unique<LocalHttpClient>(HttpLimits{5.0, 30.0, 1 << 20, 5});
  auto req = client->get(server.url());
  // The pause gives the transfer time to start, so that the reset meets it in flight and not still
  // waiting.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  client.reset();  // joins: must not wait for the 30 s timeout
  // The request outlives its client and is already finished when the reset returns, so a caller
  // polling it is not left waiting.
  EXPECT_TRUE(req->isDone());
  EXPECT_EQ(req->result(), HttpResult::NetworkError);
}

TEST(LocalHttp, ABurstOfRequestsRunsAFewAtATimeAndTheRestWaitTheirTurn) {
  test::TestRuntime t;
  LogCapture quiet;
  {
    // A server that never answers: only the requests in flight reach it.
    TinyServer silent("", true);
    // The fifth limit is the number of transfers in flight: 3 of the 12 requests may reach the
    // server, and 9 wait.
    auto client = std::make_unique<LocalHttpClient>(HttpLimits{5.0, 30.0, 1 << 20, 5, 3});
    std::vector<std::shared_ptr<HttpRequest>> burst;
    for (int i = 0; i < 12; ++i) burst.push_back(client->get(silent.url()));
    for (int i = 0; i < 200 && silent.accepted() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    // Three connections are in by now. The extra wait gives a fourth time to appear; without it
    // the count could be read too early to notice one.
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(silent.accepted(), 3);
    client.reset();  // aborts those in flight and ends the waiting ones
    for (const auto& r : burst) {
      // This covers all 12 requests, including the 9 that never got a connection.
      EXPECT_TRUE(r->isDone());
      EXPECT_EQ(r->result(), HttpResult::NetworkError);
    }
  }
  // Waiting requests run once those before them end.
  TinyServer server(httpResponse(200, "{}"));
  // With 2 in flight, the 10 requests can finish only if each one that ends lets a waiting one
  // start.
  LocalHttpClient client(HttpLimits{1.0, 5.0, 1 << 20, 5, 2});
  std::vector<std::shared_ptr<HttpRequest>> burst;
  for (int i = 0; i < 10; ++i) burst.push_back(client.get(server.url()));
  for (const auto& r : burst) {
    ASSERT_TRUE(pollUntilDone(t, *r, 500));
    EXPECT_EQ(r->result(), HttpResult::Success);
  }
}

TEST(ScriptedHttp, RepliesPerAddressFinishOnTheWorker) {
  test::TestRuntime t;
  auto s = t->module<DeviceServices>().useScripted();
  s.http->setReply("u/ok", HttpReply::ok("{}"));
  s.http->setReply("u/down", HttpReply::networkError());
  s.http->setReply("u/500", HttpReply::errorStatus(500, "{\"a\":1}"));
  s.http->setReply("u/never", HttpReply::never());
  struct Case {
    const char* url;
    HttpResult result;
    long status;
    const char* body;
  };
  LogCapture cap;
  // The last address has no reply set. It ends as a network error with status 0 and is named in
  // the log.
  for (const Case& c : {Case{"u/ok", HttpResult::Success, 200, "{}"}, Case{"u/down", HttpResult::NetworkError, 0, ""},
                        Case{"u/500", HttpResult::ProtocolError, 500, "{\"a\":1}"},
                        Case{"u/unknown", HttpResult::NetworkError, 0, ""}}) {
    auto r = t->module<DeviceServices>().http().get(c.url);
    // The flush alone finishes the request; unlike the queued callbacks, it needs no frame.
    s.flush();
    ASSERT_TRUE(r->isDone()) << c.url;
    EXPECT_EQ(r->result(), c.result) << c.url;
    EXPECT_EQ(r->status(), c.status) << c.url;
    EXPECT_EQ(r->body(), c.body) << c.url;
  }
  auto never = t->module<DeviceServices>().http().get("u/never");
  s.flush();
  // Neither the flush nor ten frames may complete a request whose reply is set to never.
  t.frames(10);
  EXPECT_FALSE(never->isDone());
  EXPECT_TRUE(cap.contains("no reply for 'u/unknown'"));
  // Four cases and the unanswered request make 5; the address without a reply is counted as well.
  EXPECT_EQ(s.http->calls().count("get"), 5u);
}

}  // namespace
}  // namespace plat
