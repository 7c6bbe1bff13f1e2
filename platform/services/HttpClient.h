#pragma once
// HttpClient: asynchronous GET requests; the caller polls the returned request.
#include <memory>
#include <string>

#include "platform/services/HttpRequest.h"

namespace plat {

class HttpClient {
 public:
  virtual ~HttpClient() = default;
  /// Starts a GET of url; never blocks. A bad address finishes at once with a network error (logged).
  virtual std::shared_ptr<HttpRequest> get(const std::string& url) = 0;
};

}  // namespace plat
