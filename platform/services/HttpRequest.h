#pragma once
// HttpRequest: one GET in flight, shared between the client's worker thread
// (which finishes it) and the game loop (which polls isDone each frame).
#include <atomic>
#include <mutex>
#include <string>

namespace plat {

/// How a request ended.
enum class HttpResult {
  InProgress,     ///< not finished
  Success,        ///< an answer with a status below 400
  NetworkError,   ///< no answer: connection, name resolution, timeout, transport, size cap, abort
  ProtocolError   ///< an answer with an error status (its body is kept)
};

class HttpRequest {
 public:
  /// A request for url, in progress.
  explicit HttpRequest(std::string url) : url_(std::move(url)) {}
  /// The requested address.
  const std::string& url() const { return url_; }
  /// An address as it may be logged: scheme, host and path; no user, query or fragment.
  static std::string loggable(const std::string& url);
  /// Whether the request has finished (any result).
  bool isDone() const { return done_; }
  /// The result (InProgress until done).
  HttpResult result() const;
  /// The HTTP status (0 without an answer).
  long status() const;
  /// The answer body (empty until done).
  std::string body() const;
  /// Description of a network or protocol error.
  std::string error() const;
  /// Asks the client to stop the transfer; it then ends with a network error.
  void abort() { abort_ = true; }
  /// Whether abort() was called.
  bool abortRequested() const { return abort_; }
  /// Called once by the client when the request ends; later calls are ignored.
  void finish(HttpResult result, long status, std::string body, std::string error);

 private:
  const std::string url_;
  mutable std::mutex mutex_;
  HttpResult result_ = HttpResult::InProgress;
  long status_ = 0;
  std::string body_;
  std::string error_;
  std::atomic<bool> done_{false};
  std::atomic<bool> abort_{false};
};

}  // namespace plat
