/*
 * Collects log lines through a Log sink into a list guarded by mutex_, since lines may arrive from
 * other threads.
 */
#include "platform/base/LogCapture.h"

namespace plat {

LogCapture::LogCapture() {
  sinkId_ = Log::addSink([this](LogLevel level, const std::string& text) {
    std::lock_guard<std::mutex> lock(mutex_);
    lines_.push_back({level, text});
  });
}

// The sink holds this, so it must go before the members do; removeSink() waits for a line being
// delivered on another thread.
LogCapture::~LogCapture() { Log::removeSink(sinkId_); }

std::vector<LogCapture::Line> LogCapture::lines() const {
  std::lock_guard<std::mutex> lock(mutex_);
  return lines_;
}

bool LogCapture::contains(const std::string& substr) const {
  std::lock_guard<std::mutex> lock(mutex_);
  for (const Line& l : lines_) {
    if (l.text.find(substr) != std::string::npos) return true;
  }
  return false;
}

int LogCapture::count(LogLevel level) const {
  std::lock_guard<std::mutex> lock(mutex_);
  int n = 0;
  for (const Line& l : lines_) n += l.level == level ? 1 : 0;
  return n;
}

void LogCapture::clear() {
  std::lock_guard<std::mutex> lock(mutex_);
  lines_.clear();
}

}  // namespace plat
