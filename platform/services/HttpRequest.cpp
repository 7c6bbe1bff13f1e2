#include "platform/services/HttpRequest.h"

namespace plat {

HttpResult HttpRequest::result() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return result_;
}

long HttpRequest::status() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return status_;
}

std::string HttpRequest::body() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return body_;
}

std::string HttpRequest::error() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return error_;
}

void HttpRequest::finish(HttpResult result, long status, std::string body, std::string error) {
  {
    std::lock_guard<std::mutex> lock(mutex_);
    if (done_) return;
    result_ = result == HttpResult::InProgress ? HttpResult::NetworkError : result;
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
  }
  done_ = true;
}

}  // namespace plat
