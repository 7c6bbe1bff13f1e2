#pragma once
// WallClock: the date and time where the player is (the machine's local time
// zone), for rules that count days or hours. It follows the machine's clock
// unless a test fixes it; a fixed clock moves only when told to, forward or
// back. One per runtime (Runtime::module<WallClock>()).
#include <chrono>
#include <cstdint>

#include "platform/core/RuntimeModule.h"

namespace plat {

/// A local calendar date and time of day.
struct LocalDateTime {
  int year = 1970;  ///< e.g. 2026
  int month = 1;    ///< 1..12
  int day = 1;      ///< 1..31
  int hour = 0;     ///< 0..23
  int minute = 0;   ///< 0..59
  int second = 0;   ///< 0..60
  /// Whole days from 1970-01-01 to this date (negative before); equal for two times of one date.
  int64_t dayNumber() const;
};

class WallClock : public RuntimeModule {
 public:
  using TimePoint = std::chrono::system_clock::time_point;

  explicit WallClock(Runtime& rt) : RuntimeModule(rt) {}
  /// The clock of the current runtime.
  static WallClock& current();

  /// The current instant.
  TimePoint now() const;
  /// The current instant as a local date and time.
  LocalDateTime localNow() const { return toLocal(now()); }
  /// Fixes the clock at t.
  void set(TimePoint t);
  /// Fixes the clock at a local date and time (normalised like mktime: 32 January is 1 February).
  void setLocal(const LocalDateTime& local);
  /// Moves the clock by delta (negative: back); a clock that follows the machine keeps following it, shifted.
  void advance(std::chrono::seconds delta);
  /// Follows the machine's clock again, unshifted.
  void useMachineClock();
  /// Whether a test fixed the clock.
  bool fixed() const { return fixed_; }

  /// An instant as a local date and time.
  static LocalDateTime toLocal(TimePoint t);
  /// A local date and time as an instant.
  static TimePoint fromLocal(const LocalDateTime& local);

 private:
  bool fixed_ = false;
  TimePoint fixedAt_{};
  std::chrono::seconds shift_{0};
};

}  // namespace plat
