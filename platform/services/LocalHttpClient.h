#pragma once
// LocalHttpClient: GET requests over the network, each on its own worker
// thread, with connect and total timeouts, TLS verification, a redirect limit,
// only http and https, and a cap on the body size. Destruction aborts and
// joins every transfer.
#include <cstddef>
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
};

class LocalHttpClient : public HttpClient {
 public:
  /// A client with limits.
  explicit LocalHttpClient(HttpLimits limits);
  /// Aborts and joins every transfer.
  ~LocalHttpClient() override;
  std::shared_ptr<HttpRequest> get(const std::string& url) override;

 private:
  struct Transfer {
    std::shared_ptr<HttpRequest> request;
    std::thread thread;
  };
  static void run(HttpRequest& request, HttpLimits limits);
  void joinFinished();

  HttpLimits limits_;
  std::mutex mutex_;
  std::vector<Transfer> transfers_;
};

}  // namespace plat
