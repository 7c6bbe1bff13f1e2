/*
 * Holds the outcome of one request behind a mutex, so that a worker can store it while another
 * thread polls. The getters return copies made under the lock, and finish fills the fields before
 * it raises the done flag.
 */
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
    // A finished request must not read as InProgress, so that value is stored as NetworkError.
    result_ = result == HttpResult::InProgress ? HttpResult::NetworkError : result;
    status_ = status;
    body_ = std::move(body);
    error_ = std::move(error);
  }
  // Set last: a poller that sees isDone() return true finds the result, status, body and error
  // already stored.
  done_ = true;
}

std::string HttpRequest::loggable(const std::string& url) {
  std::string out = url.substr(0, url.find_first_of("?#"));
  const size_t scheme = out.find("://");
  const size_t hostStart = scheme == std::string::npos ? 0 : scheme + 3;
  const size_t hostEnd = out.find('/', hostStart);
  // The search starts at the end of the host part and runs backwards, so an '@' in the path is
  // left alone and one inside a password does not end the match early.
  const size_t at = out.rfind('@', hostEnd == std::string::npos ? out.size() : hostEnd);
  if (at != std::string::npos && at >= hostStart) out.erase(hostStart, at + 1 - hostStart);  // user and password
  return out;
}

}  // namespace plat
