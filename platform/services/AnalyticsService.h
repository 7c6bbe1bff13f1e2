#pragma once
// AnalyticsService: named analytics events with no parameter or one integer or
// string parameter. Safe to call from any thread.
#include <cstdint>
#include <string>

namespace plat {

class AnalyticsService {
 public:
  virtual ~AnalyticsService() = default;
  /// An event without parameters.
  virtual void logEvent(const std::string& name) = 0;
  /// An event with one integer parameter.
  virtual void logEventInt(const std::string& name, const std::string& param, int64_t value) = 0;
  /// An event with one string parameter.
  virtual void logEventString(const std::string& name, const std::string& param, const std::string& value) = 0;
};

}  // namespace plat
