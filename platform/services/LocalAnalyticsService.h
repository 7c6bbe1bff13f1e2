#pragma once
// LocalAnalyticsService: appends each event as one JSON line (name, parameter,
// wall-clock time) to a file in the data folder. Thread-safe.
#include <mutex>
#include <string>

#include "platform/services/AnalyticsService.h"

namespace plat {

class LocalAnalyticsService : public AnalyticsService {
 public:
  /// Appends to filePath (its folder must exist).
  explicit LocalAnalyticsService(std::string filePath) : path_(std::move(filePath)) {}
  void logEvent(const std::string& name) override;
  void logEventInt(const std::string& name, const std::string& param, int64_t value) override;
  void logEventString(const std::string& name, const std::string& param, const std::string& value) override;
  /// The file events go to.
  const std::string& path() const { return path_; }

 private:
  void append(const std::string& line);

  std::string path_;
  std::mutex mutex_;
};

}  // namespace plat
