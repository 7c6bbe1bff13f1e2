/*
 * Keeps a clock that either follows the system clock plus a shift or stands at a fixed instant,
 * and converts between instants and local calendar time through the C library.
 */
#include "platform/core/WallClock.h"

#include <ctime>

#include "platform/core/Runtime.h"

namespace plat {

int64_t LocalDateTime::dayNumber() const {
  // Days from the civil date (proleptic Gregorian), counted from 1970-01-01.
  const int64_t y = static_cast<int64_t>(year) - (month <= 2 ? 1 : 0);
  // Years are counted from March, which puts the leap day last; y - 399 makes the division round
  // down for negative years.
  const int64_t era = (y >= 0 ? y : y - 399) / 400;
  const int64_t yoe = y - era * 400;
  const int64_t mp = (month + 9) % 12;
  const int64_t doy = (153 * mp + 2) / 5 + day - 1;
  const int64_t doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
  // For 1970-01-01: y 1969, era 4, yoe 369, doy 306, doe 135080, so 584388 + 135080 - 719468 = 0.
  return era * 146097 + doe - 719468;
}

WallClock& WallClock::current() { return Runtime::current().module<WallClock>(); }

WallClock::TimePoint WallClock::now() const {
  return fixed_ ? fixedAt_ : std::chrono::system_clock::now() + shift_;
}

void WallClock::set(TimePoint t) {
  fixed_ = true;
  fixedAt_ = t;
}

void WallClock::setLocal(const LocalDateTime& local) { set(fromLocal(local)); }

void WallClock::advance(std::chrono::seconds delta) {
  // While fixed, shift_ stays untouched.
  if (fixed_) fixedAt_ += delta;
  else shift_ += delta;
}

void WallClock::useMachineClock() {
  fixed_ = false;
  shift_ = std::chrono::seconds(0);
}

LocalDateTime WallClock::toLocal(TimePoint t) {
  const std::time_t tt = std::chrono::system_clock::to_time_t(t);
  std::tm tm{};
  localtime_r(&tt, &tm);
  return {tm.tm_year + 1900, tm.tm_mon + 1, tm.tm_mday, tm.tm_hour, tm.tm_min, tm.tm_sec};
}

WallClock::TimePoint WallClock::fromLocal(const LocalDateTime& l) {
  std::tm tm{};
  tm.tm_year = l.year - 1900;
  tm.tm_mon = l.month - 1;
  tm.tm_mday = l.day;
  tm.tm_hour = l.hour;
  tm.tm_min = l.minute;
  tm.tm_sec = l.second;
  tm.tm_isdst = -1;  // the zone's own rule for that date
  return std::chrono::system_clock::from_time_t(std::mktime(&tm));
}

}  // namespace plat
