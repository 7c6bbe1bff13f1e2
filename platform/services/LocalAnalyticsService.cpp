/*
 * Builds one compact JSON object per event and appends it as a line to the event file. The public
 * loggers get the name and time from eventLine, add at most one entry under "params", and pass the
 * text to append, which opens the file anew for each line.
 */
#include "platform/services/LocalAnalyticsService.h"

#include <chrono>
#include <fstream>

#include <nlohmann/json.hpp>

#include "platform/base/Log.h"

namespace plat {

namespace {
nlohmann::ordered_json eventLine(const std::string& name) {
  using namespace std::chrono;
  nlohmann::ordered_json j;
  j["event"] = name;
  j["time_ms"] = duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
  return j;
}

// Text that is not valid UTF-8 is replaced rather than thrown on.
std::string lineText(const nlohmann::ordered_json& j) {
  // An indent of -1 keeps the object on a single line, and line breaks inside strings come out
  // escaped, so one event is one line.
  return j.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

}  // namespace

void LocalAnalyticsService::logEvent(const std::string& name) { append(lineText(eventLine(name))); }

void LocalAnalyticsService::logEventInt(const std::string& name, const std::string& param, int64_t value) {
  auto j = eventLine(name);
  j["params"][param] = value;
  append(lineText(j));
}

void LocalAnalyticsService::logEventString(const std::string& name, const std::string& param, const std::string& value) {
  auto j = eventLine(name);
  j["params"][param] = value;
  append(lineText(j));
}

void LocalAnalyticsService::append(const std::string& line) {
  // Held across open and write, so lines from two threads cannot mix.
  std::lock_guard<std::mutex> lock(mutex_);
  std::ofstream out(path_, std::ios::app | std::ios::binary);
  if (!out) {
    Log::error("analytics: cannot append to '", path_, "'");
    return;
  }
  out << line << '\n';
}

}  // namespace plat
