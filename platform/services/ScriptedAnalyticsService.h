#pragma once
// ScriptedAnalyticsService: records every event ("logEvent", "logEventInt",
// "logEventString" with name, parameter and value) and the calling thread.
#include "platform/services/AnalyticsService.h"
#include "platform/services/CallLog.h"

namespace plat {

class ScriptedAnalyticsService : public AnalyticsService {
 public:
  void logEvent(const std::string& name) override { calls_.record("logEvent", {name}); }
  void logEventInt(const std::string& name, const std::string& param, int64_t value) override {
    calls_.record("logEventInt", {name, param, std::to_string(value)});
  }
  void logEventString(const std::string& name, const std::string& param, const std::string& value) override {
    calls_.record("logEventString", {name, param, value});
  }
  /// The events recorded so far.
  CallLog& calls() { return calls_; }

 private:
  CallLog calls_;
};

}  // namespace plat
