#pragma once
// Log: plain text lines with a level, an on/off switch and pluggable sinks.
// Thread-safe: lines are formatted outside the lock and delivered under it.
#include <functional>
#include <sstream>
#include <string>

namespace plat {

/// Severity of a log line.
enum class LogLevel { Info, Warning, Error };

class Log {
 public:
  /// Receives every line written while logging is enabled.
  using Sink = std::function<void(LogLevel, const std::string&)>;

  /// Writes an info line joining the arguments as an ostream would (no separator).
  template <class... Args> static void info(const Args&... args) { emit(LogLevel::Info, args...); }
  /// Writes a warning line joining the arguments.
  template <class... Args> static void warning(const Args&... args) { emit(LogLevel::Warning, args...); }
  /// Writes an error line joining the arguments.
  template <class... Args> static void error(const Args&... args) { emit(LogLevel::Error, args...); }

  /// Delivers an already formatted line to the sinks (nothing when disabled).
  static void write(LogLevel level, const std::string& text);
  /// Turns all logging on or off; while off nothing is formatted, written or captured.
  static void setEnabled(bool on);
  /// Whether logging is on (default: on).
  static bool enabled();
  /// Turns the stderr sink on or off (default: on); other sinks are unaffected.
  static void setDefaultSinkEnabled(bool on);
  /// Adds a sink and returns its id for removeSink.
  static int addSink(Sink sink);
  /// Removes a sink by id; once this returns the sink is never called again.
  static void removeSink(int id);
  /// "info", "warning" or "error".
  static const char* levelName(LogLevel level);

 private:
  template <class... Args> static void emit(LogLevel level, const Args&... args) {
    if (!enabled()) return;  // skip formatting entirely when off
    std::ostringstream os;
    if constexpr (sizeof...(Args) > 0) (os << ... << args);
    write(level, os.str());
  }
};

}  // namespace plat
