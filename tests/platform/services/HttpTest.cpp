// HTTP GET: against a small server on 127.0.0.1 (answers, error statuses,
// oversized bodies, silence until the timeout), and the scripted replies.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <thread>

#include "TestRuntime.h"
#include "platform/base/LogCapture.h"
#include "platform/services/DeviceServices.h"
#include "platform/services/LocalHttpClient.h"

namespace plat {
namespace {

// One-thread HTTP server on a free port: answers every request with a fixed
// response, or (silent) accepts and never answers.
class TinyServer {
 public:
  explicit TinyServer(std::string response, bool silent = false) : response_(std::move(response)), silent_(silent) {
    fd_ = ::socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    addr.sin_port = 0;
    int one = 1;
    ::setsockopt(fd_, SOL_SOCKET, SO_REUSEADDR, &one, sizeof one);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&addr), sizeof addr);
    ::listen(fd_, 8);
    socklen_t len = sizeof addr;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len);
    port_ = ntohs(addr.sin_port);
    thread_ = std::thread([this] { serve(); });
  }
  ~TinyServer() {
    stop_ = true;
    thread_.join();
    for (int c : held_) ::close(c);
    ::close(fd_);
  }
  int accepted() const { return accepted_; }  ///< connections taken so far
  std::string url(const std::string& path = "/settings") const {
    return "http://127.0.0.1:" + std::to_string(port_) + path;
  }

 private:
  void serve() {
    while (!stop_) {
      pollfd p{fd_, POLLIN, 0};
      if (::poll(&p, 1, 20) <= 0) continue;
      int c = ::accept(fd_, nullptr, nullptr);
      if (c < 0) continue;
      ++accepted_;
      if (silent_) {
        held_.push_back(c);
        continue;
      }
      readRequest(c);
      size_t sent = 0;
      while (sent < response_.size()) {
        ssize_t n = ::send(c, response_.data() + sent, response_.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) break;
        sent += static_cast<size_t>(n);
      }
      ::close(c);
    }
  }
  static void readRequest(int c) {
    std::string req;
    char buf[1024];
    while (req.find("\r\n\r\n") == std::string::npos) {
      pollfd p{c, POLLIN, 0};
      if (::poll(&p, 1, 1000) <= 0) return;
      ssize_t n = ::recv(c, buf, sizeof buf, 0);
      if (n <= 0) return;
      req.append(buf, static_cast<size_t>(n));
    }
  }

  std::string response_;
  bool silent_;
  int fd_ = -1;
  int port_ = 0;
  std::atomic<bool> stop_{false};
  std::atomic<int> accepted_{0};
  std::vector<int> held_;
  std::thread thread_;
};

std::string httpResponse(int status, const std::string& body) {
  return "HTTP/1.1 " + std::to_string(status) + " X\r\nContent-Type: application/json\r\nContent-Length: " +
         std::to_string(body.size()) + "\r\nConnection: close\r\n\r\n" + body;
}

// Polls like the game loop: one check per frame until done or a frame budget runs out.
bool pollUntilDone(test::TestRuntime& t, const HttpRequest& r, int maxFrames) {
  for (int i = 0; i < maxFrames && !r.isDone(); ++i) {
    t.frame();
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  }
  return r.isDone();
}

TEST(LocalHttp, GetReturnsTheBodyOrTheErrorStatusWithItsBody) {
  struct Case {
    int status;
    HttpResult result;
  };
  for (const Case& c : {Case{200, HttpResult::Success}, Case{404, HttpResult::ProtocolError}}) {
    const std::string body = R"({"Sheet1":[{"mkey":"AppVersion","mvalues":"1.0"}]})";
    TinyServer server(httpResponse(c.status, body));
    test::TestRuntime t;
    auto req = t->module<DeviceServices>().http().get(server.url());
    EXPECT_FALSE(req->isDone()) << "get never blocks";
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
  LocalHttpClient client({1.0, 2.0, 1000, 5});
  auto big = client.get(server.url());
  ASSERT_TRUE(pollUntilDone(t, *big, 300));
  EXPECT_EQ(big->result(), HttpResult::NetworkError);
  EXPECT_NE(big->error().find("larger than 1000"), std::string::npos) << big->error();
  auto empty = client.get("");
  EXPECT_TRUE(empty->isDone());
  EXPECT_EQ(empty->result(), HttpResult::NetworkError);
  auto other = client.get("file:///etc/passwd");
  ASSERT_TRUE(pollUntilDone(t, *other, 300));
  EXPECT_EQ(other->result(), HttpResult::NetworkError) << "only http and https";
}

TEST(LocalHttp, LimitsBeyondAnyUseAreKeptInBoundsNotOverflowed) {
  // Built directly, not from the settings file that refuses such numbers.
  TinyServer server(httpResponse(200, "{}"));
  test::TestRuntime t;
  LocalHttpClient client({1e300, 1e300, 1 << 20, -1, 0});
  auto req = client.get(server.url());
  ASSERT_TRUE(pollUntilDone(t, *req, 300));
  EXPECT_EQ(req->result(), HttpResult::Success);
}

TEST(LocalHttp, DestroyingTheClientAbortsATransferInFlight) {
  TinyServer server("", true);
  auto client = std::make_unique<LocalHttpClient>(HttpLimits{5.0, 30.0, 1 << 20, 5});
  auto req = client->get(server.url());
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  client.reset();  // joins: must not wait for the 30 s timeout
  EXPECT_TRUE(req->isDone());
  EXPECT_EQ(req->result(), HttpResult::NetworkError);
}

TEST(LocalHttp, ABurstOfRequestsRunsAFewAtATimeAndTheRestWaitTheirTurn) {
  test::TestRuntime t;
  LogCapture quiet;
  {
    // A server that never answers: only the requests in flight reach it.
    TinyServer silent("", true);
    auto client = std::make_unique<LocalHttpClient>(HttpLimits{5.0, 30.0, 1 << 20, 5, 3});
    std::vector<std::shared_ptr<HttpRequest>> burst;
    for (int i = 0; i < 12; ++i) burst.push_back(client->get(silent.url()));
    for (int i = 0; i < 200 && silent.accepted() < 3; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    EXPECT_EQ(silent.accepted(), 3);
    client.reset();  // aborts those in flight and ends the waiting ones
    for (const auto& r : burst) {
      EXPECT_TRUE(r->isDone());
      EXPECT_EQ(r->result(), HttpResult::NetworkError);
    }
  }
  // Waiting requests run once those before them end.
  TinyServer server(httpResponse(200, "{}"));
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
  for (const Case& c : {Case{"u/ok", HttpResult::Success, 200, "{}"}, Case{"u/down", HttpResult::NetworkError, 0, ""},
                        Case{"u/500", HttpResult::ProtocolError, 500, "{\"a\":1}"},
                        Case{"u/unknown", HttpResult::NetworkError, 0, ""}}) {
    auto r = t->module<DeviceServices>().http().get(c.url);
    s.flush();
    ASSERT_TRUE(r->isDone()) << c.url;
    EXPECT_EQ(r->result(), c.result) << c.url;
    EXPECT_EQ(r->status(), c.status) << c.url;
    EXPECT_EQ(r->body(), c.body) << c.url;
  }
  auto never = t->module<DeviceServices>().http().get("u/never");
  s.flush();
  t.frames(10);
  EXPECT_FALSE(never->isDone());
  EXPECT_TRUE(cap.contains("no reply for 'u/unknown'"));
  EXPECT_EQ(s.http->calls().count("get"), 5u);
}

}  // namespace
}  // namespace plat
