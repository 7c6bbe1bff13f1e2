/*
 * Runs GET requests through libcurl on worker threads started on demand. get queues a request and
 * may add a worker; work moves it from waiting_ to running_, and run performs the transfer and
 * finishes the request with its result. One mutex guards the lists, idle_ and stopping_, and it is
 * released while a transfer runs. The destructor raises stopping_, aborts what is running,
 * finishes what still waits, then joins the workers.
 */
#include "platform/services/LocalHttpClient.h"

#include <curl/curl.h>

#include <algorithm>
#include <mutex>

#include "platform/base/Log.h"

namespace plat {

namespace {

struct Sink {
  std::string body;
  size_t cap = 0;
  bool tooLarge = false;
  HttpRequest* request = nullptr;
};

size_t onData(char* data, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  const size_t n = size * count;
  // Counts the bytes really received. With a cap of 1048576 and 1048000 bytes held, a chunk of 576
  // just fits and one of 577 is refused.
  if (sink->body.size() + n > sink->cap) {
    sink->tooLarge = true;
    return 0;  // stops the transfer with a write error
  }
  sink->body.append(data, n);
  return n;
}

int onProgress(void* user, curl_off_t, curl_off_t, curl_off_t, curl_off_t) {
  // Any nonzero value makes curl end the transfer, which is how an abort request reaches a worker
  // inside curl_easy_perform.
  return static_cast<Sink*>(user)->request->abortRequested() ? 1 : 0;
}

void initCurlOnce() {
  static std::once_flag once;
  std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
}

// Milliseconds for curl, from seconds kept within 1 ms and a day (NaN gives 1 ms).
long millis(double seconds) {
  // The negated test also catches NaN, for which every comparison is false. The floor matters
  // because curl takes 0 as its default or as no limit.
  if (!(seconds >= 0.001)) seconds = 0.001;
  if (seconds > 86400.0) seconds = 86400.0;
  return static_cast<long>(seconds * 1000.0);
}

}  // namespace

LocalHttpClient::LocalHttpClient(HttpLimits limits) : limits_(limits) {
  initCurlOnce();
  if (limits_.maxInFlight < 1) limits_.maxInFlight = 1;
}

LocalHttpClient::~LocalHttpClient() {
  std::deque<std::shared_ptr<HttpRequest>> waiting;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    stopping_ = true;
    waiting.swap(waiting_);
    for (auto& r : running_) r->abort();
  }
  wake_.notify_all();
  // These were swapped out under the lock, so no worker can take and finish one as well.
  for (auto& r : waiting) r->finish(HttpResult::NetworkError, 0, {}, "aborted");
  for (auto& t : workers_) t.join();
}

std::shared_ptr<HttpRequest> LocalHttpClient::get(const std::string& url) {
  auto req = std::make_shared<HttpRequest>(url);
  if (url.empty()) {
    Log::error("http: GET without an address");
    req->finish(HttpResult::NetworkError, 0, {}, "empty address");
    return req;
  }
  {
    std::lock_guard<std::mutex> lock(mutex_);
    waiting_.push_back(req);
    // idle_ still counts a worker that was notified but has not woken, so it is compared with the
    // queue length and not with zero: one idle worker and two waiting requests start another
    // thread.
    if (idle_ < static_cast<int>(waiting_.size()) && static_cast<int>(workers_.size()) < limits_.maxInFlight)
      workers_.emplace_back([this] { work(); });
  }
  wake_.notify_one();
  return req;
}

void LocalHttpClient::work() {
  std::unique_lock<std::mutex> lock(mutex_);
  for (;;) {
    ++idle_;
    wake_.wait(lock, [this] { return stopping_ || !waiting_.empty(); });
    --idle_;
    if (stopping_) return;
    std::shared_ptr<HttpRequest> req = std::move(waiting_.front());
    waiting_.pop_front();
    running_.push_back(req);
    lock.unlock();
    // A request aborted while it waited ends here without a connection.
    if (req->abortRequested())
      req->finish(HttpResult::NetworkError, 0, {}, "aborted");
    else
      run(*req, limits_);
    lock.lock();
    running_.erase(std::find(running_.begin(), running_.end(), req));
  }
}

void LocalHttpClient::run(HttpRequest& request, const HttpLimits& limits) {
  CURL* h = curl_easy_init();
  if (!h) {
    request.finish(HttpResult::NetworkError, 0, {}, "cannot create a transfer");
    return;
  }
  Sink sink;
  sink.cap = limits.maxBodyBytes;
  sink.request = &request;
  char errbuf[CURL_ERROR_SIZE] = {0};
  curl_easy_setopt(h, CURLOPT_URL, request.url().c_str());
  curl_easy_setopt(h, CURLOPT_HTTPGET, 1L);
  // Keeps curl from using signals for timeouts, which does not work with several threads.
  curl_easy_setopt(h, CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(h, CURLOPT_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
  curl_easy_setopt(h, CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(h, CURLOPT_MAXREDIRS, static_cast<long>(std::max(0, limits.maxRedirects)));
  curl_easy_setopt(h, CURLOPT_CONNECTTIMEOUT_MS, millis(limits.connectTimeout));
  curl_easy_setopt(h, CURLOPT_TIMEOUT_MS, millis(limits.totalTimeout));
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(h, CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(h, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxBodyBytes));
  curl_easy_setopt(h, CURLOPT_WRITEFUNCTION, &onData);
  curl_easy_setopt(h, CURLOPT_WRITEDATA, &sink);
  curl_easy_setopt(h, CURLOPT_NOPROGRESS, 0L);
  curl_easy_setopt(h, CURLOPT_XFERINFOFUNCTION, &onProgress);
  curl_easy_setopt(h, CURLOPT_XFERINFODATA, &sink);
  curl_easy_setopt(h, CURLOPT_ERRORBUFFER, errbuf);

  const CURLcode rc = curl_easy_perform(h);
  long status = 0;
  curl_easy_getinfo(h, CURLINFO_RESPONSE_CODE, &status);
  curl_easy_cleanup(h);

  if (rc != CURLE_OK) {
    std::string why;
    // Tested first because stopping from onData shows up in rc only as a general write error.
    if (sink.tooLarge || rc == CURLE_FILESIZE_EXCEEDED)
      why = "answer larger than " + std::to_string(limits.maxBodyBytes) + " bytes";
    else if (request.abortRequested())
      why = "aborted";
    else
      why = errbuf[0] ? errbuf : curl_easy_strerror(rc);
    Log::error("http: GET '", HttpRequest::loggable(request.url()), "' failed: ", why);
    request.finish(HttpResult::NetworkError, status, {}, why);
  } else if (status >= 400) {
    // CURLOPT_FAILONERROR is not set, so a 404 counts as a completed transfer and its body is
    // kept.
    request.finish(HttpResult::ProtocolError, status, std::move(sink.body), "HTTP status " + std::to_string(status));
  } else {
    request.finish(HttpResult::Success, status, std::move(sink.body), {});
  }
}

}  // namespace plat
