#pragma once
// ScriptedHttpClient: GET answers chosen per address by the test (a body, a
// network error, an error status with a body, or no answer ever), finished
// on a worker thread so the caller's polling is exercised. Records each GET.
#include <map>
#include <memory>
#include <mutex>

#include "platform/services/HttpClient.h"
#include "platform/services/ScriptedChannel.h"

namespace plat {

/// A scripted answer.
struct HttpReply {
  enum Kind { Body, NetworkError, ErrorStatus, Never };
  Kind kind = Body;     ///< what happens
  long status = 200;    ///< status of Body and ErrorStatus answers
  std::string body;     ///< body of Body and ErrorStatus answers
  std::string error = "scripted network error";  ///< message of a NetworkError
  /// A 200 answer with text.
  static HttpReply ok(std::string text) { return {Body, 200, std::move(text), {}}; }
  /// A failure without an answer.
  static HttpReply networkError(std::string message = "scripted network error") {
    return {NetworkError, 0, {}, std::move(message)};
  }
  /// An error status with a body.
  static HttpReply errorStatus(long status, std::string text) { return {ErrorStatus, status, std::move(text), {}}; }
  /// A request that never completes.
  static HttpReply never() { return {Never, 0, {}, {}}; }
};

class ScriptedHttpClient : public HttpClient {
 public:
  /// A scripted client (answers finish on its worker thread).
  explicit ScriptedHttpClient(std::shared_ptr<MainThreadDispatcher> dispatcher)
      : channel_(std::move(dispatcher), "scripted http") {}
  std::shared_ptr<HttpRequest> get(const std::string& url) override;

  /// Sets the answer for an address; an address without one fails with a network error (logged).
  void setReply(const std::string& url, HttpReply reply);
  /// The calls recorded so far ("get" with the address).
  CallLog& calls() { return channel_.calls(); }
  /// Waits until the worker finished every answered request.
  void flush() { channel_.flush(); }

 private:
  ScriptedChannel channel_;
  std::mutex mutex_;
  std::map<std::string, HttpReply> replies_;
};

}  // namespace plat
