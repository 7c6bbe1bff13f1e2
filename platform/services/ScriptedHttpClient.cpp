/*
 * Answers a GET from a table keyed by the exact address and finishes the returned request from a
 * worker job.
 */
#include "platform/services/ScriptedHttpClient.h"

#include "platform/base/Log.h"

namespace plat {

void ScriptedHttpClient::setReply(const std::string& url, HttpReply reply) {
  std::lock_guard<std::mutex> lock(mutex_);
  replies_[url] = std::move(reply);
}

std::shared_ptr<HttpRequest> ScriptedHttpClient::get(const std::string& url) {
  calls().record("get", {url});
  auto req = std::make_shared<HttpRequest>(url);
  HttpReply reply;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    auto it = replies_.find(url);
    if (it == replies_.end()) {
      Log::error("scripted http: no reply for '", HttpRequest::loggable(url), "'");
      reply = HttpReply::networkError("no reply scripted for this address");
    } else {
      // Copied under the lock, so a later setReply() does not change a request already made.
      reply = it->second;
    }
  }
  // No job is queued here, so flush() does not wait for this request.
  if (reply.kind == HttpReply::Never) return req;
  channel_.onWorker([req, reply] {
    switch (reply.kind) {
      case HttpReply::Body: req->finish(HttpResult::Success, reply.status, reply.body, {}); break;
      case HttpReply::ErrorStatus:
        // The body is kept beside the error: errorStatus(404, "x") finishes with status 404, body
        // "x" and message "HTTP status 404".
        req->finish(HttpResult::ProtocolError, reply.status, reply.body, "HTTP status " + std::to_string(reply.status));
        break;
      case HttpReply::NetworkError: req->finish(HttpResult::NetworkError, 0, {}, reply.error); break;
      case HttpReply::Never: break;
    }
  });
  return req;
}

}  // namespace plat
