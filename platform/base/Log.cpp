#include "platform/base/Log.h"

#include <atomic>
#include <cstdio>
#include <mutex>
#include <utility>
#include <vector>

namespace plat {

namespace {

struct LogState {
  std::atomic<bool> enabled{true};
  std::atomic<bool> defaultSink{true};
  // Recursive so that a sink which itself logs does not deadlock.
  std::recursive_mutex mutex;
  std::vector<std::pair<int, Log::Sink>> sinks;
  int nextId = 1;
};

// Built on first use so that logging from other static initialisers is safe.
LogState& state() {
  static LogState s;
  return s;
}

}  // namespace

const char* Log::levelName(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "info";
    case LogLevel::Warning: return "warning";
    case LogLevel::Error: return "error";
  }
  return "unknown";
}

void Log::write(LogLevel level, const std::string& text) {
  LogState& s = state();
  if (!s.enabled.load(std::memory_order_relaxed)) return;
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  if (s.defaultSink.load(std::memory_order_relaxed)) {
    std::fprintf(stderr, "[%s] %s\n", levelName(level), text.c_str());
  }
  // A snapshot keeps iteration valid if a sink adds or removes sinks.
  std::vector<std::pair<int, Sink>> sinks = s.sinks;
  for (auto& [id, sink] : sinks) {
    try {
      sink(level, text);
    } catch (...) {
      std::fprintf(stderr, "[error] log sink %d threw\n", id);
    }
  }
}

void Log::setEnabled(bool on) { state().enabled.store(on); }

bool Log::enabled() { return state().enabled.load(std::memory_order_relaxed); }

void Log::setDefaultSinkEnabled(bool on) {
  LogState& s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  s.defaultSink.store(on);
}

int Log::addSink(Sink sink) {
  LogState& s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  int id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void Log::removeSink(int id) {
  LogState& s = state();
  std::lock_guard<std::recursive_mutex> lock(s.mutex);
  for (auto it = s.sinks.begin(); it != s.sinks.end(); ++it) {
    if (it->first == id) {
      s.sinks.erase(it);
      return;
    }
  }
}

}  // namespace plat
