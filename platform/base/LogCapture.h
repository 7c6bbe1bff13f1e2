#pragma once
// LogCapture: test helper that records every log line written during its
// lifetime (installs a sink on construction, removes it on destruction).
#include <mutex>
#include <string>
#include <vector>

#include "platform/base/Log.h"

namespace plat {

class LogCapture {
 public:
  /// One captured line.
  struct Line {
    LogLevel level;    ///< its level
    std::string text;  ///< its text, without the level prefix
  };

  /// Starts capturing.
  LogCapture();
  /// Stops capturing.
  ~LogCapture();
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  /// Copy of the lines captured so far, in order.
  std::vector<Line> lines() const;
  /// Whether any captured line contains the substring.
  bool contains(const std::string& substr) const;
  /// Number of captured lines of the level.
  int count(LogLevel level) const;
  /// Forgets the captured lines.
  void clear();

 private:
  mutable std::mutex mutex_;
  std::vector<Line> lines_;
  int sinkId_ = 0;
};

}  // namespace plat
