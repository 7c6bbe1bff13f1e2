#pragma once
// LocalHttpClient: GET requests over the network on a few worker threads
// (requests beyond them wait in order), with connect and total timeouts, TLS
// verification, a redirect limit, only http and https, and a cap on the body
// size. Destruction aborts and joins every transfer; waiting requests end as
// aborted.
#include <condition_variable>
#include <cstddef>
#include <deque>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "platform/services/HttpClient.h"

namespace plat {

/// Limits of the local HTTP client.
struct HttpLimits {
  double connectTimeout = 10;       ///< seconds to connect
  double totalTimeout = 30;         ///< seconds for the whole transfer
  size_t maxBodyBytes = 1 << 20;    ///< larger bodies fail
  int maxRedirects = 5;             ///< redirects followed
  int maxInFlight = 4;              ///< transfers running at once; later requests wait their turn
};

class LocalHttpClient : public HttpClient {
 public:
  /// A client with limits.
  explicit LocalHttpClient(HttpLimits limits);
  /// Aborts and joins every transfer.
  ~LocalHttpClient() override;
  std::shared_ptr<HttpRequest> get(const std::string& url) override;

 private:
  static void run(HttpRequest& request, const HttpLimits& limits);
  void work();  // one worker: runs waiting requests until the client stops

  HttpLimits limits_;
  std::mutex mutex_;
  std::condition_variable wake_;
  std::deque<std::shared_ptr<HttpRequest>> waiting_;
  std::vector<std::shared_ptr<HttpRequest>> running_;
  std::vector<std::thread> workers_;
  int idle_ = 0;           // workers waiting for a request
  bool stopping_ = false;
};

}  // namespace plat
